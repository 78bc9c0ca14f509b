<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>AverageDialog</name>
    <message>
        <source>Averaging</source>
        <translation>Priemerovanie</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Názov:</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>Minimálne</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízke</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Stredné</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoké</translation>
    </message>
    <message>
        <source>Points per side:</source>
        <translation>Bodov na každú stranu:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Priemer</translation>
    </message>
    <message>
        <source>Custom  (%1 - %2)</source>
        <translation>Vlastné  (%1 - %2)</translation>
    </message>
</context>
<context>
    <name>BusyDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>CAddAnnotationDialog</name>
    <message>
        <source>Annotation</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Annotation Text</source>
        <translation>Text popisu</translation>
    </message>
</context>
<context>
    <name>CCalculator</name>
    <message>
        <source>Calculator</source>
        <translation>Kalkulačka</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Stupne</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radiány</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Neznáma chyba</translation>
    </message>
    <message>
        <source>Invalid opperand</source>
        <translation>Neplatný operand</translation>
    </message>
    <message>
        <source>Unknown Operator</source>
        <translation>Neznámy operátor</translation>
    </message>
    <message>
        <source>Unknown Function</source>
        <translation>Neznáma funkcia</translation>
    </message>
    <message>
        <source>Missing Bracket</source>
        <translation>Chýba zátvorka</translation>
    </message>
    <message>
        <source>Unclosed Bracket</source>
        <translation>Neuzavretá zátvorka</translation>
    </message>
    <message>
        <source>Missing Operand</source>
        <translation>Chýba operand</translation>
    </message>
    <message>
        <source>Missing Opperand</source>
        <translation>Chýba operand</translation>
    </message>
    <message>
        <source>Missing Operation</source>
        <translation>Chýba operácia</translation>
    </message>
    <message>
        <source>Function Missing Operand</source>
        <translation>Funkcii chýba operand</translation>
    </message>
    <message>
        <source>Function Missing Bracket</source>
        <translation>Funkcii chýba zátvorka</translation>
    </message>
    <message>
        <source>Factorial Invalid Operand</source>
        <translation>Faktoriál: neplatný operand</translation>
    </message>
    <message>
        <source>SQRT Invalid Operand</source>
        <translation>SQRT: neplatný operand</translation>
    </message>
    <message>
        <source>LN Invalid Operand</source>
        <translation>LN: neplatný operand</translation>
    </message>
    <message>
        <source>LOG Invalid Operand</source>
        <translation>LOG: neplatný operand</translation>
    </message>
    <message>
        <source>INVERSE Invalid Operand</source>
        <translation>Prevrátená hodnota: neplatný operand</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Pretečenie</translation>
    </message>
    <message>
        <source>NaN</source>
        <translation>NaN</translation>
    </message>
    <message>
        <source>Expression too long</source>
        <translation>Výraz je príliš dlhý</translation>
    </message>
    <message>
        <source>back</source>
        <translation>späť</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>!</source>
        <translation>!</translation>
    </message>
    <message>
        <source>e^x</source>
        <translation>e^x</translation>
    </message>
    <message>
        <source>int</source>
        <translation>int</translation>
    </message>
    <message>
        <source>(</source>
        <translation>(</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source>^</source>
        <translation>^</translation>
    </message>
    <message>
        <source>sqrt</source>
        <translation>sqrt</translation>
    </message>
    <message>
        <source>sin</source>
        <translation>sin</translation>
    </message>
    <message>
        <source>cos</source>
        <translation>cos</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>tan</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>ln</source>
        <translation>ln</translation>
    </message>
    <message>
        <source>arcSin</source>
        <translation>arcSin</translation>
    </message>
    <message>
        <source>arcCos</source>
        <translation>arcCos</translation>
    </message>
    <message>
        <source>arcTan</source>
        <translation>arcTan</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>log</source>
        <translation>log</translation>
    </message>
    <message>
        <source>sinh</source>
        <translation>sinh</translation>
    </message>
    <message>
        <source>cosh</source>
        <translation>cosh</translation>
    </message>
    <message>
        <source>tanh</source>
        <translation>tanh</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>1/x</source>
        <translation>1/x</translation>
    </message>
    <message>
        <source>arcSinh</source>
        <translation>arcSinh</translation>
    </message>
    <message>
        <source>arcCosh</source>
        <translation>arcCosh</translation>
    </message>
    <message>
        <source>arcTanh</source>
        <translation>arcTanh</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
</context>
<context>
    <name>CDataManager</name>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Rýchlosť</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Zrýchlenie</translation>
    </message>
    <message>
        <source>m/s²</source>
        <translation>m/s²</translation>
    </message>
    <message>
        <source>Sciventa4</source>
        <translation>Sciventa4</translation>
    </message>
    <message>
        <source>This project has no free run or series numbers left, so nothing new can be added to it. Save it and start a new project.</source>
        <translation>V tomto projekte už nie sú voľné čísla meraní ani radov, preto doň nemožno nič pridať. Uložte ho a začnite nový projekt.</translation>
    </message>
</context>
<context>
    <name>CDeviceDetectionManager</name>
    <message>
        <source>The logger was disconnected. The experiment was stopped and the data received so far is kept.</source>
        <translation>Datalogger bol odpojený. Experiment bol zastavený a doteraz prijaté údaje zostávajú zachované.</translation>
    </message>
    <message>
        <source>Connecting...               </source>
        <comment>FW update</comment>
        <translation>Pripája sa...               </translation>
    </message>
    <message>
        <source>Connected                   </source>
        <comment>FW update</comment>
        <translation>Pripojené                   </translation>
    </message>
    <message>
        <source>Starting update             </source>
        <comment>FW update</comment>
        <translation>Spúšťa sa aktualizácia      </translation>
    </message>
    <message>
        <source>Trying to connect...        </source>
        <comment>FW update</comment>
        <translation>Pokus o pripojenie...       </translation>
    </message>
    <message>
        <source>Logger is disconnected. Please make sure that it is in range and turned on. The experiment data is stored in the Logger memory and you can later use Download to retrieve the data.</source>
        <translation>Datalogger je odpojený. Skontrolujte, či je v dosahu a zapnutý. Údaje z experimentu sú uložené v pamäti dataloggera a neskôr ich môžete získať príkazom Stiahnuť údaje.</translation>
    </message>
    <message>
        <source>Firmware update.</source>
        <translation>Aktualizácia firmvéru.</translation>
    </message>
    <message>
        <source>There was a problem with the upgrade. Reset by pressing the power button until the LED turns red. Then release and try upgrading again.</source>
        <translation>Pri aktualizácii sa vyskytol problém. Resetujte datalogger podržaním tlačidla napájania, kým kontrolka nezačervenie. Potom tlačidlo uvoľnite a skúste aktualizáciu znova.</translation>
    </message>
    <message>
        <source>Update successful.</source>
        <comment>FW update</comment>
        <translation>Aktualizácia prebehla úspešne.</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Aktualizácia firmvéru</translation>
    </message>
    <message>
        <source>Update successful.</source>
        <translation>Aktualizácia prebehla úspešne.</translation>
    </message>
</context>
<context>
    <name>CExperimentModeDialog</name>
    <message>
        <source>Measurement</source>
        <translation>Veličina</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Rýchlosť</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Zrýchlenie</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metóda</translation>
    </message>
    <message>
        <source>At one gate</source>
        <translation>Jedna optická brána</translation>
    </message>
    <message>
        <source>Between gates</source>
        <translation>Medzi optickými bránami</translation>
    </message>
    <message>
        <source>Pendulum (one gate)</source>
        <translation>Kyvadlo (jedna brána)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Vzdialenosť</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Šírka</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Paramter cannot be negative.</source>
        <translation>Parameter nemôže byť záporný.</translation>
    </message>
    <message>
        <source>The length must be above 0.</source>
        <translation>Dĺžka musí byť väčšia ako 0.</translation>
    </message>
    <message>
        <source>Sampling Mode</source>
        <translation>Režim vzorkovania</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Auto Sampling</source>
        <translation>Automatické vzorkovanie</translation>
    </message>
    <message>
        <source>Event Based Time Measuring</source>
        <translation>Meranie času podľa udalostí</translation>
    </message>
</context>
<context>
    <name>CFullSetupWindow</name>
    <message>
        <source>Full Setup</source>
        <translation>Úplné nastavenie</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Rozsah</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Ikona</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Veličiny</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farba</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Graf</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Mierka</translation>
    </message>
    <message>
        <source>Current Reading</source>
        <translation>Aktuálna hodnota</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Spúšťač</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrovať</translation>
    </message>
    <message>
        <source>&lt;&lt; Minimal Setup</source>
        <translation>&lt;&lt; Základné nastavenie</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručne</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Vzorka</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source> Auto Detection</source>
        <translation> Automatická detekcia</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Senzory</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Frekvencia</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Vzorky</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Trvanie</translation>
    </message>
    <message>
        <source>Sampling</source>
        <translation>Vzorkovanie</translation>
    </message>
    <message>
        <source>X Axis</source>
        <translation>Os X</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n deň</numerusform>
            <numerusform>%n dni</numerusform>
            <numerusform>%n dní</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n hodina</numerusform>
            <numerusform>%n hodiny</numerusform>
            <numerusform>%n hodín</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minúta</numerusform>
            <numerusform>%n minúty</numerusform>
            <numerusform>%n minút</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekúnd</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <comment>fractional count</comment>
        <translation>%1 sekundy</translation>
    </message>
</context>
<context>
    <name>CFunctions</name>
    <message>
        <source>Too few samples.</source>
        <translation>Príliš málo vzoriek.</translation>
    </message>
    <message>
        <source>Invalid values.</source>
        <translation>Neplatné hodnoty.</translation>
    </message>
    <message>
        <source>ArcCos defined between [-1 , 1]</source>
        <translation>ArcCos je definovaný na [-1 , 1]</translation>
    </message>
    <message>
        <source>ArcSin defined between [-1 , 1]</source>
        <translation>ArcSin je definovaný na [-1 , 1]</translation>
    </message>
    <message>
        <source>Out of range.</source>
        <translation>Mimo rozsahu.</translation>
    </message>
    <message>
        <source>Invalid values</source>
        <translation>Neplatné hodnoty</translation>
    </message>
    <message>
        <source>Blood Pressure</source>
        <translation>Krvný tlak</translation>
    </message>
    <message>
        <source>Improper blood pressure measurement.</source>
        <translation>Nesprávne meranie krvného tlaku.</translation>
    </message>
    <message>
        <source>mmHg</source>
        <translation>mmHg</translation>
    </message>
    <message>
        <source>Systolic Pressure</source>
        <translation>Systolický tlak</translation>
    </message>
    <message>
        <source>Diastolic Pressure</source>
        <translation>Diastolický tlak</translation>
    </message>
    <message>
        <source>MAP (Mean Arterial Pressure)</source>
        <translation>MAP (stredný arteriálny tlak)</translation>
    </message>
    <message>
        <source>Pulse:</source>
        <translation>Pulz:</translation>
    </message>
    <message>
        <source>bpm</source>
        <translation>tepov/min</translation>
    </message>
    <message>
        <source>f(x) =</source>
        <translation>f(x) =</translation>
    </message>
    <message>
        <source>RI =</source>
        <translation>RI =</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineárna</translation>
    </message>
    <message>
        <source>Exponential curve fit defined between (0 , Inf) </source>
        <translation>Exponenciálne preloženie je definované na (0 , Inf) </translation>
    </message>
    <message>
        <source>Values must be greater than 0</source>
        <translation>Hodnoty musia byť väčšie ako 0</translation>
    </message>
    <message>
        <source>Exponential-Curve</source>
        <translation>Exponenciálna-krivka</translation>
    </message>
    <message>
        <source>The data must be greater and not equal to zero</source>
        <translation>Údaje musia byť väčšie ako nula a rôzne od nuly</translation>
    </message>
    <message>
        <source>Power Curve</source>
        <translation>Mocninová krivka</translation>
    </message>
    <message>
        <source>Power-Curve(%1)</source>
        <translation>Mocninová-krivka(%1)</translation>
    </message>
    <message>
        <source>Polynomial-Curve(%1)(%2)</source>
        <translation>Polynomická-krivka(%1)(%2)</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>d</source>
        <translation>d</translation>
    </message>
    <message>
        <source>dt</source>
        <translation>dt</translation>
    </message>
    <message>
        <source>Integral</source>
        <translation>Integrál</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekvencia</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>for</source>
        <translation>pre</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Priem.</translation>
    </message>
    <message>
        <source>Please verify data displayed matches selected measurement and/or method</source>
        <translation>Overte, či zobrazené údaje zodpovedajú zvolenej veličine a/alebo metóde</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>m/s²</source>
        <translation>m/s²</translation>
    </message>
</context>
<context>
    <name>CGraphProperties</name>
    <message>
        <source>Graph Properties</source>
        <translation>Vlastnosti grafu</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Krivka</translation>
    </message>
    <message>
        <source>Auto scale</source>
        <translation>Automatická mierka</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farba</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>none</source>
        <translation>žiadna</translation>
    </message>
    <message>
        <source>k</source>
        <translation>k</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>micro</source>
        <translation>mikro</translation>
    </message>
    <message>
        <source>Enter a number for each limit, the minimum below the maximum.</source>
        <translation>Zadajte číslo pre každú hranicu; minimum musí byť menšie ako maximum.</translation>
    </message>
</context>
<context>
    <name>CGraphWindow</name>
    <message>
        <source>Graph</source>
        <translation>Graf</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Vzorky</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zväčšenie</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Posun</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>Automatická mierka</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Kurzor</translation>
    </message>
    <message>
        <source>Second Cursor</source>
        <translation>Druhý kurzor</translation>
    </message>
    <message>
        <source>Add Annotation</source>
        <translation>Pridať popis</translation>
    </message>
    <message>
        <source>Move Annotation</source>
        <translation>Presunúť popis</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Vlastnosti</translation>
    </message>
    <message>
        <source>Copy Graph</source>
        <translation>Kopírovať graf</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovať</translation>
    </message>
    <message>
        <source>Predict</source>
        <translation>Predpoveď</translation>
    </message>
    <message>
        <source>Add Prediction</source>
        <translation>Pridať predpoveď</translation>
    </message>
    <message>
        <source>Erase Prediction</source>
        <translation>Vymazať predpoveď</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tlačiť</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this annotation?</source>
        <translation>Naozaj chcete odstrániť tento popis?</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source> Slope = </source>
        <translation> Smernica = </translation>
    </message>
    <message>
        <source> dx=</source>
        <translation> dx=</translation>
    </message>
    <message>
        <source> dy=</source>
        <translation> dy=</translation>
    </message>
    <message>
        <source>Area = </source>
        <translation>Plocha = </translation>
    </message>
    <message>
        <source>Saving file failed.</source>
        <translation>Uloženie súboru zlyhalo.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this plot?</source>
        <translation>Naozaj chcete odstrániť túto krivku?</translation>
    </message>
</context>
<context>
    <name>CHistoryWindow</name>
    <message>
        <source>History</source>
        <translation>História</translation>
    </message>
</context>
<context>
    <name>CLogicManager</name>
    <message>
        <source>Sciventa4</source>
        <translation>Sciventa4</translation>
    </message>
    <message>
        <source>Trying to connect...</source>
        <translation>Pokus o pripojenie...</translation>
    </message>
    <message>
        <source>The logger is not answering. The experiment was stopped and the data received so far is kept. Make sure the logger is turned on and connected, then start again or reconnect it.</source>
        <translation>Datalogger neodpovedá. Experiment bol zastavený a doteraz prijaté údaje zostávajú zachované. Skontrolujte, či je datalogger zapnutý a pripojený, potom začnite znova alebo ho znova pripojte.</translation>
    </message>
</context>
<context>
    <name>CMetersWindow</name>
    <message>
        <source>Meters</source>
        <translation>Merače</translation>
    </message>
</context>
<context>
    <name>CMinimalSetupWindow</name>
    <message>
        <source>&amp;Rate</source>
        <translation>&amp;Frekvencia</translation>
    </message>
    <message>
        <source>&amp;Duration</source>
        <translation>&amp;Trvanie</translation>
    </message>
    <message>
        <source>Full Setup &gt;&gt;</source>
        <translation>Úplné nastavenie &gt;&gt;</translation>
    </message>
    <message>
        <source>Current Setup Summary</source>
        <translation>Aktuálne nastavenie</translation>
    </message>
    <message>
        <source>Sampling rate:</source>
        <translation>Frekvencia vzorkovania:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Trvanie:</translation>
    </message>
</context>
<context>
    <name>CProjectLoader</name>
    <message>
        <source>Sorry, Sciventa4 cannot open this file. Try upgrading to a more recent version of Sciventa4. If that doesn&apos;t help you can contact support at %1</source>
        <translation>Sciventa4 bohužiaľ nemôže otvoriť tento súbor. Skúste Sciventa4 aktualizovať na novšiu verziu. Ak to nepomôže, obráťte sa na podporu: %1</translation>
    </message>
    <message>
        <source>Sorry, this file is not supported by your version of Sciventa4.</source>
        <translation>Tento súbor bohužiaľ vaša verzia Sciventa4 nepodporuje.</translation>
    </message>
    <message>
        <source> Try upgrading to the most recent version of Sciventa4 and try again</source>
        <translation> Aktualizujte Sciventa4 na najnovšiu verziu a skúste to znova</translation>
    </message>
    <message>
        <source>The file cannot be read. You may not have permission to open it.</source>
        <translation>Súbor sa nedá prečítať. Možno nemáte oprávnenie ho otvoriť.</translation>
    </message>
    <message>
        <source>It is not a Sciventa4 project file.</source>
        <translation>Nejde o súbor projektu Sciventa4.</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends in the middle of its data. It may not have been copied whole.</source>
        <translation>Súbor je neúplný: končí uprostred svojich dát. Možno nebol skopírovaný celý.</translation>
    </message>
    <message>
        <source>The file is damaged: part of it is not project data.</source>
        <translation>Súbor je poškodený: jeho časť nie sú dáta projektu.</translation>
    </message>
    <message>
        <source>Sciventa4 cannot open the file %1.</source>
        <translation>Sciventa4 nemôže otvoriť súbor %1.</translation>
    </message>
    <message>
        <source>If you need help, you can contact support at %1</source>
        <translation>Ak potrebujete pomoc, môžete kontaktovať podporu na adrese %1</translation>
    </message>
    <message>
        <source>Sorry, Sciventa4 cannot open this file: it is far larger, or holds far more runs or data series, than any Ostra file. It may be damaged.</source>
        <translation>Sciventa4 bohužiaľ nemôže tento súbor otvoriť: je oveľa väčší ako akýkoľvek súbor Ostra alebo obsahuje oveľa viac meraní či dátových radov. Možno je poškodený.</translation>
    </message>
    <message>
        <source>Parts of this project were made by a newer version of Sciventa4 and were not read. The file is left as it is: saving asks for a new name.</source>
        <translation>Časti tohto projektu boli vytvorené novšou verziou Sciventa4 a neboli načítané. Súbor zostáva nezmenený: pri uložení sa vyžiada nový názov.</translation>
    </message>
    <message>
        <source>It was made by a newer version of Sciventa4, or it is damaged.</source>
        <translation>Bol vytvorený novšou verziou Sciventa4, alebo je poškodený.</translation>
    </message>
    <message>
        <source>It is not a file but a pipe, a device or a folder.</source>
        <translation>Nejde o súbor, ale o rúru, zariadenie alebo priečinok.</translation>
    </message>
    <message>
        <source>The end of the file is damaged and was not read; what came before it is shown. The file is left as it is: saving asks for a new name.</source>
        <translation>Koniec súboru je poškodený a nebol načítaný; zobrazené je to, čo mu predchádza. Súbor zostáva nezmenený: pri uložení sa vyžiada nový názov.</translation>
    </message>
    <message>
        <source>The file ends early, in the middle of its data. What it held up to there is shown: runs read: %1, data series read: %2. Saving asks for a new name.</source>
        <translation>Súbor končí predčasne, uprostred svojich dát. Zobrazené je to, čo obsahoval až po toto miesto: načítané merania: %1, načítané dátové rady: %2. Pri uložení sa vyžiada nový názov.</translation>
    </message>
    <message>
        <source>Sciventa4 cannot open the file %1: it is not an Ostra file.</source>
        <translation>Sciventa4 nemôže otvoriť súbor %1: nejde o súbor Ostra.</translation>
    </message>
</context>
<context>
    <name>CProjectWorkspace</name>
    <message>
        <source>Opening the project...</source>
        <translation>Otvára sa projekt...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>CQordaneProtocolHandler</name>
    <message>
        <source>Sciventa4</source>
        <translation>Sciventa4</translation>
    </message>
    <message numerus="yes">
        <source>%n samples were lost on the line.</source>
        <translation>
            <numerusform>Na linke sa stratila %n vzorka.</numerusform>
            <numerusform>Na linke sa stratili %n vzorky.</numerusform>
            <numerusform>Na linke sa stratilo %n vzoriek.</numerusform>
        </translation>
    </message>
    <message>
        <source>The logger restarted. The experiment was stopped and the data received so far is kept.</source>
        <translation>Datalogger sa reštartoval. Experiment bol zastavený a doteraz prijaté údaje zostávajú zachované.</translation>
    </message>
</context>
<context>
    <name>CSafeFileWriter</name>
    <message>
        <source>The disk is full.</source>
        <translation>Disk je plný.</translation>
    </message>
    <message>
        <source>The file or its folder cannot be written to (no permission, or a read-only disk).</source>
        <translation>Do súboru alebo jeho priečinka sa nedá zapisovať (chýba oprávnenie alebo je disk len na čítanie).</translation>
    </message>
    <message>
        <source>The disk reported an error: %1</source>
        <translation>Disk ohlásil chybu: %1</translation>
    </message>
</context>
<context>
    <name>CSensorInfo</name>
    <message>
        <source>%</source>
        <comment>Sensors List</comment>
        <translation>%</translation>
    </message>
    <message>
        <source>-13 - 257°F</source>
        <comment>Sensors List</comment>
        <translation>-13 - 257°F</translation>
    </message>
    <message>
        <source>-200 - 400°C</source>
        <comment>Sensors List</comment>
        <translation>-200 - 400°C</translation>
    </message>
    <message>
        <source>-22 - 122°F</source>
        <comment>Sensors List</comment>
        <translation>-22 - 122°F</translation>
    </message>
    <message>
        <source>-25 - 125°C</source>
        <comment>Sensors List</comment>
        <translation>-25 - 125°C</translation>
    </message>
    <message>
        <source>-30 - 50°C</source>
        <comment>Sensors List</comment>
        <translation>-30 - 50°C</translation>
    </message>
    <message>
        <source>-328 - 752°F</source>
        <comment>Sensors List</comment>
        <translation>-328 - 752°F</translation>
    </message>
    <message>
        <source>-40 - 140°C</source>
        <comment>Sensors List</comment>
        <translation>-40 - 140°C</translation>
    </message>
    <message>
        <source>-40 - 284°F</source>
        <comment>Sensors List</comment>
        <translation>-40 - 284°F</translation>
    </message>
    <message>
        <source>-5 - 110°C</source>
        <comment>Sensors List</comment>
        <translation>-5 - 110°C</translation>
    </message>
    <message>
        <source>0 - 0.01W/m²</source>
        <comment>Sensors List</comment>
        <translation>0 - 0.01W/m²</translation>
    </message>
    <message>
        <source>0 - 0.0785 * Diameter²</source>
        <comment>Sensors List</comment>
        <translation>0 - 0.0785 * Priemer²</translation>
    </message>
    <message>
        <source>0 - 0.1W/m²</source>
        <comment>Sensors List</comment>
        <translation>0 - 0.1W/m²</translation>
    </message>
    <message>
        <source>0 - 0.1[W/m²]</source>
        <comment>UVB Sensor range</comment>
        <translation>0 - 0.1[W/m²]</translation>
    </message>
    <message>
        <source>0 - 0.1atm</source>
        <comment>Sensors List</comment>
        <translation>0 - 0.1atm</translation>
    </message>
    <message>
        <source>0 - 0.31V</source>
        <comment>Sensors List</comment>
        <translation>0 - 0.31V</translation>
    </message>
    <message>
        <source>0 - 0.44W/m²</source>
        <comment>Sensors List</comment>
        <translation>0 - 0.44W/m²</translation>
    </message>
    <message>
        <source>0 - 100%</source>
        <comment>Sensors List</comment>
        <translation>0 - 100%</translation>
    </message>
    <message>
        <source>0 - 100cm H2O</source>
        <comment>Sensors List</comment>
        <translation>0 - 100cm H2O</translation>
    </message>
    <message>
        <source>0 - 100mbar</source>
        <comment>Sensors List</comment>
        <translation>0 - 100mbar</translation>
    </message>
    <message>
        <source>0 - 1023 * Drop Volume</source>
        <comment>Sensors List</comment>
        <translation>0 - 1023 * Objem kvapky</translation>
    </message>
    <message>
        <source>0 - 1023Bq</source>
        <comment>Sensors List</comment>
        <translation>0 - 1023Bq</translation>
    </message>
    <message>
        <source>0 - 1023m/s</source>
        <comment>Sensors List</comment>
        <translation>0 - 1023m/s</translation>
    </message>
    <message>
        <source>0 - 10W/m²</source>
        <comment>Sensors List</comment>
        <translation>0 - 10W/m²</translation>
    </message>
    <message>
        <source>0 - 10[W/m²]</source>
        <comment>UVA Sensor range</comment>
        <translation>0 - 10[W/m²]</translation>
    </message>
    <message>
        <source>0 - 10[W/m²]</source>
        <comment>UVB Sensor range</comment>
        <translation>0 - 10[W/m²]</translation>
    </message>
    <message>
        <source>0 - 10kPa</source>
        <comment>Sensors List</comment>
        <translation>0 - 10kPa</translation>
    </message>
    <message>
        <source>0 - 12.5mg/L</source>
        <comment>Sensors List</comment>
        <translation>0 - 12.5mg/L</translation>
    </message>
    <message>
        <source>0 - 1200°C</source>
        <comment>Sensors List</comment>
        <translation>0 - 1200°C</translation>
    </message>
    <message>
        <source>0 - 12m/s²</source>
        <comment>Sensors List</comment>
        <translation>0 - 12m/s²</translation>
    </message>
    <message>
        <source>0 - 130klx</source>
        <comment>Sensors List</comment>
        <translation>0 - 130klx</translation>
    </message>
    <message>
        <source>0 - 14mg/L</source>
        <comment>Sensors List</comment>
        <translation>0 - 14mg/L</translation>
    </message>
    <message>
        <source>0 - 14pH</source>
        <comment>Sensors List</comment>
        <translation>0 - 14pH</translation>
    </message>
    <message>
        <source>0 - 150klx</source>
        <comment>Sensors List</comment>
        <translation>0 - 150klx</translation>
    </message>
    <message>
        <source>0 - 190W/m²</source>
        <comment>Sensors List</comment>
        <translation>0 - 190W/m²</translation>
    </message>
    <message>
        <source>0 - 1970°C</source>
        <comment>Sensors List</comment>
        <translation>0 - 1970°C</translation>
    </message>
    <message>
        <source>0 - 1W/m²</source>
        <comment>Sensors List</comment>
        <translation>0 - 1W/m²</translation>
    </message>
    <message>
        <source>0 - 1[W/m²]</source>
        <comment>UVA Sensor range</comment>
        <translation>0 - 1[W/m²]</translation>
    </message>
    <message>
        <source>0 - 1[W/m²]</source>
        <comment>UVB Sensor range</comment>
        <translation>0 - 1[W/m²]</translation>
    </message>
    <message>
        <source>0 - 200CB</source>
        <comment>Sensors List</comment>
        <translation>0 - 200CB</translation>
    </message>
    <message>
        <source>0 - 200NTU</source>
        <comment>Sensors List</comment>
        <translation>0 - 200NTU</translation>
    </message>
    <message>
        <source>0 - 200W/m²</source>
        <comment>Sensors List</comment>
        <translation>0 - 200W/m²</translation>
    </message>
    <message>
        <source>0 - 200[W/m²]</source>
        <comment>UVA Sensor range</comment>
        <translation>0 - 200[W/m²]</translation>
    </message>
    <message>
        <source>0 - 200bpm</source>
        <comment>Sensors List</comment>
        <translation>0 - 200 tepov/min</translation>
    </message>
    <message>
        <source>0 - 200km/h</source>
        <comment>Sensors List</comment>
        <translation>0 - 200km/h</translation>
    </message>
    <message>
        <source>0 - 20V</source>
        <comment>Sensors List</comment>
        <translation>0 - 20V</translation>
    </message>
    <message>
        <source>0 - 20mA</source>
        <comment>Sensors List</comment>
        <translation>0 - 20mA</translation>
    </message>
    <message>
        <source>0 - 20mS</source>
        <comment>Sensors List</comment>
        <translation>0 - 20mS</translation>
    </message>
    <message>
        <source>0 - 25%</source>
        <comment>Sensors List</comment>
        <translation>0 - 25%</translation>
    </message>
    <message>
        <source>0 - 250mmHg</source>
        <comment>Sensors List</comment>
        <translation>0 - 250mmHg</translation>
    </message>
    <message>
        <source>0 - 3.95atm</source>
        <comment>Sensors List</comment>
        <translation>0 - 3.95atm</translation>
    </message>
    <message>
        <source>0 - 300lx</source>
        <comment>Sensors List</comment>
        <translation>0 - 300lx</translation>
    </message>
    <message>
        <source>0 - 360deg</source>
        <comment>Sensors List</comment>
        <translation>0 - 360°</translation>
    </message>
    <message>
        <source>0 - 4000mbar</source>
        <comment>Sensors List</comment>
        <translation>0 - 4000mbar</translation>
    </message>
    <message>
        <source>0 - 400kPa</source>
        <comment>Sensors List</comment>
        <translation>0 - 400kPa</translation>
    </message>
    <message>
        <source>0 - 5</source>
        <comment>Sensors List</comment>
        <translation>0 - 5</translation>
    </message>
    <message>
        <source>0 - 5000ppm</source>
        <comment>Sensors List</comment>
        <translation>0 - 5000ppm</translation>
    </message>
    <message>
        <source>0 - 5V</source>
        <comment>Sensors List</comment>
        <translation>0 - 5V</translation>
    </message>
    <message>
        <source>0 - 6.6lx</source>
        <comment>Sensors List</comment>
        <translation>0 - 6.6lx</translation>
    </message>
    <message>
        <source>0 - 6.9atm</source>
        <comment>Sensors List</comment>
        <translation>0 - 6.9atm</translation>
    </message>
    <message>
        <source>0 - 6000lx</source>
        <comment>Sensors List</comment>
        <translation>0 - 6000lx</translation>
    </message>
    <message>
        <source>0 - 600lx</source>
        <comment>Sensors List</comment>
        <translation>0 - 600lx</translation>
    </message>
    <message>
        <source>0 - 61kg</source>
        <comment>Sensors List</comment>
        <translation>0 - 61kg</translation>
    </message>
    <message>
        <source>0 - 6m/s</source>
        <comment>Sensors List</comment>
        <translation>0 - 6m/s</translation>
    </message>
    <message>
        <source>0 - 7000mbar</source>
        <comment>Sensors List</comment>
        <translation>0 - 7000mbar</translation>
    </message>
    <message>
        <source>0 - 700kPa</source>
        <comment>Sensors List</comment>
        <translation>0 - 700kPa</translation>
    </message>
    <message>
        <source>0 - 750°C</source>
        <comment>Sensors List</comment>
        <translation>0 - 750°C</translation>
    </message>
    <message>
        <source>0-150klx</source>
        <comment>Light Sensor range</comment>
        <translation>0-150klx</translation>
    </message>
    <message>
        <source>0-6000lx</source>
        <comment>Light Sensor range</comment>
        <translation>0-6000lx</translation>
    </message>
    <message>
        <source>0-600lx</source>
        <comment>Light Sensor range</comment>
        <translation>0-600lx</translation>
    </message>
    <message>
        <source>0.000002W/m²</source>
        <comment>Sensors List</comment>
        <translation>0.000002W/m²</translation>
    </message>
    <message>
        <source>0.0000068 * Rate²</source>
        <comment>Sensors List</comment>
        <translation>0.0000068 * Frekvencia²</translation>
    </message>
    <message>
        <source>0.000014 * Rate</source>
        <comment>Sensors List</comment>
        <translation>0.000014 * Frekvencia</translation>
    </message>
    <message>
        <source>0.000019 * Diameter²</source>
        <comment>Sensors List</comment>
        <translation>0.000019 * Priemer²</translation>
    </message>
    <message>
        <source>0.000024W/m²</source>
        <comment>Sensors List</comment>
        <translation>0.000024W/m²</translation>
    </message>
    <message>
        <source>0.000024atm</source>
        <comment>Sensors List</comment>
        <translation>0.000024atm</translation>
    </message>
    <message>
        <source>0.000098T</source>
        <comment>Sensors List</comment>
        <translation>0.000098T</translation>
    </message>
    <message>
        <source>0.000098mT</source>
        <comment>Sensors List</comment>
        <translation>0.000098mT</translation>
    </message>
    <message>
        <source>0.00011W/m²</source>
        <comment>Sensors List</comment>
        <translation>0.00011W/m²</translation>
    </message>
    <message>
        <source>0.00024W/m²</source>
        <comment>Sensors List</comment>
        <translation>0.00024W/m²</translation>
    </message>
    <message>
        <source>0.00024atm</source>
        <comment>Sensors List</comment>
        <translation>0.00024atm</translation>
    </message>
    <message>
        <source>0.000275 * Rate²</source>
        <comment>Sensors List</comment>
        <translation>0.000275 * Frekvencia²</translation>
    </message>
    <message>
        <source>0.0003 * Rate²|0.0005 * Rate²</source>
        <comment>Sensors List</comment>
        <translation>0.0003 * Frekvencia²|0.0005 * Frekvencia²</translation>
    </message>
    <message>
        <source>0.00049V</source>
        <comment>Sensors List</comment>
        <translation>0.00049V</translation>
    </message>
    <message>
        <source>0.000505 * Rate</source>
        <comment>Sensors List</comment>
        <translation>0.000505 * Frekvencia</translation>
    </message>
    <message>
        <source>0.00073V</source>
        <comment>Sensors List</comment>
        <translation>0.00073V</translation>
    </message>
    <message>
        <source>0.00092atm</source>
        <comment>Sensors List</comment>
        <translation>0.00092atm</translation>
    </message>
    <message>
        <source>0.00096atm</source>
        <comment>Sensors List</comment>
        <translation>0.00096atm</translation>
    </message>
    <message>
        <source>0.00098gauss</source>
        <comment>Sensors List</comment>
        <translation>0.00098gauss</translation>
    </message>
    <message>
        <source>0.0011 * Rate</source>
        <comment>Sensors List</comment>
        <translation>0.0011 * Frekvencia</translation>
    </message>
    <message>
        <source>0.0012A</source>
        <comment>Sensors List</comment>
        <translation>0.0012A</translation>
    </message>
    <message>
        <source>0.0012V</source>
        <comment>Sensors List</comment>
        <translation>0.0012V</translation>
    </message>
    <message>
        <source>0.0015V</source>
        <comment>Sensors List</comment>
        <translation>0.0015V</translation>
    </message>
    <message>
        <source>0.0016lx</source>
        <comment>Sensors List</comment>
        <translation>0.0016lx</translation>
    </message>
    <message>
        <source>0.0017atm</source>
        <comment>Sensors List</comment>
        <translation>0.0017atm</translation>
    </message>
    <message>
        <source>0.001rad</source>
        <comment>Sensors List</comment>
        <translation>0.001rad</translation>
    </message>
    <message>
        <source>0.0024W/m²</source>
        <comment>Sensors List</comment>
        <translation>0.0024W/m²</translation>
    </message>
    <message>
        <source>0.0024g</source>
        <comment>Sensors List</comment>
        <translation>0.0024g</translation>
    </message>
    <message>
        <source>0.0024kPa</source>
        <comment>Sensors List</comment>
        <translation>0.0024kPa</translation>
    </message>
    <message>
        <source>0.0024m|0.02m</source>
        <comment>Sensors List</comment>
        <translation>0.0024m|0.02m</translation>
    </message>
    <message>
        <source>0.0026L/sec</source>
        <comment>Sensors List</comment>
        <translation>0.0026L/s</translation>
    </message>
    <message>
        <source>0.0029g</source>
        <comment>Sensors List</comment>
        <translation>0.0029g</translation>
    </message>
    <message>
        <source>0.0031mg/L</source>
        <comment>Sensors List</comment>
        <translation>0.0031mg/L</translation>
    </message>
    <message>
        <source>0.0034mg/L</source>
        <comment>Sensors List</comment>
        <translation>0.0034mg/L</translation>
    </message>
    <message>
        <source>0.0034pH</source>
        <comment>Sensors List</comment>
        <translation>0.0034pH</translation>
    </message>
    <message>
        <source>0.0049N</source>
        <comment>Sensors List</comment>
        <translation>0.0049N</translation>
    </message>
    <message>
        <source>0.0049V</source>
        <comment>Sensors List</comment>
        <translation>0.0049V</translation>
    </message>
    <message>
        <source>0.0049mA</source>
        <comment>Sensors List</comment>
        <translation>0.0049mA</translation>
    </message>
    <message>
        <source>0.0049mS</source>
        <comment>Sensors List</comment>
        <translation>0.0049mS</translation>
    </message>
    <message>
        <source>0.0049mT</source>
        <comment>Sensors List</comment>
        <translation>0.0049mT</translation>
    </message>
    <message>
        <source>0.005 * Rate|0.001 * Rate</source>
        <comment>Sensors List</comment>
        <translation>0.005 * Frekvencia|0.001 * Frekvencia</translation>
    </message>
    <message>
        <source>0.0061%</source>
        <comment>Sensors List</comment>
        <translation>0.0061%</translation>
    </message>
    <message>
        <source>0.012V</source>
        <comment>Sensors List</comment>
        <translation>0.012V</translation>
    </message>
    <message>
        <source>0.015V</source>
        <comment>Sensors List</comment>
        <translation>0.015V</translation>
    </message>
    <message>
        <source>0.015kg</source>
        <comment>Sensors List</comment>
        <translation>0.015kg</translation>
    </message>
    <message>
        <source>0.017%</source>
        <comment>Sensors List</comment>
        <translation>0.017%</translation>
    </message>
    <message>
        <source>0.024%</source>
        <comment>Sensors List</comment>
        <translation>0.024%</translation>
    </message>
    <message>
        <source>0.024N</source>
        <comment>Sensors List</comment>
        <translation>0.024N</translation>
    </message>
    <message>
        <source>0.024cm H2O</source>
        <comment>Sensors List</comment>
        <translation>0.024cm H2O</translation>
    </message>
    <message>
        <source>0.024kPa</source>
        <comment>Sensors List</comment>
        <translation>0.024kPa</translation>
    </message>
    <message>
        <source>0.024m/s²</source>
        <comment>Sensors List</comment>
        <translation>0.024m/s²</translation>
    </message>
    <message>
        <source>0.024mV</source>
        <comment>Sensors List</comment>
        <translation>0.024mV</translation>
    </message>
    <message>
        <source>0.024mbar</source>
        <comment>Sensors List</comment>
        <translation>0.024mbar</translation>
    </message>
    <message>
        <source>0.028°C</source>
        <comment>Sensors List</comment>
        <translation>0.028°C</translation>
    </message>
    <message>
        <source>0.02mT</source>
        <comment>Sensors List</comment>
        <translation>0.02mT</translation>
    </message>
    <message>
        <source>0.02°C</source>
        <comment>Sensors List</comment>
        <translation>0.02°C</translation>
    </message>
    <message>
        <source>0.032klx</source>
        <comment>Sensors List</comment>
        <translation>0.032klx</translation>
    </message>
    <message>
        <source>0.035°F</source>
        <comment>Sensors List</comment>
        <translation>0.035°F</translation>
    </message>
    <message>
        <source>0.039N</source>
        <comment>Sensors List</comment>
        <translation>0.039N</translation>
    </message>
    <message>
        <source>0.039lbs</source>
        <comment>Sensors List</comment>
        <translation>0.039lb</translation>
    </message>
    <message>
        <source>0.044°C</source>
        <comment>Sensors List</comment>
        <translation>0.044°C</translation>
    </message>
    <message>
        <source>0.046W/m²</source>
        <comment>Sensors List</comment>
        <translation>0.046W/m²</translation>
    </message>
    <message>
        <source>0.049W/m²</source>
        <comment>Sensors List</comment>
        <translation>0.049W/m²</translation>
    </message>
    <message>
        <source>0.049bpm</source>
        <comment>Sensors List</comment>
        <translation>0.049 tepov/min</translation>
    </message>
    <message>
        <source>0.049gauss</source>
        <comment>Sensors List</comment>
        <translation>0.049gauss</translation>
    </message>
    <message>
        <source>0.049km/h</source>
        <comment>Sensors List</comment>
        <translation>0.049km/h</translation>
    </message>
    <message>
        <source>0.049mT</source>
        <comment>Sensors List</comment>
        <translation>0.049mT</translation>
    </message>
    <message>
        <source>0.04°C</source>
        <comment>Sensors List</comment>
        <translation>0.04°C</translation>
    </message>
    <message>
        <source>0.051°F</source>
        <comment>Sensors List</comment>
        <translation>0.051°F</translation>
    </message>
    <message>
        <source>0.061mmHg</source>
        <comment>Sensors List</comment>
        <translation>0.061mmHg</translation>
    </message>
    <message>
        <source>0.063deg</source>
        <comment>Sensors List</comment>
        <translation>0.063°</translation>
    </message>
    <message>
        <source>0.073lx</source>
        <comment>Sensors List</comment>
        <translation>0.073lx</translation>
    </message>
    <message>
        <source>0.073°F</source>
        <comment>Sensors List</comment>
        <translation>0.073°F</translation>
    </message>
    <message>
        <source>0.079°F</source>
        <comment>Sensors List</comment>
        <translation>0.079°F</translation>
    </message>
    <message>
        <source>0.088deg</source>
        <comment>Sensors List</comment>
        <translation>0.088°</translation>
    </message>
    <message>
        <source>0.093kPa</source>
        <comment>Sensors List</comment>
        <translation>0.093kPa</translation>
    </message>
    <message>
        <source>0.098kPa</source>
        <comment>Sensors List</comment>
        <translation>0.098kPa</translation>
    </message>
    <message>
        <source>0.12mA</source>
        <comment>Sensors List</comment>
        <translation>0.12mA</translation>
    </message>
    <message>
        <source>0.148 - 1.135atm</source>
        <comment>Sensors List</comment>
        <translation>0.148 - 1.135atm</translation>
    </message>
    <message>
        <source>0.15L/min</source>
        <comment>Sensors List</comment>
        <translation>0.15L/min</translation>
    </message>
    <message>
        <source>0.15°C</source>
        <comment>Sensors List</comment>
        <translation>0.15°C</translation>
    </message>
    <message>
        <source>0.17kPa</source>
        <comment>Sensors List</comment>
        <translation>0.17kPa</translation>
    </message>
    <message>
        <source>0.18°C</source>
        <comment>Sensors List</comment>
        <translation>0.18°C</translation>
    </message>
    <message>
        <source>0.19 - 3.95atm</source>
        <comment>Sensors List</comment>
        <translation>0.19 - 3.95atm</translation>
    </message>
    <message>
        <source>0.24mbar</source>
        <comment>Sensors List</comment>
        <translation>0.24mbar</translation>
    </message>
    <message>
        <source>0.25Bq</source>
        <comment>Sensors List</comment>
        <translation>0.25Bq</translation>
    </message>
    <message>
        <source>0.25m/s</source>
        <comment>Sensors List</comment>
        <translation>0.25m/s</translation>
    </message>
    <message>
        <source>0.26°F</source>
        <comment>Sensors List</comment>
        <translation>0.26°F</translation>
    </message>
    <message>
        <source>0.29°C</source>
        <comment>Sensors List</comment>
        <translation>0.29°C</translation>
    </message>
    <message>
        <source>0.33°F</source>
        <comment>Sensors List</comment>
        <translation>0.33°F</translation>
    </message>
    <message>
        <source>0.4 - 10m</source>
        <comment>Sensors List</comment>
        <translation>0.4 - 10m</translation>
    </message>
    <message>
        <source>0.48°C</source>
        <comment>Sensors List</comment>
        <translation>0.48°C</translation>
    </message>
    <message>
        <source>0.53°F</source>
        <comment>Sensors List</comment>
        <translation>0.53°F</translation>
    </message>
    <message>
        <source>0.93mbar</source>
        <comment>Sensors List</comment>
        <translation>0.93mbar</translation>
    </message>
    <message>
        <source>0.98gauss</source>
        <comment>Sensors List</comment>
        <translation>0.98gauss</translation>
    </message>
    <message>
        <source>0.98mbar</source>
        <comment>Sensors List</comment>
        <translation>0.98mbar</translation>
    </message>
    <message>
        <source>1</source>
        <comment>Sensors List</comment>
        <translation>1</translation>
    </message>
    <message>
        <source>1.7mbar</source>
        <comment>Sensors List</comment>
        <translation>1.7mbar</translation>
    </message>
    <message>
        <source>15 - 115kPa</source>
        <comment>Sensors List</comment>
        <translation>15 - 115kPa</translation>
    </message>
    <message>
        <source>150 - 1150mbar</source>
        <comment>Sensors List</comment>
        <translation>150 - 1150mbar</translation>
    </message>
    <message>
        <source>20 - 400kPa</source>
        <comment>Sensors List</comment>
        <translation>20 - 400kPa</translation>
    </message>
    <message>
        <source>20 - 90%</source>
        <comment>Sensors List</comment>
        <translation>20 - 90%</translation>
    </message>
    <message>
        <source>200 - 4000mbar</source>
        <comment>Sensors List</comment>
        <translation>200 - 4000mbar</translation>
    </message>
    <message>
        <source>23 - 230°F</source>
        <comment>Sensors List</comment>
        <translation>23 - 230°F</translation>
    </message>
    <message>
        <source>32 - 1382°F</source>
        <comment>Sensors List</comment>
        <translation>32 - 1382°F</translation>
    </message>
    <message>
        <source>32 - 2192°F</source>
        <comment>Sensors List</comment>
        <translation>32 - 2192°F</translation>
    </message>
    <message>
        <source>350 - 10000ppm</source>
        <comment>Sensors List</comment>
        <translation>350 - 10000ppm</translation>
    </message>
    <message>
        <source>40 - 110dB</source>
        <comment>Sensors List</comment>
        <translation>40 - 110dB</translation>
    </message>
    <message>
        <source>45 - 80dB</source>
        <comment>Sensors List</comment>
        <translation>45 - 80dB</translation>
    </message>
    <message>
        <source>45-80dB</source>
        <comment>Sound range</comment>
        <translation>45-80dB</translation>
    </message>
    <message>
        <source>65 - 110dB</source>
        <comment>Sensors List</comment>
        <translation>65 - 110dB</translation>
    </message>
    <message>
        <source>65-110dB</source>
        <comment>Sound range</comment>
        <translation>65-110dB</translation>
    </message>
    <message>
        <source>A</source>
        <comment>Sensors List</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>Acceleration (Incoming)</source>
        <comment>Sensors List</comment>
        <translation>Zrýchlenie (na vstupe)</translation>
    </message>
    <message>
        <source>Acceleration (Outgoing)</source>
        <comment>Sensors List</comment>
        <translation>Zrýchlenie (na výstupe)</translation>
    </message>
    <message>
        <source>Acceleration X</source>
        <comment>Sensors List</comment>
        <translation>Zrýchlenie X</translation>
    </message>
    <message>
        <source>Acceleration Y</source>
        <comment>Sensors List</comment>
        <translation>Zrýchlenie Y</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <comment>Sensors List</comment>
        <translation>Zrýchlenie</translation>
    </message>
    <message>
        <source>Angle</source>
        <comment>Sensors List</comment>
        <translation>Uhol</translation>
    </message>
    <message>
        <source>Angular acceleration</source>
        <comment>Sensors List</comment>
        <translation>Uhlové zrýchlenie</translation>
    </message>
    <message>
        <source>Angular velocity</source>
        <comment>Sensors List</comment>
        <translation>Uhlová rýchlosť</translation>
    </message>
    <message>
        <source>Blood Pressure</source>
        <comment>Sensors List</comment>
        <translation>Krvný tlak</translation>
    </message>
    <message>
        <source>Bq</source>
        <comment>Sensors List</comment>
        <translation>Bq</translation>
    </message>
    <message>
        <source>C</source>
        <comment>Sensors List</comment>
        <translation>C</translation>
    </message>
    <message>
        <source>CB</source>
        <comment>Sensors List</comment>
        <translation>CB</translation>
    </message>
    <message>
        <source>CO2</source>
        <comment>Sensors List</comment>
        <translation>CO2</translation>
    </message>
    <message>
        <source>Charge</source>
        <comment>Sensors List</comment>
        <translation>Náboj</translation>
    </message>
    <message>
        <source>Charge ±0.025</source>
        <comment>Sensors List</comment>
        <translation>Náboj ±0.025</translation>
    </message>
    <message>
        <source>Charge ±0.25</source>
        <comment>Sensors List</comment>
        <translation>Náboj ±0.25</translation>
    </message>
    <message>
        <source>Colorimeter</source>
        <comment>Sensors List</comment>
        <translation>Kolorimeter</translation>
    </message>
    <message>
        <source>Conductivity</source>
        <comment>Sensors List</comment>
        <translation>Vodivosť</translation>
    </message>
    <message>
        <source>Cuff Pressure</source>
        <comment>Sensors List</comment>
        <translation>Tlak v manžete</translation>
    </message>
    <message>
        <source>Current</source>
        <comment>Sensors List</comment>
        <translation>Prúd</translation>
    </message>
    <message>
        <source>Distance</source>
        <comment>Sensors List</comment>
        <translation>Vzdialenosť</translation>
    </message>
    <message>
        <source>Drop Counter</source>
        <comment>Sensors List</comment>
        <translation>Počítadlo kvapiek</translation>
    </message>
    <message>
        <source>Drop Volume</source>
        <comment>Sensors List</comment>
        <translation>Objem kvapky</translation>
    </message>
    <message>
        <source>Dual Axis Magnetic</source>
        <comment>Sensors List</comment>
        <translation>Dvojosový magnetický</translation>
    </message>
    <message>
        <source>ECG/EKG</source>
        <comment>Sensors List</comment>
        <translation>EKG</translation>
    </message>
    <message>
        <source>EEG</source>
        <comment>Sensors List</comment>
        <translation>EEG</translation>
    </message>
    <message>
        <source>Empty</source>
        <comment>Sensors List</comment>
        <translation>Prázdny</translation>
    </message>
    <message>
        <source>Flow</source>
        <comment>Sensors List</comment>
        <translation>Prietok</translation>
    </message>
    <message>
        <source>Force</source>
        <comment>Sensors List</comment>
        <translation>Sila</translation>
    </message>
    <message>
        <source>Force, Pull - positive</source>
        <comment>Sensors List</comment>
        <translation>Sila, ťah - kladná</translation>
    </message>
    <message>
        <source>Force, Push - positive</source>
        <comment>Sensors List</comment>
        <translation>Sila, tlak - kladná</translation>
    </message>
    <message>
        <source>GM counter</source>
        <comment>Sensors List</comment>
        <translation>Geigerov počítač</translation>
    </message>
    <message>
        <source>Heart rate (Exercise)</source>
        <comment>Sensors List</comment>
        <translation>Tepová frekvencia (záťaž)</translation>
    </message>
    <message>
        <source>Heart rate</source>
        <comment>Sensors List</comment>
        <translation>Tepová frekvencia</translation>
    </message>
    <message>
        <source>Humidity 2%</source>
        <comment>Sensors List</comment>
        <translation>Vlhkosť 2%</translation>
    </message>
    <message>
        <source>Humidity 5%</source>
        <comment>Sensors List</comment>
        <translation>Vlhkosť 5%</translation>
    </message>
    <message>
        <source>Humidity</source>
        <comment>Sensors List</comment>
        <translation>Vlhkosť</translation>
    </message>
    <message>
        <source>ISE</source>
        <comment>Sensors List</comment>
        <translation>ISE</translation>
    </message>
    <message>
        <source>L</source>
        <comment>Sensors List</comment>
        <translation>L</translation>
    </message>
    <message>
        <source>L/min</source>
        <comment>Sensors List</comment>
        <translation>L/min</translation>
    </message>
    <message>
        <source>L/sec</source>
        <comment>Sensors List</comment>
        <translation>L/s</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>Sensors List</comment>
        <translation>Svetlo</translation>
    </message>
    <message>
        <source>Light-150K</source>
        <comment>Sensors List</comment>
        <translation>Svetlo-150K</translation>
    </message>
    <message>
        <source>Light-600</source>
        <comment>Sensors List</comment>
        <translation>Svetlo-600</translation>
    </message>
    <message>
        <source>Light-6000</source>
        <comment>Sensors List</comment>
        <translation>Svetlo-6000</translation>
    </message>
    <message>
        <source>Magnetic field</source>
        <comment>Sensors List</comment>
        <translation>Magnetické pole</translation>
    </message>
    <message>
        <source>Magnetic</source>
        <comment>Sensors List</comment>
        <translation>Magnetický</translation>
    </message>
    <message>
        <source>Microphone</source>
        <comment>Sensors List</comment>
        <translation>Mikrofón</translation>
    </message>
    <message>
        <source>N</source>
        <comment>Sensors List</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>NTU</source>
        <comment>Sensors List</comment>
        <translation>NTU</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Microphone</comment>
        <translation>Normálny</translation>
    </message>
    <message>
        <source>Oxygen DO2</source>
        <comment>Sensors List</comment>
        <translation>Kyslík DO2</translation>
    </message>
    <message>
        <source>Oxygen O2</source>
        <comment>Sensors List</comment>
        <translation>Kyslík O2</translation>
    </message>
    <message>
        <source>Oxygen</source>
        <comment>Sensors List</comment>
        <translation>Kyslík</translation>
    </message>
    <message>
        <source>Pa</source>
        <comment>Sensors List</comment>
        <translation>Pa</translation>
    </message>
    <message>
        <source>PhotoGate</source>
        <comment>Sensors List</comment>
        <translation>Optická brána</translation>
    </message>
    <message>
        <source>Pressure</source>
        <comment>Sensors List</comment>
        <translation>Tlak</translation>
    </message>
    <message>
        <source>Rotary motion</source>
        <comment>Sensors List</comment>
        <translation>Rotačný pohyb</translation>
    </message>
    <message>
        <source>S</source>
        <comment>Sensors List</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>Sensitive</source>
        <comment>Microphone</comment>
        <translation>Citlivý</translation>
    </message>
    <message>
        <source>Smart pulley</source>
        <comment>Sensors List</comment>
        <translation>Kladka so senzorom</translation>
    </message>
    <message>
        <source>Soil moisture</source>
        <comment>Sensors List</comment>
        <translation>Vlhkosť pôdy</translation>
    </message>
    <message>
        <source>Sound 45-80db</source>
        <comment>Sensors List</comment>
        <translation>Zvuk 45-80dB</translation>
    </message>
    <message>
        <source>Sound 65-110db</source>
        <comment>Sensors List</comment>
        <translation>Zvuk 65-110dB</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>Sensors List</comment>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>Spirometer</source>
        <comment>Sensors List</comment>
        <translation>Spirometer</translation>
    </message>
    <message>
        <source>Surface Temperature</source>
        <comment>Sensors List</comment>
        <translation>Povrchová teplota</translation>
    </message>
    <message>
        <source>T</source>
        <comment>Sensors List</comment>
        <translation>T</translation>
    </message>
    <message>
        <source>TRMS</source>
        <comment>Sensors List</comment>
        <translation>TRMS</translation>
    </message>
    <message>
        <source>Temperature</source>
        <comment>Sensors List</comment>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>Turbidity</source>
        <comment>Sensors List</comment>
        <translation>Zákal</translation>
    </message>
    <message>
        <source>UV</source>
        <comment>Sensors List internal UV</comment>
        <translation>UV</translation>
    </message>
    <message>
        <source>UVA</source>
        <comment>Sensors List</comment>
        <translation>UVA</translation>
    </message>
    <message>
        <source>UVB</source>
        <comment>Sensors List</comment>
        <translation>UVB</translation>
    </message>
    <message>
        <source>V</source>
        <comment>Sensors List</comment>
        <translation>V</translation>
    </message>
    <message>
        <source>Velocity (Incoming)</source>
        <comment>Sensors List</comment>
        <translation>Rýchlosť (na vstupe)</translation>
    </message>
    <message>
        <source>Velocity (Outgoing)</source>
        <comment>Sensors List</comment>
        <translation>Rýchlosť (na výstupe)</translation>
    </message>
    <message>
        <source>Velocity</source>
        <comment>Sensors List</comment>
        <translation>Rýchlosť</translation>
    </message>
    <message>
        <source>Voltage</source>
        <comment>Sensors List</comment>
        <translation>Napätie</translation>
    </message>
    <message>
        <source>Voltage ±30V</source>
        <comment>Sensors List</comment>
        <translation>Napätie ±30V</translation>
    </message>
    <message>
        <source>Volume</source>
        <comment>Sensors List</comment>
        <translation>Objem</translation>
    </message>
    <message>
        <source>W/m²</source>
        <comment>Sensors List</comment>
        <translation>W/m²</translation>
    </message>
    <message>
        <source>Wind direction</source>
        <comment>Sensors List</comment>
        <translation>Smer vetra</translation>
    </message>
    <message>
        <source>Wind speed</source>
        <comment>Sensors List</comment>
        <translation>Rýchlosť vetra</translation>
    </message>
    <message>
        <source>atm</source>
        <comment>Sensors List</comment>
        <translation>atm</translation>
    </message>
    <message>
        <source>bar</source>
        <comment>Sensors List</comment>
        <translation>bar</translation>
    </message>
    <message>
        <source>bpm</source>
        <comment>Sensors List</comment>
        <translation>tepov/min</translation>
    </message>
    <message>
        <source>cm H2O</source>
        <comment>Sensors List</comment>
        <translation>cm H2O</translation>
    </message>
    <message>
        <source>dB</source>
        <comment>Sensors List</comment>
        <translation>dB</translation>
    </message>
    <message>
        <source>deg</source>
        <comment>Sensors List</comment>
        <translation>°</translation>
    </message>
    <message>
        <source>g</source>
        <comment>Sensors List</comment>
        <translation>g</translation>
    </message>
    <message>
        <source>g/L</source>
        <comment>Sensors List</comment>
        <translation>g/L</translation>
    </message>
    <message>
        <source>gauss</source>
        <comment>Sensors List</comment>
        <translation>gauss</translation>
    </message>
    <message>
        <source>infinite</source>
        <comment>Sensors List</comment>
        <translation>neobmedzený</translation>
    </message>
    <message>
        <source>kg</source>
        <comment>Sensors List</comment>
        <translation>kg</translation>
    </message>
    <message>
        <source>lbs</source>
        <comment>Sensors List</comment>
        <translation>lb</translation>
    </message>
    <message>
        <source>lx</source>
        <comment>Sensors List</comment>
        <translation>lx</translation>
    </message>
    <message>
        <source>m</source>
        <comment>Sensors List</comment>
        <translation>m</translation>
    </message>
    <message>
        <source>m/h</source>
        <comment>Sensors List</comment>
        <translation>m/h</translation>
    </message>
    <message>
        <source>m/s</source>
        <comment>Sensors List</comment>
        <translation>m/s</translation>
    </message>
    <message>
        <source>m/s²</source>
        <comment>Sensors List</comment>
        <translation>m/s²</translation>
    </message>
    <message>
        <source>mmHg</source>
        <comment>Sensors List</comment>
        <translation>mmHg</translation>
    </message>
    <message>
        <source>pH</source>
        <comment>Sensors List</comment>
        <translation>pH</translation>
    </message>
    <message>
        <source>ppm</source>
        <comment>Sensors List</comment>
        <translation>ppm</translation>
    </message>
    <message>
        <source>rad</source>
        <comment>Sensors List</comment>
        <translation>rad</translation>
    </message>
    <message>
        <source>rad/s</source>
        <comment>Sensors List</comment>
        <translation>rad/s</translation>
    </message>
    <message>
        <source>rad/s²</source>
        <comment>Sensors List</comment>
        <translation>rad/s²</translation>
    </message>
    <message>
        <source>°C</source>
        <comment>Sensors List</comment>
        <translation>°C</translation>
    </message>
    <message>
        <source>°F</source>
        <comment>Sensors List</comment>
        <translation>°F</translation>
    </message>
    <message>
        <source>± 10N</source>
        <comment>force range</comment>
        <translation>± 10N</translation>
    </message>
    <message>
        <source>± 10V</source>
        <comment>Voltage Multi-Range</comment>
        <translation>± 10V</translation>
    </message>
    <message>
        <source>± 1V</source>
        <comment>Voltage Multi-Range</comment>
        <translation>± 1V</translation>
    </message>
    <message>
        <source>± 25V</source>
        <comment>Voltage Multi-Range</comment>
        <translation>± 25V</translation>
    </message>
    <message>
        <source>± 50N</source>
        <comment>force range</comment>
        <translation>± 50N</translation>
    </message>
    <message>
        <source>±0.025µC</source>
        <comment>Sensors List</comment>
        <translation>±0.025µC</translation>
    </message>
    <message>
        <source>±0.25µC</source>
        <comment>Sensors List</comment>
        <translation>±0.25µC</translation>
    </message>
    <message>
        <source>±0.2T</source>
        <comment>Sensors List</comment>
        <translation>±0.2T</translation>
    </message>
    <message>
        <source>±0.2mT</source>
        <comment>Sensors List</comment>
        <translation>±0.2mT</translation>
    </message>
    <message>
        <source>±1.5V</source>
        <comment>Sensors List</comment>
        <translation>±1.5V</translation>
    </message>
    <message>
        <source>±1000m/s</source>
        <comment>Sensors List</comment>
        <translation>±1000m/s</translation>
    </message>
    <message>
        <source>±1000m/s²</source>
        <comment>Sensors List</comment>
        <translation>±1000m/s²</translation>
    </message>
    <message>
        <source>±1000rad/s</source>
        <comment>Sensors List</comment>
        <translation>±1000rad/s</translation>
    </message>
    <message>
        <source>±1000rad/s²</source>
        <comment>Sensors List</comment>
        <translation>±1000rad/s²</translation>
    </message>
    <message>
        <source>±100gauss</source>
        <comment>Sensors List</comment>
        <translation>±100gauss</translation>
    </message>
    <message>
        <source>±100mT</source>
        <comment>Sensors List</comment>
        <translation>±100mT</translation>
    </message>
    <message>
        <source>±10N</source>
        <comment>Sensors List</comment>
        <translation>±10N</translation>
    </message>
    <message>
        <source>±10V</source>
        <comment>Sensors List</comment>
        <translation>±10V</translation>
    </message>
    <message>
        <source>±10m/s</source>
        <comment>Sensors List</comment>
        <translation>±10m/s</translation>
    </message>
    <message>
        <source>±10m/s|±10m/s</source>
        <comment>Sensors List</comment>
        <translation>±10m/s|±10m/s</translation>
    </message>
    <message>
        <source>±10m/s²</source>
        <comment>Sensors List</comment>
        <translation>±10m/s²</translation>
    </message>
    <message>
        <source>±10mT</source>
        <comment>Sensors List</comment>
        <translation>±10mT</translation>
    </message>
    <message>
        <source>±12m/s²</source>
        <comment>Sensors List</comment>
        <translation>±12m/s²</translation>
    </message>
    <message>
        <source>±12m/s²|±12m/s²</source>
        <comment>Sensors List</comment>
        <translation>±12m/s²|±12m/s²</translation>
    </message>
    <message>
        <source>±1V</source>
        <comment>Sensors List</comment>
        <translation>±1V</translation>
    </message>
    <message>
        <source>±2.5A</source>
        <comment>Sensors List</comment>
        <translation>±2.5A</translation>
    </message>
    <message>
        <source>±2.5V</source>
        <comment>Sensors List</comment>
        <translation>±2.5V</translation>
    </message>
    <message>
        <source>±2000gauss</source>
        <comment>Sensors List</comment>
        <translation>±2000gauss</translation>
    </message>
    <message>
        <source>±250mA</source>
        <comment>Sensors List</comment>
        <translation>±250mA</translation>
    </message>
    <message>
        <source>±25V</source>
        <comment>Sensors List</comment>
        <translation>±25V</translation>
    </message>
    <message>
        <source>±2gauss</source>
        <comment>Sensors List</comment>
        <translation>±2gauss</translation>
    </message>
    <message>
        <source>±30V</source>
        <comment>Sensors List</comment>
        <translation>±30V</translation>
    </message>
    <message>
        <source>±315L/min</source>
        <comment>Sensors List</comment>
        <translation>±315L/min</translation>
    </message>
    <message>
        <source>±40mT</source>
        <comment>Sensors List</comment>
        <translation>±40mT</translation>
    </message>
    <message>
        <source>±5.25L/sec</source>
        <comment>Sensors List</comment>
        <translation>±5.25L/s</translation>
    </message>
    <message>
        <source>±50N</source>
        <comment>Sensors List</comment>
        <translation>±50N</translation>
    </message>
    <message>
        <source>±50m/s²</source>
        <comment>Sensors List</comment>
        <translation>±50m/s²</translation>
    </message>
    <message>
        <source>±50mV</source>
        <comment>Sensors List</comment>
        <translation>±50mV</translation>
    </message>
    <message>
        <source>±5g</source>
        <comment>Sensors List</comment>
        <translation>±5g</translation>
    </message>
    <message>
        <source>±6g</source>
        <comment>Sensors List</comment>
        <translation>±6g</translation>
    </message>
    <message>
        <source>±8</source>
        <comment>Sensors List</comment>
        <translation>±8</translation>
    </message>
    <message>
        <source>±80N</source>
        <comment>Sensors List</comment>
        <translation>±80N</translation>
    </message>
    <message>
        <source>±80lbs</source>
        <comment>Sensors List</comment>
        <translation>±80lb</translation>
    </message>
</context>
<context>
    <name>CSetupSummaryMeasurement</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Trigger Sensor</source>
        <translation>Spúšťací senzor</translation>
    </message>
    <message>
        <source>Zero Set</source>
        <translation>Nula nastavená</translation>
    </message>
</context>
<context>
    <name>CSetupSummaryRow</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>Číslo portu</translation>
    </message>
    <message>
        <source>Sensor Port</source>
        <translation>Port senzora</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Kalibrované</translation>
    </message>
</context>
<context>
    <name>CSetupWindow</name>
    <message>
        <source>Every hour</source>
        <translation>Každú hodinu</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>Každých 30 minút</translation>
    </message>
    <message>
        <source>Every 10 minutes</source>
        <translation>Každých 10 minút</translation>
    </message>
    <message>
        <source>Every minute</source>
        <translation>Každú minútu</translation>
    </message>
    <message>
        <source>Every 10 seconds</source>
        <translation>Každých 10 sekúnd</translation>
    </message>
    <message>
        <source>Every second</source>
        <translation>Každú sekundu</translation>
    </message>
    <message>
        <source>10 samples per second</source>
        <translation>10 vzoriek za sekundu</translation>
    </message>
    <message>
        <source>25 samples per second</source>
        <translation>25 vzoriek za sekundu</translation>
    </message>
    <message>
        <source>50 samples per second</source>
        <translation>50 vzoriek za sekundu</translation>
    </message>
    <message>
        <source>100 samples per second</source>
        <translation>100 vzoriek za sekundu</translation>
    </message>
    <message>
        <source>500 samples per second</source>
        <translation>500 vzoriek za sekundu</translation>
    </message>
    <message>
        <source>1000 samples per second</source>
        <translation>1000 vzoriek za sekundu</translation>
    </message>
    <message>
        <source>10000 samples per second</source>
        <translation>10000 vzoriek za sekundu</translation>
    </message>
    <message>
        <source>100000 samples per second</source>
        <translation>100000 vzoriek za sekundu</translation>
    </message>
    <message numerus="yes">
        <source>%n samples per second</source>
        <translation>
            <numerusform>%n vzorka za sekundu</numerusform>
            <numerusform>%n vzorky za sekundu</numerusform>
            <numerusform>%n vzoriek za sekundu</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CTableDelegate</name>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Only real numbers can be inserted to table</source>
        <translation>Do tabuľky možno vkladať iba reálne čísla</translation>
    </message>
</context>
<context>
    <name>CTableModel</name>
    <message>
        <source>Time (mm:ss)</source>
        <translation>Čas (mm:ss)</translation>
    </message>
</context>
<context>
    <name>CTableWindow</name>
    <message>
        <source>Page %1</source>
        <translation>Strana %1</translation>
    </message>
    <message>
        <source>Table Window</source>
        <translation>Okno tabuľky</translation>
    </message>
    <message>
        <source>Track Data</source>
        <translation>Sledovať údaje</translation>
    </message>
    <message>
        <source>Font Settings</source>
        <translation>Nastavenie písma</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tlačiť</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Vzorky</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Remove column?</source>
        <translation>Odstrániť stĺpec?</translation>
    </message>
    <message>
        <source>Change Column Font</source>
        <translation>Zmeniť písmo stĺpca</translation>
    </message>
    <message>
        <source>Remove Column</source>
        <translation>Odstrániť stĺpec</translation>
    </message>
</context>
<context>
    <name>CTallyonManager</name>
    <message>
        <source>Sciventa4</source>
        <translation>Sciventa4</translation>
    </message>
    <message>
        <source>Trying to connect...</source>
        <translation>Pokus o pripojenie...</translation>
    </message>
</context>
<context>
    <name>CTallyonProtocolHandler</name>
    <message>
        <source>Sciventa4</source>
        <translation>Sciventa4</translation>
    </message>
    <message numerus="yes">
        <source>%n samples were lost on the line.</source>
        <translation>
            <numerusform>Na linke sa stratila %n vzorka.</numerusform>
            <numerusform>Na linke sa stratili %n vzorky.</numerusform>
            <numerusform>Na linke sa stratilo %n vzoriek.</numerusform>
        </translation>
    </message>
    <message>
        <source>The logger switched off. The experiment was stopped and the data received so far is kept.</source>
        <translation>Datalogger sa vypol. Experiment bol zastavený a doteraz prijaté údaje zostávajú zachované.</translation>
    </message>
    <message>
        <source>The logger restarted. The experiment was stopped and the data received so far is kept.</source>
        <translation>Datalogger sa reštartoval. Experiment bol zastavený a doteraz prijaté údaje zostávajú zachované.</translation>
    </message>
</context>
<context>
    <name>CVideoAnlysisWindow</name>
    <message>
        <source>Video file not found.</source>
        <translation>Videosúbor sa nenašiel.</translation>
    </message>
    <message>
        <source>Video Analysis </source>
        <translation>Analýza videa </translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>Poloha X</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Poloha Y</translation>
    </message>
    <message>
        <source>Open Video File</source>
        <translation>Otvoriť videosúbor</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>Videosúbory</translation>
    </message>
    <message>
        <source>The name of the file you are trying to open includes illegal characters. Please rename file and try again.</source>
        <translation>Názov súboru, ktorý sa pokúšate otvoriť, obsahuje nepovolené znaky. Premenujte súbor a skúste to znova.</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video Analysis</source>
        <translation>Analýza videa</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>Setup Video</source>
        <translation>Nastavenie videa</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvoriť</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Prehrať</translation>
    </message>
    <message>
        <source>Previous Frame</source>
        <translation>Predchádzajúca snímka</translation>
    </message>
    <message>
        <source>Next Frame</source>
        <translation>Ďalšia snímka</translation>
    </message>
    <message>
        <source>Track Object:</source>
        <translation>Sledovať objekt:</translation>
    </message>
    <message>
        <source>Show Axes</source>
        <translation>Zobraziť osi</translation>
    </message>
    <message>
        <source>Tracking Mode Auto/Manual</source>
        <translation>Režim sledovania auto/ručne</translation>
    </message>
    <message>
        <source>Set Object</source>
        <translation>Určiť objekt</translation>
    </message>
    <message>
        <source>Start Tracking</source>
        <translation>Spustiť sledovanie</translation>
    </message>
    <message>
        <source>No camera was found. Please connect a camera and open a new video window.</source>
        <translation>Nenašla sa žiadna kamera. Pripojte kameru a otvorte nové okno videa.</translation>
    </message>
    <message>
        <source>The camera is not ready yet. Please try again in a moment.</source>
        <translation>Kamera ešte nie je pripravená. Skúste to znova o chvíľu.</translation>
    </message>
    <message>
        <source>Video capture error</source>
        <translation>Chyba nahrávania videa</translation>
    </message>
    <message>
        <source>Audio source cannot be opened</source>
        <translation>Zdroj zvuku nie je možné otvoriť</translation>
    </message>
    <message>
        <source>Video source cannot be opened</source>
        <translation>Zdroj videa nie je možné otvoriť</translation>
    </message>
    <message>
        <source>This file could not be played: %1</source>
        <translation>Tento súbor sa nepodarilo prehrať: %1</translation>
    </message>
    <message>
        <source>the player shows no picture of it</source>
        <translation>prehrávač z neho nezobrazuje žiadny obraz</translation>
    </message>
    <message>
        <source>The video %1 could not be copied beside the project: %2</source>
        <translation>Video %1 sa nepodarilo skopírovať vedľa projektu: %2</translation>
    </message>
    <message>
        <source>The tracked object was lost at frame %1 (%2 s). The positions before it are kept; the rest can be tracked by hand (Tracking Mode Manual).</source>
        <translation>Sledovaný objekt sa stratil v snímke %1 (%2 s). Polohy pred ňou zostávajú; zvyšok možno sledovať ručne (režim sledovania ručne).</translation>
    </message>
</context>
<context>
    <name>CVideoDecoder</name>
    <message>
        <source>the video has fewer than two frames</source>
        <translation>video má menej ako dve snímky</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>súbor sa nedá prečítať</translation>
    </message>
    <message>
        <source>it is not a video file of a kind the program plays (AVI, MP4, MOV, MPEG or WMV)</source>
        <translation>nie je to videosúbor druhu, ktorý program prehráva (AVI, MP4, MOV, MPEG alebo WMV)</translation>
    </message>
    <message>
        <source>this computer has no reader for its kind of file</source>
        <translation>tento počítač nevie čítať tento druh súboru</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>nedostatok pamäte</translation>
    </message>
    <message>
        <source>the file is damaged or incomplete</source>
        <translation>súbor je poškodený alebo neúplný</translation>
    </message>
    <message>
        <source>it holds no video</source>
        <translation>neobsahuje žiadne video</translation>
    </message>
    <message>
        <source>its kind of video cannot be decoded here</source>
        <translation>tento druh videa sa tu nedá dekódovať</translation>
    </message>
    <message>
        <source>a frame could not be converted</source>
        <translation>snímku sa nepodarilo previesť</translation>
    </message>
    <message>
        <source>the video could not be decoded</source>
        <translation>video sa nepodarilo dekódovať</translation>
    </message>
    <message>
        <source>its frames (%1 x %2 pixels) are larger than the %3 megapixels the program plays</source>
        <translation>jeho snímky (%1 x %2 pixelov) sú väčšie ako %3 megapixelov, ktoré program prehráva</translation>
    </message>
    <message>
        <source>its frames (%1 x %2 pixels) take more than the %3 megapixels the program plays once the decoder has padded them</source>
        <translation>jeho snímky (%1 x %2 pixelov) po doplnení dekodérom zaberajú viac ako %3 megapixelov, ktoré program prehráva</translation>
    </message>
    <message>
        <source>none of its frames can be decoded</source>
        <translation>žiadny z jeho snímok nemožno dekódovať</translation>
    </message>
</context>
<context>
    <name>CVideoFilePlayer</name>
    <message>
        <source>the video gives no frame rate</source>
        <translation>video neudáva snímkovú frekvenciu</translation>
    </message>
</context>
<context>
    <name>CWindowsManager</name>
    <message>
        <source>The logger stopped sending data. End the experiment and keep the data received so far?</source>
        <translation>Datalogger prestal posielať údaje. Ukončiť experiment a ponechať doteraz prijaté údaje?</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <comment>Download</comment>
        <translation>Sťahovanie...</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Datalogger</translation>
    </message>
    <message>
        <source>Logger failed to start running. Please reconnect the logger.</source>
        <translation>Datalogger sa nepodarilo spustiť. Pripojte datalogger znova.</translation>
    </message>
    <message>
        <source>Logger has not been detected</source>
        <translation>Datalogger nebol rozpoznaný</translation>
    </message>
    <message>
        <source>Sciventa4 cannot detect any audio input. Please check your video setup.</source>
        <translation>Program Sciventa4 nenašiel žiadny zvukový vstup. Skontrolujte nastavenie videa.</translation>
    </message>
    <message>
        <source>Update successful.</source>
        <translation>Aktualizácia prebehla úspešne.</translation>
    </message>
    <message>
        <source>Firmware update failed. The logger did not confirm the new firmware.</source>
        <translation>Aktualizácia firmvéru zlyhala. Datalogger nepotvrdil nový firmvér.</translation>
    </message>
    <message>
        <source>Firmware update failed. The logger did not accept the firmware file.</source>
        <translation>Aktualizácia firmvéru zlyhala. Datalogger neprijal súbor s firmvérom.</translation>
    </message>
    <message>
        <source>Firmware update failed: the logger stopped answering. Please reconnect the logger.</source>
        <translation>Aktualizácia firmvéru zlyhala: datalogger prestal odpovedať. Pripojte datalogger znova.</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Aktualizácia firmvéru</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Uloženie zlyhalo</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Uložiť súbor</translation>
    </message>
    <message>
        <source>svb Files</source>
        <translation>Súbory svb</translation>
    </message>
    <message>
        <source>Save failed: %1</source>
        <translation>Uloženie zlyhalo: %1</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>Načítať súbor</translation>
    </message>
    <message>
        <source>Sciventa4 files</source>
        <translation>Súbory Sciventa4</translation>
    </message>
    <message>
        <source>Ostra files</source>
        <translation>Súbory Ostra</translation>
    </message>
    <message>
        <source>Sciventa4</source>
        <translation>Sciventa4</translation>
    </message>
    <message>
        <source>Select firmware file</source>
        <comment>For firmware update</comment>
        <translation>Vyberte súbor s firmvérom</translation>
    </message>
    <message>
        <source>Firmware Files</source>
        <translation>Súbory firmvéru</translation>
    </message>
    <message>
        <source>The file %1 is not a usable firmware image.</source>
        <translation>Súbor %1 nie je použiteľný obraz firmvéru.</translation>
    </message>
    <message>
        <source>Updating firmware to version %1, please do not turn off or disconnect your logger</source>
        <translation>Aktualizácia firmvéru na verziu %1, datalogger nevypínajte ani neodpájajte</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Please select plot.</source>
        <translation>Vyberte krivku.</translation>
    </message>
    <message>
        <source>Please place two cursors on a plot.</source>
        <translation>Umiestnite na krivku dva kurzory.</translation>
    </message>
    <message>
        <source>No plots</source>
        <translation>Žiadne krivky</translation>
    </message>
    <message>
        <source>Close a video window to show this run&apos;s video.</source>
        <translation>Zatvorte niektoré okno videa, aby sa zobrazilo video tohto merania.</translation>
    </message>
    <message numerus="yes">
        <source>This project has %n data windows; only the first %1 were opened. The data of every run has been read. Saving the project keeps only the opened windows.</source>
        <translation>
            <numerusform>Tento projekt má %n okno s údajmi; otvorených bolo iba prvých %1. Údaje všetkých meraní boli načítané. Pri uložení projektu sa zachovajú iba otvorené okná.</numerusform>
            <numerusform>Tento projekt má %n okná s údajmi; otvorených bolo iba prvých %1. Údaje všetkých meraní boli načítané. Pri uložení projektu sa zachovajú iba otvorené okná.</numerusform>
            <numerusform>Tento projekt má %n okien s údajmi; otvorených bolo iba prvých %1. Údaje všetkých meraní boli načítané. Pri uložení projektu sa zachovajú iba otvorené okná.</numerusform>
        </translation>
    </message>
    <message>
        <source>The help page %1 cannot be shown: no program on this computer opens it.</source>
        <translation>Stránku pomocníka %1 nemožno zobraziť: žiadny program v tomto počítači ju neotvorí.</translation>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <source>Calibration</source>
        <translation>Kalibrácia</translation>
    </message>
    <message>
        <source>Remove calibration</source>
        <translation>Odstrániť kalibráciu</translation>
    </message>
    <message>
        <source>Point 2:</source>
        <translation>Bod 2:</translation>
    </message>
    <message>
        <source>Measured Reading</source>
        <translation>Nameraná hodnota</translation>
    </message>
    <message>
        <source>Real Reading</source>
        <translation>Skutočná hodnota</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Kalibrované</translation>
    </message>
    <message>
        <source>Point 1:</source>
        <translation>Bod 1:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrovať</translation>
    </message>
    <message>
        <source>Sciventa4</source>
        <translation>Sciventa4</translation>
    </message>
    <message>
        <source>Please enter a real value</source>
        <translation>Zadajte skutočnú hodnotu</translation>
    </message>
    <message>
        <source>The value is out of range</source>
        <translation>Hodnota je mimo rozsahu</translation>
    </message>
    <message>
        <source>Sensor Range is:</source>
        <translation>Rozsah senzora:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>až</translation>
    </message>
    <message>
        <source>Both points were locked at the same sensor reading. Please lock the second point at another reading.</source>
        <translation>Oba body boli zafixované pri rovnakej hodnote senzora. Zafixujte druhý bod pri inej hodnote.</translation>
    </message>
</context>
<context>
    <name>CosmarionDialog</name>
    <message>
        <source>Logout</source>
        <translation>Odhlásiť</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Prihlásiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Warning: the password travels unencrypted.</source>
        <translation>Upozornenie: heslo sa prenáša nešifrovane.</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>Čakajte...</translation>
    </message>
    <message>
        <source>Network error.</source>
        <translation>Chyba siete.</translation>
    </message>
    <message>
        <source>Authentification failed.</source>
        <translation>Overenie zlyhalo.</translation>
    </message>
    <message>
        <source>Cosmarion</source>
        <translation>Cosmarion</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Používateľ</translation>
    </message>
    <message>
        <source>Login password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Login name:</source>
        <translation>Meno:</translation>
    </message>
    <message>
        <source>The service refused the login (fault %1).</source>
        <translation>Služba odmietla prihlásenie (chyba %1).</translation>
    </message>
</context>
<context>
    <name>CurveFitDialog</name>
    <message>
        <source>Curve Fit</source>
        <translation>Preloženie krivky</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineárna</translation>
    </message>
    <message>
        <source>Polynomial</source>
        <translation>Polynomická</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Mocninová</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponenciálna</translation>
    </message>
    <message>
        <source>Curve fit :</source>
        <translation>Preloženie krivky :</translation>
    </message>
    <message>
        <source>Order :</source>
        <translation>Stupeň :</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Please select plot.</source>
        <translation>Vyberte krivku.</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>Series: %1</source>
        <translation>Dátový rad: %1</translation>
    </message>
</context>
<context>
    <name>DataBranchEditor</name>
    <message>
        <source>Sciventa</source>
        <translation>Sciventa</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this data?</source>
        <translation>Naozaj chcete odstrániť tieto údaje?</translation>
    </message>
    <message>
        <source>sensor</source>
        <translation>senzor</translation>
    </message>
</context>
<context>
    <name>DataFolderEditor</name>
    <message>
        <source>Sciventa</source>
        <translation>Sciventa</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this data?</source>
        <translation>Naozaj chcete odstrániť tieto údaje?</translation>
    </message>
</context>
<context>
    <name>Dialog_printTable</name>
    <message>
        <source>Print Preview</source>
        <translation>Ukážka pred tlačou</translation>
    </message>
    <message>
        <source>Print Type</source>
        <translation>Rozsah tlače</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Všetko</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Riadky</translation>
    </message>
    <message>
        <source>To</source>
        <translation>do</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tlačiť</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Ukážka</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>DropCounterCalibration</name>
    <message>
        <source>Calibration</source>
        <translation>Kalibrácia</translation>
    </message>
    <message>
        <source>Drop Volume</source>
        <translation>Objem kvapky</translation>
    </message>
    <message>
        <source>Drop Volume (mL):</source>
        <translation>Objem kvapky (mL):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Predvolené</translation>
    </message>
    <message>
        <source>Sciventa</source>
        <translation>Sciventa</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Neplatný vstup</translation>
    </message>
</context>
<context>
    <name>FullSetupCalibrateColumn</name>
    <message>
        <source>Set</source>
        <translation>Nastaviť</translation>
    </message>
</context>
<context>
    <name>FullSetupMeasurementsColumn</name>
    <message>
        <source>Set &gt;</source>
        <translation>Nastav &gt;</translation>
    </message>
</context>
<context>
    <name>FullSetupSetZeroColumn</name>
    <message>
        <source>Wait</source>
        <translation>Čakajte</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Nastaviť</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetovať</translation>
    </message>
</context>
<context>
    <name>FullSetupTriggerColumn</name>
    <message>
        <source>Set</source>
        <translation>Nastaviť</translation>
    </message>
</context>
<context>
    <name>FunctionsDialog</name>
    <message>
        <source>Math Function</source>
        <translation>Matematická funkcia</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>Funkcia:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Názov:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Jednotka:</translation>
    </message>
    <message>
        <source>(A*G1) + (B*G2)</source>
        <translation>(A*G1) + (B*G2)</translation>
    </message>
    <message>
        <source>G1:</source>
        <translation>G1:</translation>
    </message>
    <message>
        <source>G2:</source>
        <translation>G2:</translation>
    </message>
    <message>
        <source>A:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>B:</source>
        <translation>B:</translation>
    </message>
    <message>
        <source>C:</source>
        <translation>C:</translation>
    </message>
    <message>
        <source>Reset online functions</source>
        <translation>Resetovať online funkcie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>input</source>
        <translation>vstup</translation>
    </message>
    <message>
        <source>input:</source>
        <translation>vstup:</translation>
    </message>
    <message>
        <source>²</source>
        <translation>²</translation>
    </message>
    <message>
        <source>abs</source>
        <translation>abs</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Súčet</translation>
    </message>
    <message>
        <source>ArcCos</source>
        <translation>ArcCos</translation>
    </message>
    <message>
        <source>rad</source>
        <translation>rad</translation>
    </message>
    <message>
        <source>ArcSin</source>
        <translation>ArcSin</translation>
    </message>
    <message>
        <source>Cos</source>
        <translation>Cos</translation>
    </message>
    <message>
        <source>DeltaY</source>
        <translation>DeltaY</translation>
    </message>
    <message>
        <source>d</source>
        <translation>d</translation>
    </message>
    <message>
        <source>dt</source>
        <translation>dt</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Div</source>
        <translation>Podiel</translation>
    </message>
    <message>
        <source>LowerEnvelope</source>
        <translation>DolnáObálka</translation>
    </message>
    <message>
        <source>UpperEnvelope</source>
        <translation>HornáObálka</translation>
    </message>
    <message>
        <source>e^</source>
        <translation>e^</translation>
    </message>
    <message>
        <source>DFT</source>
        <translation>DFT</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekvencia</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Integral</source>
        <translation>Integrál</translation>
    </message>
    <message>
        <source>Ln</source>
        <translation>Ln</translation>
    </message>
    <message>
        <source>Log10</source>
        <translation>Log10</translation>
    </message>
    <message>
        <source>Mul</source>
        <translation>Súčin</translation>
    </message>
    <message>
        <source>Sin</source>
        <translation>Sin</translation>
    </message>
    <message>
        <source>sqrt</source>
        <translation>sqrt</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>Rozdiel</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>tan</translation>
    </message>
    <message>
        <source>Blood pressure</source>
        <translation>Krvný tlak</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Neplatný vstup</translation>
    </message>
    <message>
        <source>Valid input &apos;0&apos;-&apos;9&apos;, &apos;.&apos; ,&apos;-&apos;</source>
        <translation>Povolené znaky: &apos;0&apos;-&apos;9&apos;, &apos;.&apos; ,&apos;-&apos;</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Online function</source>
        <translation>Online funkcia</translation>
    </message>
    <message>
        <source>An online function of two series needs two live inputs.</source>
        <translation>Online funkcia dvoch radov potrebuje dva živé vstupy.</translation>
    </message>
    <message>
        <source>You are already displaying the maximum allowable amount of 10 online functions!</source>
        <translation>Už zobrazujete maximálny povolený počet 10 online funkcií!</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absolútna hodnota</translation>
    </message>
    <message>
        <source>A * abs(B * G1)</source>
        <translation>A * abs(B * G1)</translation>
    </message>
    <message>
        <source>(A * G1) + (B * G2)</source>
        <translation>(A * G1) + (B * G2)</translation>
    </message>
    <message>
        <source>Arccosine</source>
        <translation>Arkuskosínus</translation>
    </message>
    <message>
        <source>A * Arccosine(B * G1) argument in radians</source>
        <translation>A * arkuskosínus(B * G1), argument v radiánoch</translation>
    </message>
    <message>
        <source>Arcsine</source>
        <translation>Arkussínus</translation>
    </message>
    <message>
        <source>A * Arcsine(B * G1) argument in radians</source>
        <translation>A * arkussínus(B * G1), argument v radiánoch</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Kosínus</translation>
    </message>
    <message>
        <source>A * cosine(B * G1 + C) argument in radians</source>
        <translation>A * kosínus(B * G1 + C), argument v radiánoch</translation>
    </message>
    <message>
        <source>Delta Y</source>
        <translation>Delta Y</translation>
    </message>
    <message>
        <source>G1 minus first sampling point value</source>
        <translation>G1 mínus hodnota prvej vzorky</translation>
    </message>
    <message>
        <source>Derivative</source>
        <translation>Derivácia</translation>
    </message>
    <message>
        <source>d(G1)/dt</source>
        <translation>d(G1)/dt</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Delenie</translation>
    </message>
    <message>
        <source>(A * G1) / (B * G2)</source>
        <translation>(A * G1) / (B * G2)</translation>
    </message>
    <message>
        <source>Envelope (lower)</source>
        <translation>Obálka (dolná)</translation>
    </message>
    <message>
        <source>Lower Envelope with tolerance of A values of G1</source>
        <translation>Dolná obálka s toleranciou A hodnôt G1</translation>
    </message>
    <message>
        <source>Envelope (upper)</source>
        <translation>Obálka (horná)</translation>
    </message>
    <message>
        <source>Upper Envelope with tolerance of A values of G1</source>
        <translation>Horná obálka s toleranciou A hodnôt G1</translation>
    </message>
    <message>
        <source>Exp.</source>
        <translation>Exp.</translation>
    </message>
    <message>
        <source>A * exp(B * G1) + C</source>
        <translation>A * exp(B * G1) + C</translation>
    </message>
    <message>
        <source>Spectrum (DFT)</source>
        <translation>Spektrum (DFT)</translation>
    </message>
    <message>
        <source>Discrete spectrum of G1: the magnitude at each frequency</source>
        <translation>Diskrétne spektrum G1: amplitúda na každej frekvencii</translation>
    </message>
    <message>
        <source>Calculate the Frequency of G1 (minimum A in one cycle)</source>
        <translation>Vypočítať frekvenciu G1 (minimum A v jednej perióde)</translation>
    </message>
    <message>
        <source>A + (B * Sum of G1 * dt)</source>
        <translation>A + (B * Súčet G1 * dt)</translation>
    </message>
    <message>
        <source>Kinetic Energy</source>
        <translation>Kinetická energia</translation>
    </message>
    <message>
        <source>0.5*A*G1²</source>
        <translation>0.5*A*G1²</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineárna</translation>
    </message>
    <message>
        <source>A * G1 + B</source>
        <translation>A * G1 + B</translation>
    </message>
    <message>
        <source>A * ln(B * G1)</source>
        <translation>A * ln(B * G1)</translation>
    </message>
    <message>
        <source>A * log10(B * G1)</source>
        <translation>A * log10(B * G1)</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Násobenie</translation>
    </message>
    <message>
        <source>(A * G1) * (B * G2)</source>
        <translation>(A * G1) * (B * G2)</translation>
    </message>
    <message>
        <source>Quadratic (y=Ax²+Bx+C)</source>
        <translation>Kvadratická (y=Ax²+Bx+C)</translation>
    </message>
    <message>
        <source>A*G1²+B*G1+C</source>
        <translation>A*G1²+B*G1+C</translation>
    </message>
    <message>
        <source>Reciprocal (1/X)</source>
        <translation>Prevrátená hodnota (1/X)</translation>
    </message>
    <message>
        <source>A / (G1 + B) + C</source>
        <translation>A / (G1 + B) + C</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sínus</translation>
    </message>
    <message>
        <source>A * sine(B * G1 + C) argument in radians</source>
        <translation>A * sínus(B * G1 + C), argument v radiánoch</translation>
    </message>
    <message>
        <source>Square (X²)</source>
        <translation>Druhá mocnina (X²)</translation>
    </message>
    <message>
        <source>A * (B * G1)²</source>
        <translation>A * (B * G1)²</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Druhá odmocnina</translation>
    </message>
    <message>
        <source>A * sqrt(B * G1 + C)</source>
        <translation>A * sqrt(B * G1 + C)</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Odčítanie</translation>
    </message>
    <message>
        <source>(A * G1) - (B * G2)</source>
        <translation>(A * G1) - (B * G2)</translation>
    </message>
    <message>
        <source>Tan</source>
        <translation>Tangens</translation>
    </message>
    <message>
        <source>A * tan(B * G1 + C) argument in radians</source>
        <translation>A * tangens(B * G1 + C), argument v radiánoch</translation>
    </message>
    <message>
        <source>Blood Pressure</source>
        <translation>Krvný tlak</translation>
    </message>
    <message>
        <source>Calculate: Systolic, Diastolic, MAP and heart rate of G1</source>
        <translation>Vypočítať: systolický a diastolický tlak, MAP a tepovú frekvenciu z G1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Sciventa</source>
        <translation>Sciventa</translation>
    </message>
    <message>
        <source>Basic Tools</source>
        <translation>Nástroje</translation>
    </message>
    <message>
        <source>Work Space</source>
        <translation>Pracovná plocha</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analýza</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation>Nahrávanie videa</translation>
    </message>
    <message>
        <source>Lock Video Recording and Logger Run</source>
        <translation>Prepojiť nahrávanie videa s meraním dataloggera</translation>
    </message>
    <message>
        <source>Experiment Mode</source>
        <translation>Experiment</translation>
    </message>
    <message>
        <source>Logger is running, do you want to stop?</source>
        <translation>Datalogger meria. Chcete meranie zastaviť?</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Chcete uložiť zmeny?</translation>
    </message>
    <message>
        <source>Video tracking is in progress.</source>
        <translation>Prebieha sledovanie vo videu.</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nový</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Otvoriť...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Uložiť</translation>
    </message>
    <message>
        <source>History Window</source>
        <translation>Okno histórie</translation>
    </message>
    <message>
        <source>Setup Window</source>
        <translation>Okno nastavenia</translation>
    </message>
    <message>
        <source>Graph Window</source>
        <translation>Okno grafu</translation>
    </message>
    <message>
        <source>Table Window</source>
        <translation>Okno tabuľky</translation>
    </message>
    <message>
        <source>Meter Window</source>
        <translation>Okno meračov</translation>
    </message>
    <message>
        <source>Video Window</source>
        <translation>Okno videa</translation>
    </message>
    <message>
        <source>Calculator Window</source>
        <translation>Okno kalkulačky</translation>
    </message>
    <message>
        <source>notes</source>
        <translation>poznámky</translation>
    </message>
    <message>
        <source>Align to Grid</source>
        <translation>Zarovnať do mriežky</translation>
    </message>
    <message>
        <source>Curve fit</source>
        <translation>Preloženie krivky</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Štatistika</translation>
    </message>
    <message>
        <source>Math functions</source>
        <translation>Matematické funkcie</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>Smernica</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Priemer</translation>
    </message>
    <message>
        <source>Photogate</source>
        <translation>Optická brána</translation>
    </message>
    <message>
        <source>&amp;Save As</source>
        <translation>Uložiť &amp;ako</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Otvoriť súbor</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Vzorky</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Znova</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Vystrihnúť</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovať</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Prilepiť</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Stiahnuť údaje</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Pripojiť</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Aktualizácia firmvéru</translation>
    </message>
    <message>
        <source>Login to Cosmarion</source>
        <translation>Prihlásiť sa do Cosmarion</translation>
    </message>
    <message>
        <source>Upload to Cosmarion</source>
        <translation>Odoslať do Cosmarion</translation>
    </message>
    <message>
        <source>Stop uploading to Cosmarion</source>
        <translation>Zastaviť odosielanie do Cosmarion</translation>
    </message>
    <message>
        <source>Online Upload to Cosmarion</source>
        <translation>Online odosielanie do Cosmarion</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomocník</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Súbor</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Úpravy</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Datalogger</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvoriť</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikácii</translation>
    </message>
    <message>
        <source>Cosmarion</source>
        <translation>Cosmarion</translation>
    </message>
</context>
<context>
    <name>Modal</name>
    <message>
        <source>Saved to %1.</source>
        <translation>Uložené do %1.</translation>
    </message>
    <message>
        <source>Saved to %1. No program on this computer opens this file.</source>
        <translation>Uložené do %1. Žiadny program v tomto počítači tento súbor neotvorí.</translation>
    </message>
</context>
<context>
    <name>MultiLanguage</name>
    <message>
        <source>Changes will take effect after restarting Sciventa.</source>
        <translation>Zmeny sa prejavia po reštarte aplikácie Sciventa.</translation>
    </message>
</context>
<context>
    <name>Paths</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Je to priečinok, nie súbor.</translation>
    </message>
    <message>
        <source>It is a pipe, not a file.</source>
        <translation>Je to rúra, nie súbor.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>Je to zariadenie, nie súbor.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Nie je to bežný súbor.</translation>
    </message>
    <message>
        <source>The settings file %1 was not read. %2 Sciventa4 uses its default settings.</source>
        <translation>Súbor nastavení %1 nebol načítaný. %2 Sciventa4 používa predvolené nastavenia.</translation>
    </message>
    <message>
        <source>It is damaged. It was kept as %1.</source>
        <translation>Je poškodený. Bol uschovaný ako %1.</translation>
    </message>
    <message>
        <source>It is damaged.</source>
        <translation>Je poškodený.</translation>
    </message>
    <message>
        <source>Sciventa4 could not save its settings to %1. %2 Your choices stay in use until Sciventa4 is closed.</source>
        <translation>Sciventa4 nemohla uložiť nastavenia do %1. %2 Vaše voľby platia, kým Sciventa4 nezatvoríte.</translation>
    </message>
    <message>
        <source>Its temporary copy could not be written.</source>
        <translation>Jeho dočasnú kópiu nebolo možné zapísať.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>k</source>
        <comment>kilo unit</comment>
        <translation>k</translation>
    </message>
    <message>
        <source>m</source>
        <comment>mili unit</comment>
        <translation>m</translation>
    </message>
    <message>
        <source>Run</source>
        <comment>Expriement Folder Name</comment>
        <translation>Meranie</translation>
    </message>
    <message>
        <source>Starting firmware update    </source>
        <comment>FW update</comment>
        <translation>Štart aktualizácie firmvéru </translation>
    </message>
    <message>
        <source>Updating                    </source>
        <comment>FW update</comment>
        <translation>Aktualizuje sa              </translation>
    </message>
    <message>
        <source>Firmware file transfer...</source>
        <comment>FW update</comment>
        <translation>Prenos súboru s firmvérom...</translation>
    </message>
    <message>
        <source>0.000098mT</source>
        <comment>Sensors List</comment>
        <translation>0.000098mT</translation>
    </message>
    <message>
        <source>0.00049V</source>
        <comment>Sensors List</comment>
        <translation>0.00049V</translation>
    </message>
    <message>
        <source>0.00098gauss</source>
        <comment>Sensors List</comment>
        <translation>0.00098gauss</translation>
    </message>
    <message>
        <source>0.0049V</source>
        <comment>Sensors List</comment>
        <translation>0.0049V</translation>
    </message>
    <message>
        <source>0.0049mT</source>
        <comment>Sensors List</comment>
        <translation>0.0049mT</translation>
    </message>
    <message>
        <source>0.012V</source>
        <comment>Sensors List</comment>
        <translation>0.012V</translation>
    </message>
    <message>
        <source>0.049gauss</source>
        <comment>Sensors List</comment>
        <translation>0.049gauss</translation>
    </message>
    <message>
        <source>Empty</source>
        <comment>Sensors List</comment>
        <translation>Prázdny</translation>
    </message>
    <message>
        <source>Exercise heart rate</source>
        <comment>Sensors List</comment>
        <translation>Tepová frekvencia pri záťaži</translation>
    </message>
    <message>
        <source>Magnetic field</source>
        <comment>Sensors List</comment>
        <translation>Magnetické pole</translation>
    </message>
    <message>
        <source>Magnetic</source>
        <comment>Sensors List</comment>
        <translation>Magnetický</translation>
    </message>
    <message>
        <source>Rotary</source>
        <comment>Sensors List</comment>
        <translation>Rotácia</translation>
    </message>
    <message>
        <source>T</source>
        <comment>Sensors List</comment>
        <translation>T</translation>
    </message>
    <message>
        <source>V</source>
        <comment>Sensors List</comment>
        <translation>V</translation>
    </message>
    <message>
        <source>Voltage</source>
        <comment>Sensors List</comment>
        <translation>Napätie</translation>
    </message>
    <message>
        <source>Voltage ±1</source>
        <comment>Sensors List</comment>
        <translation>Napätie ±1</translation>
    </message>
    <message>
        <source>Voltage ±10</source>
        <comment>Sensors List</comment>
        <translation>Napätie ±10</translation>
    </message>
    <message>
        <source>Voltage ±25</source>
        <comment>Sensors List</comment>
        <translation>Napätie ±25</translation>
    </message>
    <message>
        <source>exercise heart rate 8V</source>
        <comment>Sensors List</comment>
        <translation>tepová frekvencia pri záťaži 8V</translation>
    </message>
    <message>
        <source>gauss</source>
        <comment>Sensors List</comment>
        <translation>gauss</translation>
    </message>
    <message>
        <source>± 0.2mT</source>
        <comment>Magnetic-Field</comment>
        <translation>± 0.2mT</translation>
    </message>
    <message>
        <source>± 0.2mT</source>
        <comment>Microphone</comment>
        <translation>± 0.2mT</translation>
    </message>
    <message>
        <source>± 10mT</source>
        <comment>Magnetic-Field</comment>
        <translation>± 10mT</translation>
    </message>
    <message>
        <source>± 10mT</source>
        <comment>Microphone</comment>
        <translation>± 10mT</translation>
    </message>
    <message>
        <source>±0.2mT</source>
        <comment>Sensors List</comment>
        <translation>±0.2mT</translation>
    </message>
    <message>
        <source>±100gauss</source>
        <comment>Sensors List</comment>
        <translation>±100gauss</translation>
    </message>
    <message>
        <source>±10V</source>
        <comment>Sensors List</comment>
        <translation>±10V</translation>
    </message>
    <message>
        <source>±10mT</source>
        <comment>Sensors List</comment>
        <translation>±10mT</translation>
    </message>
    <message>
        <source>±1V</source>
        <comment>Sensors List</comment>
        <translation>±1V</translation>
    </message>
    <message>
        <source>±25V</source>
        <comment>Sensors List</comment>
        <translation>±25V</translation>
    </message>
    <message>
        <source>±2gauss</source>
        <comment>Sensors List</comment>
        <translation>±2gauss</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Áno</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
</context>
<context>
    <name>QTranslator</name>
    <message>
        <source>Save CSV File</source>
        <translation>Uložiť súbor CSV</translation>
    </message>
    <message>
        <source>Sciventa Files</source>
        <translation>Súbory Sciventa</translation>
    </message>
    <message>
        <source>CSV Files</source>
        <translation>Súbory CSV</translation>
    </message>
</context>
<context>
    <name>SensorScaleSetupColumn</name>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>From - to</source>
        <translation>Od - do</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Štatistika</translation>
    </message>
    <message>
        <source>Average :</source>
        <translation>Priemer :</translation>
    </message>
    <message>
        <source>Median :</source>
        <translation>Medián :</translation>
    </message>
    <message>
        <source>StDev :</source>
        <translation>Sm. odch. :</translation>
    </message>
    <message>
        <source>Min :</source>
        <translation>Min :</translation>
    </message>
    <message>
        <source>Max :</source>
        <translation>Max :</translation>
    </message>
    <message>
        <source>Sum :</source>
        <translation>Súčet :</translation>
    </message>
    <message>
        <source>Area :</source>
        <translation>Plocha :</translation>
    </message>
    <message>
        <source>Samples :</source>
        <translation>Vzorky :</translation>
    </message>
    <message>
        <source>Rate :</source>
        <translation>Frekvencia :</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Samples per second</source>
        <translation>Vzoriek za sekundu</translation>
    </message>
</context>
<context>
    <name>TimingWizard</name>
    <message>
        <source>What do you want to messure?</source>
        <translation>Čo chcete merať?</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Rýchlosť</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Zrýchlenie</translation>
    </message>
    <message>
        <source>At one gate</source>
        <translation>Jedna optická brána</translation>
    </message>
    <message>
        <source>Between gates</source>
        <translation>Medzi optickými bránami</translation>
    </message>
    <message>
        <source>Pendulum (one gate)</source>
        <translation>Kyvadlo (jedna brána)</translation>
    </message>
    <message>
        <source>Colission (two gates)</source>
        <translation>Zrážka (dve brány)</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Vzdialenosť:</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Timing Wizard: Step 1 of 2 - Measurement</source>
        <translation>Sprievodca meraním času: krok 1 z 2 - Veličina</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Ďalej</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Dokončiť</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Vzdialenosť</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Šírka</translation>
    </message>
    <message>
        <source>Timing Wizard : Step 2 of 2 - Method</source>
        <translation>Sprievodca meraním času: krok 2 z 2 - Metóda</translation>
    </message>
    <message>
        <source>No suitable plot !</source>
        <translation>Žiadna vhodná krivka!</translation>
    </message>
</context>
<context>
    <name>TriggerDialog</name>
    <message>
        <source>Triggering</source>
        <translation>Spúšťanie</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Delay sampling for</source>
        <translation>Odložiť vzorkovanie o</translation>
    </message>
    <message>
        <source>Start sampling when</source>
        <translation>Spustiť vzorkovanie, keď</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žiadne</translation>
    </message>
    <message>
        <source>Above level</source>
        <translation>Nad úrovňou</translation>
    </message>
    <message>
        <source>Below level</source>
        <translation>Pod úrovňou</translation>
    </message>
    <message>
        <source>millisecond</source>
        <translation>milisekundy</translation>
    </message>
    <message>
        <source>second</source>
        <translation>sekundy</translation>
    </message>
</context>
<context>
    <name>VideoModule</name>
    <message>
        <source>the file does not exist</source>
        <translation>súbor neexistuje</translation>
    </message>
    <message>
        <source>the file is not a Sciventa4 video part</source>
        <translation>súbor nie je videomodul programu Sciventa4</translation>
    </message>
    <message>
        <source>The video part could not be loaded from %1: %2
Video windows, the camera and video recording are not available.</source>
        <translation>Videomodul sa nepodarilo načítať z %1: %2
Videookná, kamera a nahrávanie videa nie sú k dispozícii.</translation>
    </message>
    <message>
        <source>the file %1 beside it would be loaded in its place; remove that file</source>
        <translation>namiesto neho by sa načítal súbor %1 vedľa neho; odstráňte tento súbor</translation>
    </message>
</context>
<context>
    <name>XMLRPC</name>
    <message>
        <source>a series of the upload no longer exists</source>
        <translation>dátový rad odosielania už neexistuje</translation>
    </message>
    <message>
        <source>Cosmarion</source>
        <translation>Cosmarion</translation>
    </message>
    <message>
        <source>Unsupported rate</source>
        <translation>Nepodporovaná frekvencia</translation>
    </message>
    <message>
        <source>Unsupported sensor</source>
        <translation>Nepodporovaný senzor</translation>
    </message>
    <message>
        <source>An upload is running and another one is waiting. Please try again later.</source>
        <translation>Jedno odosielanie prebieha a ďalšie čaká. Skúste to neskôr.</translation>
    </message>
    <message>
        <source>There is no data series to upload.</source>
        <translation>Nie sú žiadne dátové rady na odoslanie.</translation>
    </message>
    <message>
        <source>The run has fewer data series than the set-up has channels.</source>
        <translation>Meranie má menej dátových radov, ako má nastavenie kanálov.</translation>
    </message>
    <message>
        <source>A data series of the upload no longer exists.</source>
        <translation>Dátový rad odosielania už neexistuje.</translation>
    </message>
    <message>
        <source>There is no experiment set-up to upload.</source>
        <translation>Nie je žiadne nastavenie experimentu na odoslanie.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>the service answered %1 with fault %2 (%3)</source>
        <translation>služba odpovedala na %1 chybou %2 (%3)</translation>
    </message>
    <message>
        <source>the sampling rate is not supported by the service</source>
        <translation>služba nepodporuje túto frekvenciu vzorkovania</translation>
    </message>
    <message>
        <source>a sensor is not supported by the service</source>
        <translation>služba nepodporuje jeden zo senzorov</translation>
    </message>
    <message>
        <source>the service&apos;s answer to StartExperiment is not a valid experiment id</source>
        <translation>odpoveď služby na StartExperiment nie je platný identifikátor experimentu</translation>
    </message>
    <message>
        <source>the service refused the readings (answer %1)</source>
        <translation>služba odmietla namerané hodnoty (odpoveď %1)</translation>
    </message>
    <message>
        <source>the answer is larger than %1 bytes</source>
        <translation>odpoveď je väčšia ako %1 bajtov</translation>
    </message>
    <message>
        <source>no answer within %1 s</source>
        <translation>žiadna odpoveď do %1 s</translation>
    </message>
    <message>
        <source>the service answered with HTTP status %1</source>
        <translation>služba odpovedala stavovým kódom HTTP %1</translation>
    </message>
    <message>
        <source>the service&apos;s answer has no HTTP status</source>
        <translation>odpoveď služby neobsahuje stavový kód HTTP</translation>
    </message>
    <message>
        <source>the service&apos;s answer is not valid XML-RPC (%1)</source>
        <translation>odpoveď služby nie je platné XML-RPC (%1)</translation>
    </message>
    <message numerus="yes">
        <source>At most %n data series can be uploaded at once.</source>
        <translation>
            <numerusform>Naraz možno odoslať najviac %n dátový rad.</numerusform>
            <numerusform>Naraz možno odoslať najviac %n dátové rady.</numerusform>
            <numerusform>Naraz možno odoslať najviac %n dátových radov.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The upload to Cosmarion was stopped. %n samples were not sent.</source>
        <translation>
            <numerusform>Odosielanie do Cosmarion bolo zastavené. %n vzorka nebola odoslaná.</numerusform>
            <numerusform>Odosielanie do Cosmarion bolo zastavené. %n vzorky neboli odoslané.</numerusform>
            <numerusform>Odosielanie do Cosmarion bolo zastavené. %n vzoriek nebolo odoslaných.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The upload to Cosmarion failed: %1. %n samples were not sent.</source>
        <translation>
            <numerusform>Odosielanie do Cosmarion zlyhalo: %1. %n vzorka nebola odoslaná.</numerusform>
            <numerusform>Odosielanie do Cosmarion zlyhalo: %1. %n vzorky neboli odoslané.</numerusform>
            <numerusform>Odosielanie do Cosmarion zlyhalo: %1. %n vzoriek nebolo odoslaných.</numerusform>
        </translation>
    </message>
    <message>
        <source>the service&apos;s answer to the login is not valid</source>
        <translation>odpoveď služby na prihlásenie nie je platná</translation>
    </message>
    <message numerus="yes">
        <source>The upload to Cosmarion was stopped. %n samples were not sent so far; the count for the whole run follows when the run ends.</source>
        <translation>
            <numerusform>Odosielanie do Cosmarion bolo zastavené. Zatiaľ %n vzorka nebola odoslaná; počet za celé meranie bude oznámený, keď meranie skončí.</numerusform>
            <numerusform>Odosielanie do Cosmarion bolo zastavené. Zatiaľ %n vzorky neboli odoslané; počet za celé meranie bude oznámený, keď meranie skončí.</numerusform>
            <numerusform>Odosielanie do Cosmarion bolo zastavené. Zatiaľ %n vzoriek nebolo odoslaných; počet za celé meranie bude oznámený, keď meranie skončí.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The upload to Cosmarion failed: %1. %n samples were not sent so far; the count for the whole run follows when the run ends.</source>
        <translation>
            <numerusform>Odosielanie do Cosmarion zlyhalo: %1. Zatiaľ %n vzorka nebola odoslaná; počet za celé meranie bude oznámený, keď meranie skončí.</numerusform>
            <numerusform>Odosielanie do Cosmarion zlyhalo: %1. Zatiaľ %n vzorky neboli odoslané; počet za celé meranie bude oznámený, keď meranie skončí.</numerusform>
            <numerusform>Odosielanie do Cosmarion zlyhalo: %1. Zatiaľ %n vzoriek nebolo odoslaných; počet za celé meranie bude oznámený, keď meranie skončí.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The run has ended: %n of its samples did not reach Cosmarion.</source>
        <translation>
            <numerusform>Meranie skončilo: %n jeho vzorka nedorazila do Cosmarion.</numerusform>
            <numerusform>Meranie skončilo: %n jeho vzorky nedorazili do Cosmarion.</numerusform>
            <numerusform>Meranie skončilo: %n jeho vzoriek nedorazilo do Cosmarion.</numerusform>
        </translation>
    </message>
    <message>
        <source>The server&apos;s certificate has expired</source>
        <translation>Platnosť certifikátu servera vypršala</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not valid yet</source>
        <translation>Certifikát servera ešte nie je platný</translation>
    </message>
    <message>
        <source>The server&apos;s certificate does not belong to %1</source>
        <translation>Certifikát servera nepatrí k %1</translation>
    </message>
    <message>
        <source>The server&apos;s certificate has been revoked</source>
        <translation>Certifikát servera bol odvolaný</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted</source>
        <translation>Certifikát servera nie je dôveryhodný</translation>
    </message>
    <message>
        <source>The server&apos;s certificate was refused (%1)</source>
        <translation>Certifikát servera bol odmietnutý (%1)</translation>
    </message>
    <message>
        <source>The server closed the connection before it answered</source>
        <translation>Server ukončil spojenie skôr, ako odpovedal</translation>
    </message>
    <message>
        <source>The server %1 refused the connection</source>
        <translation>Server %1 odmietol spojenie</translation>
    </message>
    <message>
        <source>The server %1 was not found</source>
        <translation>Server %1 sa nenašiel</translation>
    </message>
    <message>
        <source>The connection to the server timed out</source>
        <translation>Časový limit spojenia so serverom vypršal</translation>
    </message>
    <message>
        <source>No secure connection to the server could be made</source>
        <translation>Zabezpečené spojenie so serverom sa nepodarilo nadviazať</translation>
    </message>
    <message>
        <source>The network is not available</source>
        <translation>Sieť nie je k dispozícii</translation>
    </message>
    <message>
        <source>Network error (%1)</source>
        <translation>Chyba siete (%1)</translation>
    </message>
    <message numerus="yes">
        <source>The service may have received the last %n of them: the call that carried them failed after it was sent.</source>
        <translation>
            <numerusform>Služba možno dostala posledný %n z nich: volanie, ktoré ho nieslo, zlyhalo až po odoslaní.</numerusform>
            <numerusform>Služba možno dostala posledné %n z nich: volanie, ktoré ich nieslo, zlyhalo až po odoslaní.</numerusform>
            <numerusform>Služba možno dostala posledných %n z nich: volanie, ktoré ich nieslo, zlyhalo až po odoslaní.</numerusform>
        </translation>
    </message>
    <message>
        <source>the service has moved (HTTP status %1); the call was not sent to its new address</source>
        <translation>služba sa presťahovala (stavový kód HTTP %1); volanie nebolo odoslané na jej novú adresu</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About</source>
        <translation>O aplikácii</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Firmware Version: </source>
        <translation>Verzia firmvéru: </translation>
    </message>
    <message>
        <source>Boot-Loader Version: </source>
        <translation>Verzia zavádzača: </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Vantorq Education. All rights reserved.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Vantorq Education. Všetky práva vyhradené.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>cnoteswindow</name>
    <message>
        <source>Notes</source>
        <translation>Poznámky</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
</context>
</TS>
