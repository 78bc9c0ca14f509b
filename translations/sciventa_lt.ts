<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT">
<context>
    <name>AverageDialog</name>
    <message>
        <source>Averaging</source>
        <translation>Vidurkinimas</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Pavadinimas:</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>Minimalus</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Mažas</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Vidutinis</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Didelis</translation>
    </message>
    <message>
        <source>Points per side:</source>
        <translation>Taškų kiekvienoje pusėje:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Vidurkis</translation>
    </message>
    <message>
        <source>Custom  (%1 - %2)</source>
        <translation>Pasirinktinis  (%1 - %2)</translation>
    </message>
</context>
<context>
    <name>BusyDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
</context>
<context>
    <name>CAddAnnotationDialog</name>
    <message>
        <source>Annotation</source>
        <translation>Užrašas</translation>
    </message>
    <message>
        <source>Annotation Text</source>
        <translation>Užrašo tekstas</translation>
    </message>
</context>
<context>
    <name>CCalculator</name>
    <message>
        <source>Calculator</source>
        <translation>Skaičiuotuvas</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Laipsniai</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radianai</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Nežinoma klaida</translation>
    </message>
    <message>
        <source>Invalid opperand</source>
        <translation>Netinkamas operandas</translation>
    </message>
    <message>
        <source>Unknown Operator</source>
        <translation>Nežinomas operatorius</translation>
    </message>
    <message>
        <source>Unknown Function</source>
        <translation>Nežinoma funkcija</translation>
    </message>
    <message>
        <source>Missing Bracket</source>
        <translation>Trūksta skliausto</translation>
    </message>
    <message>
        <source>Unclosed Bracket</source>
        <translation>Neuždarytas skliaustas</translation>
    </message>
    <message>
        <source>Missing Operand</source>
        <translation>Trūksta operando</translation>
    </message>
    <message>
        <source>Missing Opperand</source>
        <translation>Trūksta operando</translation>
    </message>
    <message>
        <source>Missing Operation</source>
        <translation>Trūksta operacijos</translation>
    </message>
    <message>
        <source>Function Missing Operand</source>
        <translation>Funkcijai trūksta operando</translation>
    </message>
    <message>
        <source>Function Missing Bracket</source>
        <translation>Funkcijai trūksta skliausto</translation>
    </message>
    <message>
        <source>Factorial Invalid Operand</source>
        <translation>Faktorialas: netinkamas operandas</translation>
    </message>
    <message>
        <source>SQRT Invalid Operand</source>
        <translation>SQRT: netinkamas operandas</translation>
    </message>
    <message>
        <source>LN Invalid Operand</source>
        <translation>LN: netinkamas operandas</translation>
    </message>
    <message>
        <source>LOG Invalid Operand</source>
        <translation>LOG: netinkamas operandas</translation>
    </message>
    <message>
        <source>INVERSE Invalid Operand</source>
        <translation>Atvirkštinė reikšmė: netinkamas operandas</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Perpildymas</translation>
    </message>
    <message>
        <source>NaN</source>
        <translation>NaN</translation>
    </message>
    <message>
        <source>Expression too long</source>
        <translation>Reiškinys per ilgas</translation>
    </message>
    <message>
        <source>back</source>
        <translation>atgal</translation>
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
        <translation>Laikas</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Greitis</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Pagreitis</translation>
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
        <translation>Šiame projekte nebeliko laisvų matavimų ar sekų numerių, todėl į jį nieko naujo pridėti negalima. Įrašykite jį ir pradėkite naują projektą.</translation>
    </message>
</context>
<context>
    <name>CDeviceDetectionManager</name>
    <message>
        <source>The logger was disconnected. The experiment was stopped and the data received so far is kept.</source>
        <translation>Kaupiklis atjungtas. Eksperimentas sustabdytas, iki šiol gauti duomenys išsaugoti.</translation>
    </message>
    <message>
        <source>Connecting...               </source>
        <comment>FW update</comment>
        <translation>Jungiamasi...               </translation>
    </message>
    <message>
        <source>Connected                   </source>
        <comment>FW update</comment>
        <translation>Prisijungta                 </translation>
    </message>
    <message>
        <source>Starting update             </source>
        <comment>FW update</comment>
        <translation>Pradedamas naujinimas       </translation>
    </message>
    <message>
        <source>Trying to connect...        </source>
        <comment>FW update</comment>
        <translation>Bandoma prisijungti...      </translation>
    </message>
    <message>
        <source>Logger is disconnected. Please make sure that it is in range and turned on. The experiment data is stored in the Logger memory and you can later use Download to retrieve the data.</source>
        <translation>Kaupiklis atjungtas. Įsitikinkite, kad jis yra ryšio zonoje ir įjungtas. Eksperimento duomenys saugomi kaupiklio atmintyje, vėliau juos galėsite gauti komanda „Atsisiųsti“.</translation>
    </message>
    <message>
        <source>Firmware update.</source>
        <translation>Mikroprogramos naujinimas.</translation>
    </message>
    <message>
        <source>There was a problem with the upgrade. Reset by pressing the power button until the LED turns red. Then release and try upgrading again.</source>
        <translation>Naujinant kilo problema. Atkurkite įrenginį laikydami nuspaudę maitinimo mygtuką, kol šviesos diodas taps raudonas. Tada atleiskite mygtuką ir bandykite naujinti dar kartą.</translation>
    </message>
    <message>
        <source>Update successful.</source>
        <comment>FW update</comment>
        <translation>Naujinimas sėkmingas.</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Mikroprogramos naujinimas</translation>
    </message>
    <message>
        <source>Update successful.</source>
        <translation>Naujinimas sėkmingas.</translation>
    </message>
</context>
<context>
    <name>CExperimentModeDialog</name>
    <message>
        <source>Measurement</source>
        <translation>Dydis</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Laikas</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Greitis</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Pagreitis</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metodas</translation>
    </message>
    <message>
        <source>At one gate</source>
        <translation>Prie vienų vartų</translation>
    </message>
    <message>
        <source>Between gates</source>
        <translation>Tarp vartų</translation>
    </message>
    <message>
        <source>Pendulum (one gate)</source>
        <translation>Švytuoklė (vieni vartai)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Atstumas</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Plotis</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Paramter cannot be negative.</source>
        <translation>Parametras negali būti neigiamas.</translation>
    </message>
    <message>
        <source>The length must be above 0.</source>
        <translation>Ilgis turi būti didesnis už 0.</translation>
    </message>
    <message>
        <source>Sampling Mode</source>
        <translation>Duomenų rinkimo režimas</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Atlikta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Auto Sampling</source>
        <translation>Automatinis duomenų rinkimas</translation>
    </message>
    <message>
        <source>Event Based Time Measuring</source>
        <translation>Laiko matavimas pagal įvykius</translation>
    </message>
</context>
<context>
    <name>CFullSetupWindow</name>
    <message>
        <source>Full Setup</source>
        <translation>Visa sąranka</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Prievadas</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Pavadinimas</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Diapazonas</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Piktograma</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Dydžiai</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Spalva</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Grafikas</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skalė</translation>
    </message>
    <message>
        <source>Current Reading</source>
        <translation>Dabartinė reikšmė</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Paleidimas</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibruoti</translation>
    </message>
    <message>
        <source>&lt;&lt; Minimal Setup</source>
        <translation>&lt;&lt; Minimali sąranka</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Rankinis</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Ėminys</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Laikas</translation>
    </message>
    <message>
        <source> Auto Detection</source>
        <translation> Automatinis aptikimas</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Jutikliai</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Dažnis</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Ėminiai</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Trukmė</translation>
    </message>
    <message>
        <source>Sampling</source>
        <translation>Duomenų rinkimas</translation>
    </message>
    <message>
        <source>X Axis</source>
        <translation>X ašis</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n diena</numerusform>
            <numerusform>%n dienos</numerusform>
            <numerusform>%n dienų</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n valanda</numerusform>
            <numerusform>%n valandos</numerusform>
            <numerusform>%n valandų</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minutė</numerusform>
            <numerusform>%n minutės</numerusform>
            <numerusform>%n minučių</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekundė</numerusform>
            <numerusform>%n sekundės</numerusform>
            <numerusform>%n sekundžių</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <comment>fractional count</comment>
        <translation>%1 sekundės</translation>
    </message>
</context>
<context>
    <name>CFunctions</name>
    <message>
        <source>Too few samples.</source>
        <translation>Per mažai ėminių.</translation>
    </message>
    <message>
        <source>Invalid values.</source>
        <translation>Netinkamos reikšmės.</translation>
    </message>
    <message>
        <source>ArcCos defined between [-1 , 1]</source>
        <translation>ArcCos apibrėžtas intervale [-1 , 1]</translation>
    </message>
    <message>
        <source>ArcSin defined between [-1 , 1]</source>
        <translation>ArcSin apibrėžtas intervale [-1 , 1]</translation>
    </message>
    <message>
        <source>Out of range.</source>
        <translation>Už diapazono ribų.</translation>
    </message>
    <message>
        <source>Invalid values</source>
        <translation>Netinkamos reikšmės</translation>
    </message>
    <message>
        <source>Blood Pressure</source>
        <translation>Kraujospūdis</translation>
    </message>
    <message>
        <source>Improper blood pressure measurement.</source>
        <translation>Netinkamas kraujospūdžio matavimas.</translation>
    </message>
    <message>
        <source>mmHg</source>
        <translation>mmHg</translation>
    </message>
    <message>
        <source>Systolic Pressure</source>
        <translation>Sistolinis kraujospūdis</translation>
    </message>
    <message>
        <source>Diastolic Pressure</source>
        <translation>Diastolinis kraujospūdis</translation>
    </message>
    <message>
        <source>MAP (Mean Arterial Pressure)</source>
        <translation>VAS (vidutinis arterinis kraujospūdis)</translation>
    </message>
    <message>
        <source>Pulse:</source>
        <translation>Pulsas:</translation>
    </message>
    <message>
        <source>bpm</source>
        <translation>k./min</translation>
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
        <translation>Tiesinė</translation>
    </message>
    <message>
        <source>Exponential curve fit defined between (0 , Inf) </source>
        <translation>Eksponentinis aproksimavimas apibrėžtas intervale (0 , Inf) </translation>
    </message>
    <message>
        <source>Values must be greater than 0</source>
        <translation>Reikšmės turi būti didesnės už 0</translation>
    </message>
    <message>
        <source>Exponential-Curve</source>
        <translation>Eksponentinė-kreivė</translation>
    </message>
    <message>
        <source>The data must be greater and not equal to zero</source>
        <translation>Duomenys turi būti didesni už nulį ir nelygūs nuliui</translation>
    </message>
    <message>
        <source>Power Curve</source>
        <translation>Laipsninė kreivė</translation>
    </message>
    <message>
        <source>Power-Curve(%1)</source>
        <translation>Laipsninė-kreivė(%1)</translation>
    </message>
    <message>
        <source>Polynomial-Curve(%1)(%2)</source>
        <translation>Daugianario-kreivė(%1)(%2)</translation>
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
        <translation>Integralas</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Dažnis</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>for</source>
        <translation>–</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Vid.</translation>
    </message>
    <message>
        <source>Please verify data displayed matches selected measurement and/or method</source>
        <translation>Patikrinkite, ar rodomi duomenys atitinka pasirinktą dydį ir (arba) metodą</translation>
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
        <translation>Grafiko savybės</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Kreivė</translation>
    </message>
    <message>
        <source>Auto scale</source>
        <translation>Automatinis mastelis</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Spalva</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Vienetas</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nėra</translation>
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
        <translation>Įveskite kiekvienos ribos skaičių; minimumas turi būti mažesnis už maksimumą.</translation>
    </message>
</context>
<context>
    <name>CGraphWindow</name>
    <message>
        <source>Graph</source>
        <translation>Grafikas</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Ėminiai</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Laikas</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Didinti</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Slinkti</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>Automatinis mastelis</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Žymeklis</translation>
    </message>
    <message>
        <source>Second Cursor</source>
        <translation>Antras žymeklis</translation>
    </message>
    <message>
        <source>Add Annotation</source>
        <translation>Pridėti užrašą</translation>
    </message>
    <message>
        <source>Move Annotation</source>
        <translation>Perkelti užrašą</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Savybės</translation>
    </message>
    <message>
        <source>Copy Graph</source>
        <translation>Kopijuoti grafiką</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuoti</translation>
    </message>
    <message>
        <source>Predict</source>
        <translation>Prognozuoti</translation>
    </message>
    <message>
        <source>Add Prediction</source>
        <translation>Pridėti prognozę</translation>
    </message>
    <message>
        <source>Erase Prediction</source>
        <translation>Ištrinti prognozę</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Spausdinti</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this annotation?</source>
        <translation>Ar tikrai norite pašalinti šį užrašą?</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source> Slope = </source>
        <translation> Nuolydis = </translation>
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
        <translation>Plotas = </translation>
    </message>
    <message>
        <source>Saving file failed.</source>
        <translation>Nepavyko įrašyti failo.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this plot?</source>
        <translation>Ar tikrai norite pašalinti šią kreivę?</translation>
    </message>
</context>
<context>
    <name>CHistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Istorija</translation>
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
        <translation>Bandoma prisijungti...</translation>
    </message>
    <message>
        <source>The logger is not answering. The experiment was stopped and the data received so far is kept. Make sure the logger is turned on and connected, then start again or reconnect it.</source>
        <translation>Kaupiklis neatsako. Eksperimentas sustabdytas, iki šiol gauti duomenys išsaugoti. Įsitikinkite, kad kaupiklis įjungtas ir prijungtas, tada pradėkite iš naujo arba prijunkite jį iš naujo.</translation>
    </message>
</context>
<context>
    <name>CMetersWindow</name>
    <message>
        <source>Meters</source>
        <translation>Matuokliai</translation>
    </message>
</context>
<context>
    <name>CMinimalSetupWindow</name>
    <message>
        <source>&amp;Rate</source>
        <translation>&amp;Dažnis</translation>
    </message>
    <message>
        <source>&amp;Duration</source>
        <translation>&amp;Trukmė</translation>
    </message>
    <message>
        <source>Full Setup &gt;&gt;</source>
        <translation>Visa sąranka &gt;&gt;</translation>
    </message>
    <message>
        <source>Current Setup Summary</source>
        <translation>Dabartinė sąranka</translation>
    </message>
    <message>
        <source>Sampling rate:</source>
        <translation>Ėminių dažnis:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Trukmė:</translation>
    </message>
</context>
<context>
    <name>CProjectLoader</name>
    <message>
        <source>Sorry, Sciventa4 cannot open this file. Try upgrading to a more recent version of Sciventa4. If that doesn&apos;t help you can contact support at %1</source>
        <translation>Deja, Sciventa4 negali atidaryti šio failo. Pabandykite atnaujinti Sciventa4 į naujesnę versiją. Jei tai nepadės, kreipkitės į pagalbos tarnybą: %1</translation>
    </message>
    <message>
        <source>Sorry, this file is not supported by your version of Sciventa4.</source>
        <translation>Deja, jūsų Sciventa4 versija šio failo nepalaiko.</translation>
    </message>
    <message>
        <source> Try upgrading to the most recent version of Sciventa4 and try again</source>
        <translation> Atnaujinkite Sciventa4 į naujausią versiją ir bandykite dar kartą</translation>
    </message>
    <message>
        <source>The file cannot be read. You may not have permission to open it.</source>
        <translation>Failo nepavyksta perskaityti. Galbūt neturite teisės jo atidaryti.</translation>
    </message>
    <message>
        <source>It is not a Sciventa4 project file.</source>
        <translation>Tai ne Sciventa4 projekto failas.</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends in the middle of its data. It may not have been copied whole.</source>
        <translation>Failas nepilnas: jis baigiasi duomenų viduryje. Galbūt jis buvo nukopijuotas ne visas.</translation>
    </message>
    <message>
        <source>The file is damaged: part of it is not project data.</source>
        <translation>Failas sugadintas: dalis jo nėra projekto duomenys.</translation>
    </message>
    <message>
        <source>Sciventa4 cannot open the file %1.</source>
        <translation>Sciventa4 negali atidaryti failo %1.</translation>
    </message>
    <message>
        <source>If you need help, you can contact support at %1</source>
        <translation>Jei reikia pagalbos, kreipkitės į pagalbos tarnybą adresu %1</translation>
    </message>
    <message>
        <source>Sorry, Sciventa4 cannot open this file: it is far larger, or holds far more runs or data series, than any Ostra file. It may be damaged.</source>
        <translation>Deja, Sciventa4 negali atidaryti šio failo: jis daug didesnis už bet kurį Ostra failą arba turi daug daugiau matavimų ar duomenų sekų. Galbūt jis sugadintas.</translation>
    </message>
    <message>
        <source>Parts of this project were made by a newer version of Sciventa4 and were not read. The file is left as it is: saving asks for a new name.</source>
        <translation>Kai kurios šio projekto dalys sukurtos naujesne Sciventa4 versija ir nebuvo perskaitytos. Failas paliktas nepakeistas: įrašant bus paprašyta naujo pavadinimo.</translation>
    </message>
    <message>
        <source>It was made by a newer version of Sciventa4, or it is damaged.</source>
        <translation>Jis sukurtas naujesne Sciventa4 versija arba yra sugadintas.</translation>
    </message>
    <message>
        <source>It is not a file but a pipe, a device or a folder.</source>
        <translation>Tai ne failas, o kanalas, įrenginys arba aplankas.</translation>
    </message>
    <message>
        <source>The end of the file is damaged and was not read; what came before it is shown. The file is left as it is: saving asks for a new name.</source>
        <translation>Failo pabaiga sugadinta ir nebuvo perskaityta; rodoma tai, kas buvo prieš ją. Failas paliktas nepakeistas: įrašant bus paprašyta naujo pavadinimo.</translation>
    </message>
    <message>
        <source>The file ends early, in the middle of its data. What it held up to there is shown: runs read: %1, data series read: %2. Saving asks for a new name.</source>
        <translation>Failas baigiasi per anksti, duomenų viduryje. Rodoma tai, ką jis turėjo iki tos vietos: perskaityta matavimų: %1, duomenų sekų: %2. Įrašant bus paprašyta naujo pavadinimo.</translation>
    </message>
    <message>
        <source>Sciventa4 cannot open the file %1: it is not an Ostra file.</source>
        <translation>Sciventa4 negali atidaryti failo %1: tai ne Ostra failas.</translation>
    </message>
</context>
<context>
    <name>CProjectWorkspace</name>
    <message>
        <source>Opening the project...</source>
        <translation>Atidaromas projektas...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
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
            <numerusform>Ryšio linijoje prarastas %n ėminys.</numerusform>
            <numerusform>Ryšio linijoje prarasti %n ėminiai.</numerusform>
            <numerusform>Ryšio linijoje prarasta %n ėminių.</numerusform>
        </translation>
    </message>
    <message>
        <source>The logger restarted. The experiment was stopped and the data received so far is kept.</source>
        <translation>Kaupiklis pasileido iš naujo. Eksperimentas sustabdytas, iki šiol gauti duomenys išsaugoti.</translation>
    </message>
</context>
<context>
    <name>CSafeFileWriter</name>
    <message>
        <source>The disk is full.</source>
        <translation>Diskas pilnas.</translation>
    </message>
    <message>
        <source>The file or its folder cannot be written to (no permission, or a read-only disk).</source>
        <translation>Į failą ar jo aplanką negalima rašyti (nėra teisių arba diskas tik skaitomas).</translation>
    </message>
    <message>
        <source>The disk reported an error: %1</source>
        <translation>Diskas pranešė apie klaidą: %1</translation>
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
        <translation>0 - 0.0785 * Skersmuo²</translation>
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
        <translation>0 - 1023 * Lašo tūris</translation>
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
        <translation>0 - 200 k./min</translation>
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
        <translation>0.0000068 * Dažnis²</translation>
    </message>
    <message>
        <source>0.000014 * Rate</source>
        <comment>Sensors List</comment>
        <translation>0.000014 * Dažnis</translation>
    </message>
    <message>
        <source>0.000019 * Diameter²</source>
        <comment>Sensors List</comment>
        <translation>0.000019 * Skersmuo²</translation>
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
        <translation>0.000275 * Dažnis²</translation>
    </message>
    <message>
        <source>0.0003 * Rate²|0.0005 * Rate²</source>
        <comment>Sensors List</comment>
        <translation>0.0003 * Dažnis²|0.0005 * Dažnis²</translation>
    </message>
    <message>
        <source>0.00049V</source>
        <comment>Sensors List</comment>
        <translation>0.00049V</translation>
    </message>
    <message>
        <source>0.000505 * Rate</source>
        <comment>Sensors List</comment>
        <translation>0.000505 * Dažnis</translation>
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
        <translation>0.00098 gauso</translation>
    </message>
    <message>
        <source>0.0011 * Rate</source>
        <comment>Sensors List</comment>
        <translation>0.0011 * Dažnis</translation>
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
        <translation>0.005 * Dažnis|0.001 * Dažnis</translation>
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
        <translation>0.049 k./min</translation>
    </message>
    <message>
        <source>0.049gauss</source>
        <comment>Sensors List</comment>
        <translation>0.049 gauso</translation>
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
        <translation>0.98 gauso</translation>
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
        <translation>Pagreitis (įeinant)</translation>
    </message>
    <message>
        <source>Acceleration (Outgoing)</source>
        <comment>Sensors List</comment>
        <translation>Pagreitis (išeinant)</translation>
    </message>
    <message>
        <source>Acceleration X</source>
        <comment>Sensors List</comment>
        <translation>Pagreitis X</translation>
    </message>
    <message>
        <source>Acceleration Y</source>
        <comment>Sensors List</comment>
        <translation>Pagreitis Y</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <comment>Sensors List</comment>
        <translation>Pagreitis</translation>
    </message>
    <message>
        <source>Angle</source>
        <comment>Sensors List</comment>
        <translation>Kampas</translation>
    </message>
    <message>
        <source>Angular acceleration</source>
        <comment>Sensors List</comment>
        <translation>Kampinis pagreitis</translation>
    </message>
    <message>
        <source>Angular velocity</source>
        <comment>Sensors List</comment>
        <translation>Kampinis greitis</translation>
    </message>
    <message>
        <source>Blood Pressure</source>
        <comment>Sensors List</comment>
        <translation>Kraujospūdis</translation>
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
        <translation>Krūvis</translation>
    </message>
    <message>
        <source>Charge ±0.025</source>
        <comment>Sensors List</comment>
        <translation>Krūvis ±0.025</translation>
    </message>
    <message>
        <source>Charge ±0.25</source>
        <comment>Sensors List</comment>
        <translation>Krūvis ±0.25</translation>
    </message>
    <message>
        <source>Colorimeter</source>
        <comment>Sensors List</comment>
        <translation>Kolorimetras</translation>
    </message>
    <message>
        <source>Conductivity</source>
        <comment>Sensors List</comment>
        <translation>Laidumas</translation>
    </message>
    <message>
        <source>Cuff Pressure</source>
        <comment>Sensors List</comment>
        <translation>Manžetės slėgis</translation>
    </message>
    <message>
        <source>Current</source>
        <comment>Sensors List</comment>
        <translation>Srovė</translation>
    </message>
    <message>
        <source>Distance</source>
        <comment>Sensors List</comment>
        <translation>Atstumas</translation>
    </message>
    <message>
        <source>Drop Counter</source>
        <comment>Sensors List</comment>
        <translation>Lašų skaitiklis</translation>
    </message>
    <message>
        <source>Drop Volume</source>
        <comment>Sensors List</comment>
        <translation>Lašo tūris</translation>
    </message>
    <message>
        <source>Dual Axis Magnetic</source>
        <comment>Sensors List</comment>
        <translation>Dviašis magnetinis</translation>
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
        <translation>Tuščias</translation>
    </message>
    <message>
        <source>Flow</source>
        <comment>Sensors List</comment>
        <translation>Srautas</translation>
    </message>
    <message>
        <source>Force</source>
        <comment>Sensors List</comment>
        <translation>Jėga</translation>
    </message>
    <message>
        <source>Force, Pull - positive</source>
        <comment>Sensors List</comment>
        <translation>Jėga, traukimas - teigiama</translation>
    </message>
    <message>
        <source>Force, Push - positive</source>
        <comment>Sensors List</comment>
        <translation>Jėga, stūmimas - teigiama</translation>
    </message>
    <message>
        <source>GM counter</source>
        <comment>Sensors List</comment>
        <translation>Geigerio skaitiklis</translation>
    </message>
    <message>
        <source>Heart rate (Exercise)</source>
        <comment>Sensors List</comment>
        <translation>Pulsas (fizinis krūvis)</translation>
    </message>
    <message>
        <source>Heart rate</source>
        <comment>Sensors List</comment>
        <translation>Pulsas</translation>
    </message>
    <message>
        <source>Humidity 2%</source>
        <comment>Sensors List</comment>
        <translation>Drėgmė 2%</translation>
    </message>
    <message>
        <source>Humidity 5%</source>
        <comment>Sensors List</comment>
        <translation>Drėgmė 5%</translation>
    </message>
    <message>
        <source>Humidity</source>
        <comment>Sensors List</comment>
        <translation>Drėgmė</translation>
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
        <translation>Šviesa</translation>
    </message>
    <message>
        <source>Light-150K</source>
        <comment>Sensors List</comment>
        <translation>Šviesa-150K</translation>
    </message>
    <message>
        <source>Light-600</source>
        <comment>Sensors List</comment>
        <translation>Šviesa-600</translation>
    </message>
    <message>
        <source>Light-6000</source>
        <comment>Sensors List</comment>
        <translation>Šviesa-6000</translation>
    </message>
    <message>
        <source>Magnetic field</source>
        <comment>Sensors List</comment>
        <translation>Magnetinis laukas</translation>
    </message>
    <message>
        <source>Magnetic</source>
        <comment>Sensors List</comment>
        <translation>Magnetinis</translation>
    </message>
    <message>
        <source>Microphone</source>
        <comment>Sensors List</comment>
        <translation>Mikrofonas</translation>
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
        <translation>Įprastas</translation>
    </message>
    <message>
        <source>Oxygen DO2</source>
        <comment>Sensors List</comment>
        <translation>Deguonis DO2</translation>
    </message>
    <message>
        <source>Oxygen O2</source>
        <comment>Sensors List</comment>
        <translation>Deguonis O2</translation>
    </message>
    <message>
        <source>Oxygen</source>
        <comment>Sensors List</comment>
        <translation>Deguonis</translation>
    </message>
    <message>
        <source>Pa</source>
        <comment>Sensors List</comment>
        <translation>Pa</translation>
    </message>
    <message>
        <source>PhotoGate</source>
        <comment>Sensors List</comment>
        <translation>Fotovartai</translation>
    </message>
    <message>
        <source>Pressure</source>
        <comment>Sensors List</comment>
        <translation>Slėgis</translation>
    </message>
    <message>
        <source>Rotary motion</source>
        <comment>Sensors List</comment>
        <translation>Sukamasis judesys</translation>
    </message>
    <message>
        <source>S</source>
        <comment>Sensors List</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>Sensitive</source>
        <comment>Microphone</comment>
        <translation>Jautrus</translation>
    </message>
    <message>
        <source>Smart pulley</source>
        <comment>Sensors List</comment>
        <translation>Skridinys su jutikliu</translation>
    </message>
    <message>
        <source>Soil moisture</source>
        <comment>Sensors List</comment>
        <translation>Dirvožemio drėgmė</translation>
    </message>
    <message>
        <source>Sound 45-80db</source>
        <comment>Sensors List</comment>
        <translation>Garsas 45-80dB</translation>
    </message>
    <message>
        <source>Sound 65-110db</source>
        <comment>Sensors List</comment>
        <translation>Garsas 65-110dB</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>Sensors List</comment>
        <translation>Garsas</translation>
    </message>
    <message>
        <source>Spirometer</source>
        <comment>Sensors List</comment>
        <translation>Spirometras</translation>
    </message>
    <message>
        <source>Surface Temperature</source>
        <comment>Sensors List</comment>
        <translation>Paviršiaus temperatūra</translation>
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
        <translation>Temperatūra</translation>
    </message>
    <message>
        <source>Turbidity</source>
        <comment>Sensors List</comment>
        <translation>Drumstumas</translation>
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
        <translation>Greitis (įeinant)</translation>
    </message>
    <message>
        <source>Velocity (Outgoing)</source>
        <comment>Sensors List</comment>
        <translation>Greitis (išeinant)</translation>
    </message>
    <message>
        <source>Velocity</source>
        <comment>Sensors List</comment>
        <translation>Greitis</translation>
    </message>
    <message>
        <source>Voltage</source>
        <comment>Sensors List</comment>
        <translation>Įtampa</translation>
    </message>
    <message>
        <source>Voltage ±30V</source>
        <comment>Sensors List</comment>
        <translation>Įtampa ±30V</translation>
    </message>
    <message>
        <source>Volume</source>
        <comment>Sensors List</comment>
        <translation>Tūris</translation>
    </message>
    <message>
        <source>W/m²</source>
        <comment>Sensors List</comment>
        <translation>W/m²</translation>
    </message>
    <message>
        <source>Wind direction</source>
        <comment>Sensors List</comment>
        <translation>Vėjo kryptis</translation>
    </message>
    <message>
        <source>Wind speed</source>
        <comment>Sensors List</comment>
        <translation>Vėjo greitis</translation>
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
        <translation>k./min</translation>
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
        <translation>gausas</translation>
    </message>
    <message>
        <source>infinite</source>
        <comment>Sensors List</comment>
        <translation>neribotas</translation>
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
        <translation>±100 gausų</translation>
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
        <translation>±2000 gausų</translation>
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
        <translation>±2 gausai</translation>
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
        <translation>Forma</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Trigger Sensor</source>
        <translation>Paleidimo jutiklis</translation>
    </message>
    <message>
        <source>Zero Set</source>
        <translation>Nulis nustatytas</translation>
    </message>
</context>
<context>
    <name>CSetupSummaryRow</name>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>Prievado numeris</translation>
    </message>
    <message>
        <source>Sensor Port</source>
        <translation>Jutiklio prievadas</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Sukalibruota</translation>
    </message>
</context>
<context>
    <name>CSetupWindow</name>
    <message>
        <source>Every hour</source>
        <translation>Kas valandą</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>Kas 30 minučių</translation>
    </message>
    <message>
        <source>Every 10 minutes</source>
        <translation>Kas 10 minučių</translation>
    </message>
    <message>
        <source>Every minute</source>
        <translation>Kas minutę</translation>
    </message>
    <message>
        <source>Every 10 seconds</source>
        <translation>Kas 10 sekundžių</translation>
    </message>
    <message>
        <source>Every second</source>
        <translation>Kas sekundę</translation>
    </message>
    <message>
        <source>10 samples per second</source>
        <translation>10 ėminių per sekundę</translation>
    </message>
    <message>
        <source>25 samples per second</source>
        <translation>25 ėminiai per sekundę</translation>
    </message>
    <message>
        <source>50 samples per second</source>
        <translation>50 ėminių per sekundę</translation>
    </message>
    <message>
        <source>100 samples per second</source>
        <translation>100 ėminių per sekundę</translation>
    </message>
    <message>
        <source>500 samples per second</source>
        <translation>500 ėminių per sekundę</translation>
    </message>
    <message>
        <source>1000 samples per second</source>
        <translation>1000 ėminių per sekundę</translation>
    </message>
    <message>
        <source>10000 samples per second</source>
        <translation>10000 ėminių per sekundę</translation>
    </message>
    <message>
        <source>100000 samples per second</source>
        <translation>100000 ėminių per sekundę</translation>
    </message>
    <message numerus="yes">
        <source>%n samples per second</source>
        <translation>
            <numerusform>%n ėminys per sekundę</numerusform>
            <numerusform>%n ėminiai per sekundę</numerusform>
            <numerusform>%n ėminių per sekundę</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CTableDelegate</name>
    <message>
        <source>Time</source>
        <translation>Laikas</translation>
    </message>
    <message>
        <source>Only real numbers can be inserted to table</source>
        <translation>Į lentelę galima įvesti tik realiuosius skaičius</translation>
    </message>
</context>
<context>
    <name>CTableModel</name>
    <message>
        <source>Time (mm:ss)</source>
        <translation>Laikas (mm:ss)</translation>
    </message>
</context>
<context>
    <name>CTableWindow</name>
    <message>
        <source>Page %1</source>
        <translation>Puslapis %1</translation>
    </message>
    <message>
        <source>Table Window</source>
        <translation>Lentelės langas</translation>
    </message>
    <message>
        <source>Track Data</source>
        <translation>Sekti duomenis</translation>
    </message>
    <message>
        <source>Font Settings</source>
        <translation>Šrifto nuostatos</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Spausdinti</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Ėminiai</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Laikas</translation>
    </message>
    <message>
        <source>Remove column?</source>
        <translation>Pašalinti stulpelį?</translation>
    </message>
    <message>
        <source>Change Column Font</source>
        <translation>Keisti stulpelio šriftą</translation>
    </message>
    <message>
        <source>Remove Column</source>
        <translation>Pašalinti stulpelį</translation>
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
        <translation>Bandoma prisijungti...</translation>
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
            <numerusform>Ryšio linijoje prarastas %n ėminys.</numerusform>
            <numerusform>Ryšio linijoje prarasti %n ėminiai.</numerusform>
            <numerusform>Ryšio linijoje prarasta %n ėminių.</numerusform>
        </translation>
    </message>
    <message>
        <source>The logger switched off. The experiment was stopped and the data received so far is kept.</source>
        <translation>Kaupiklis išsijungė. Eksperimentas sustabdytas, iki šiol gauti duomenys išsaugoti.</translation>
    </message>
    <message>
        <source>The logger restarted. The experiment was stopped and the data received so far is kept.</source>
        <translation>Kaupiklis pasileido iš naujo. Eksperimentas sustabdytas, iki šiol gauti duomenys išsaugoti.</translation>
    </message>
</context>
<context>
    <name>CVideoAnlysisWindow</name>
    <message>
        <source>Video file not found.</source>
        <translation>Vaizdo failas nerastas.</translation>
    </message>
    <message>
        <source>Video Analysis </source>
        <translation>Vaizdo analizė </translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>X padėtis</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Y padėtis</translation>
    </message>
    <message>
        <source>Open Video File</source>
        <translation>Atidaryti vaizdo failą</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>Vaizdo failai</translation>
    </message>
    <message>
        <source>The name of the file you are trying to open includes illegal characters. Please rename file and try again.</source>
        <translation>Failo, kurį bandote atidaryti, pavadinime yra neleistinų simbolių. Pervardykite failą ir bandykite dar kartą.</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vaizdas</translation>
    </message>
    <message>
        <source>Video Analysis</source>
        <translation>Vaizdo analizė</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Garsas</translation>
    </message>
    <message>
        <source>Setup Video</source>
        <translation>Vaizdo sąranka</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Atidaryti</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Leisti</translation>
    </message>
    <message>
        <source>Previous Frame</source>
        <translation>Ankstesnis kadras</translation>
    </message>
    <message>
        <source>Next Frame</source>
        <translation>Kitas kadras</translation>
    </message>
    <message>
        <source>Track Object:</source>
        <translation>Sekti objektą:</translation>
    </message>
    <message>
        <source>Show Axes</source>
        <translation>Rodyti ašis</translation>
    </message>
    <message>
        <source>Tracking Mode Auto/Manual</source>
        <translation>Sekimo režimas auto/rankinis</translation>
    </message>
    <message>
        <source>Set Object</source>
        <translation>Nurodyti objektą</translation>
    </message>
    <message>
        <source>Start Tracking</source>
        <translation>Pradėti sekimą</translation>
    </message>
    <message>
        <source>No camera was found. Please connect a camera and open a new video window.</source>
        <translation>Nerasta jokios kameros. Prijunkite kamerą ir atidarykite naują vaizdo langą.</translation>
    </message>
    <message>
        <source>The camera is not ready yet. Please try again in a moment.</source>
        <translation>Kamera dar nepasiruošusi. Pabandykite dar kartą po akimirkos.</translation>
    </message>
    <message>
        <source>Video capture error</source>
        <translation>Vaizdo įrašymo klaida</translation>
    </message>
    <message>
        <source>Audio source cannot be opened</source>
        <translation>Nepavyksta atidaryti garso šaltinio</translation>
    </message>
    <message>
        <source>Video source cannot be opened</source>
        <translation>Nepavyksta atidaryti vaizdo šaltinio</translation>
    </message>
    <message>
        <source>This file could not be played: %1</source>
        <translation>Šio failo nepavyko paleisti: %1</translation>
    </message>
    <message>
        <source>the player shows no picture of it</source>
        <translation>grotuvas nerodo jo vaizdo</translation>
    </message>
    <message>
        <source>The video %1 could not be copied beside the project: %2</source>
        <translation>Vaizdo įrašo %1 nepavyko nukopijuoti šalia projekto: %2</translation>
    </message>
    <message>
        <source>The tracked object was lost at frame %1 (%2 s). The positions before it are kept; the rest can be tracked by hand (Tracking Mode Manual).</source>
        <translation>Sekamas objektas prarastas ties kadru %1 (%2 s). Ankstesnės padėtys išsaugotos; likusią dalį galima sekti rankiniu būdu (sekimo režimas rankinis).</translation>
    </message>
</context>
<context>
    <name>CVideoDecoder</name>
    <message>
        <source>the video has fewer than two frames</source>
        <translation>vaizdo įraše mažiau nei du kadrai</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>failo nepavyksta perskaityti</translation>
    </message>
    <message>
        <source>it is not a video file of a kind the program plays (AVI, MP4, MOV, MPEG or WMV)</source>
        <translation>tai nėra programos atkuriamo tipo vaizdo failas (AVI, MP4, MOV, MPEG arba WMV)</translation>
    </message>
    <message>
        <source>this computer has no reader for its kind of file</source>
        <translation>šiame kompiuteryje nėra šio tipo failų skaitytuvo</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>trūksta atminties</translation>
    </message>
    <message>
        <source>the file is damaged or incomplete</source>
        <translation>failas sugadintas arba neišsamus</translation>
    </message>
    <message>
        <source>it holds no video</source>
        <translation>jame nėra vaizdo įrašo</translation>
    </message>
    <message>
        <source>its kind of video cannot be decoded here</source>
        <translation>šio tipo vaizdo įrašo čia iškoduoti negalima</translation>
    </message>
    <message>
        <source>a frame could not be converted</source>
        <translation>nepavyko konvertuoti kadro</translation>
    </message>
    <message>
        <source>the video could not be decoded</source>
        <translation>nepavyko iškoduoti vaizdo įrašo</translation>
    </message>
    <message>
        <source>its frames (%1 x %2 pixels) are larger than the %3 megapixels the program plays</source>
        <translation>jo kadrai (%1 x %2 taškų) didesni nei %3 megapikselių, kuriuos programa atkuria</translation>
    </message>
    <message>
        <source>its frames (%1 x %2 pixels) take more than the %3 megapixels the program plays once the decoder has padded them</source>
        <translation>jo kadrai (%1 x %2 taškų), dekoderiui juos papildžius, užima daugiau nei %3 megapikselių, kuriuos programa atkuria</translation>
    </message>
    <message>
        <source>none of its frames can be decoded</source>
        <translation>nė vieno jo kadro nepavyksta iškoduoti</translation>
    </message>
</context>
<context>
    <name>CVideoFilePlayer</name>
    <message>
        <source>the video gives no frame rate</source>
        <translation>vaizdo įrašas nenurodo kadrų dažnio</translation>
    </message>
</context>
<context>
    <name>CWindowsManager</name>
    <message>
        <source>The logger stopped sending data. End the experiment and keep the data received so far?</source>
        <translation>Kaupiklis nebesiunčia duomenų. Baigti eksperimentą ir išsaugoti iki šiol gautus duomenis?</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <comment>Download</comment>
        <translation>Atsisiunčiama...</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Kaupiklis</translation>
    </message>
    <message>
        <source>Logger failed to start running. Please reconnect the logger.</source>
        <translation>Kaupikliui nepavyko pradėti matavimo. Prijunkite kaupiklį iš naujo.</translation>
    </message>
    <message>
        <source>Logger has not been detected</source>
        <translation>Kaupiklis neaptiktas</translation>
    </message>
    <message>
        <source>Sciventa4 cannot detect any audio input. Please check your video setup.</source>
        <translation>Sciventa4 neaptinka jokios garso įvesties. Patikrinkite vaizdo sąranką.</translation>
    </message>
    <message>
        <source>Update successful.</source>
        <translation>Naujinimas sėkmingas.</translation>
    </message>
    <message>
        <source>Firmware update failed. The logger did not confirm the new firmware.</source>
        <translation>Nepavyko atnaujinti mikroprogramos. Kaupiklis nepatvirtino naujos mikroprogramos.</translation>
    </message>
    <message>
        <source>Firmware update failed. The logger did not accept the firmware file.</source>
        <translation>Nepavyko atnaujinti mikroprogramos. Kaupiklis nepriėmė mikroprogramos failo.</translation>
    </message>
    <message>
        <source>Firmware update failed: the logger stopped answering. Please reconnect the logger.</source>
        <translation>Nepavyko atnaujinti mikroprogramos: kaupiklis nustojo atsakinėti. Prijunkite kaupiklį iš naujo.</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Mikroprogramos naujinimas</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Nepavyko įrašyti</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Įrašyti failą</translation>
    </message>
    <message>
        <source>svb Files</source>
        <translation>svb failai</translation>
    </message>
    <message>
        <source>Save failed: %1</source>
        <translation>Nepavyko įrašyti: %1</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>Įkelti failą</translation>
    </message>
    <message>
        <source>Sciventa4 files</source>
        <translation>Sciventa4 failai</translation>
    </message>
    <message>
        <source>Ostra files</source>
        <translation>Ostra failai</translation>
    </message>
    <message>
        <source>Sciventa4</source>
        <translation>Sciventa4</translation>
    </message>
    <message>
        <source>Select firmware file</source>
        <comment>For firmware update</comment>
        <translation>Pasirinkite mikroprogramos failą</translation>
    </message>
    <message>
        <source>Firmware Files</source>
        <translation>Mikroprogramos failai</translation>
    </message>
    <message>
        <source>The file %1 is not a usable firmware image.</source>
        <translation>Failas %1 nėra tinkamas mikroprogramos atvaizdas.</translation>
    </message>
    <message>
        <source>Updating firmware to version %1, please do not turn off or disconnect your logger</source>
        <translation>Mikroprograma naujinama į versiją %1, neišjunkite ir neatjunkite kaupiklio</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Klaida</translation>
    </message>
    <message>
        <source>Please select plot.</source>
        <translation>Pasirinkite kreivę.</translation>
    </message>
    <message>
        <source>Please place two cursors on a plot.</source>
        <translation>Padėkite du žymeklius ant kreivės.</translation>
    </message>
    <message>
        <source>No plots</source>
        <translation>Nėra kreivių</translation>
    </message>
    <message>
        <source>Close a video window to show this run&apos;s video.</source>
        <translation>Uždarykite kurį nors vaizdo langą, kad būtų parodytas šio matavimo vaizdo įrašas.</translation>
    </message>
    <message numerus="yes">
        <source>This project has %n data windows; only the first %1 were opened. The data of every run has been read. Saving the project keeps only the opened windows.</source>
        <translation>
            <numerusform>Šiame projekte yra %n duomenų langas; atidaryti tik pirmieji %1. Visų matavimų duomenys nuskaityti. Įrašant projektą išliks tik atidaryti langai.</numerusform>
            <numerusform>Šiame projekte yra %n duomenų langai; atidaryti tik pirmieji %1. Visų matavimų duomenys nuskaityti. Įrašant projektą išliks tik atidaryti langai.</numerusform>
            <numerusform>Šiame projekte yra %n duomenų langų; atidaryti tik pirmieji %1. Visų matavimų duomenys nuskaityti. Įrašant projektą išliks tik atidaryti langai.</numerusform>
        </translation>
    </message>
    <message>
        <source>The help page %1 cannot be shown: no program on this computer opens it.</source>
        <translation>Žinyno puslapio %1 parodyti negalima: šiame kompiuteryje nėra programos, kuri jį atidarytų.</translation>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <source>Calibration</source>
        <translation>Kalibravimas</translation>
    </message>
    <message>
        <source>Remove calibration</source>
        <translation>Pašalinti kalibravimą</translation>
    </message>
    <message>
        <source>Point 2:</source>
        <translation>Taškas 2:</translation>
    </message>
    <message>
        <source>Measured Reading</source>
        <translation>Išmatuota reikšmė</translation>
    </message>
    <message>
        <source>Real Reading</source>
        <translation>Tikroji reikšmė</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Sukalibruota</translation>
    </message>
    <message>
        <source>Point 1:</source>
        <translation>Taškas 1:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibruoti</translation>
    </message>
    <message>
        <source>Sciventa4</source>
        <translation>Sciventa4</translation>
    </message>
    <message>
        <source>Please enter a real value</source>
        <translation>Įveskite tikrąją reikšmę</translation>
    </message>
    <message>
        <source>The value is out of range</source>
        <translation>Reikšmė už diapazono ribų</translation>
    </message>
    <message>
        <source>Sensor Range is:</source>
        <translation>Jutiklio diapazonas:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>iki</translation>
    </message>
    <message>
        <source>Both points were locked at the same sensor reading. Please lock the second point at another reading.</source>
        <translation>Abu taškai užfiksuoti esant tai pačiai jutiklio reikšmei. Užfiksuokite antrąjį tašką esant kitai reikšmei.</translation>
    </message>
</context>
<context>
    <name>CosmarionDialog</name>
    <message>
        <source>Logout</source>
        <translation>Atsijungti</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Prisijungti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Warning: the password travels unencrypted.</source>
        <translation>Dėmesio: slaptažodis siunčiamas nešifruotas.</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>Palaukite...</translation>
    </message>
    <message>
        <source>Network error.</source>
        <translation>Tinklo klaida.</translation>
    </message>
    <message>
        <source>Authentification failed.</source>
        <translation>Autentifikacija nepavyko.</translation>
    </message>
    <message>
        <source>Cosmarion</source>
        <translation>Cosmarion</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Naudotojas</translation>
    </message>
    <message>
        <source>Login password:</source>
        <translation>Slaptažodis:</translation>
    </message>
    <message>
        <source>Login name:</source>
        <translation>Vardas:</translation>
    </message>
    <message>
        <source>The service refused the login (fault %1).</source>
        <translation>Paslauga atmetė prisijungimą (klaida %1).</translation>
    </message>
</context>
<context>
    <name>CurveFitDialog</name>
    <message>
        <source>Curve Fit</source>
        <translation>Kreivės aproksimavimas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Tiesinė</translation>
    </message>
    <message>
        <source>Polynomial</source>
        <translation>Daugianarė</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Laipsninė</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Eksponentinė</translation>
    </message>
    <message>
        <source>Curve fit :</source>
        <translation>Kreivės aproksimavimas:</translation>
    </message>
    <message>
        <source>Order :</source>
        <translation>Laipsnis:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Klaida</translation>
    </message>
    <message>
        <source>Please select plot.</source>
        <translation>Pasirinkite kreivę.</translation>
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
        <translation>Duomenų seka: %1</translation>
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
        <translation>Ar tikrai norite ištrinti šiuos duomenis?</translation>
    </message>
    <message>
        <source>sensor</source>
        <translation>jutiklis</translation>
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
        <translation>Ar tikrai norite ištrinti šiuos duomenis?</translation>
    </message>
</context>
<context>
    <name>Dialog_printTable</name>
    <message>
        <source>Print Preview</source>
        <translation>Spaudinio peržiūra</translation>
    </message>
    <message>
        <source>Print Type</source>
        <translation>Spausdinimo apimtis</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Viską</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Eilutės</translation>
    </message>
    <message>
        <source>To</source>
        <translation>iki</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Spausdinti</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Peržiūra</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
</context>
<context>
    <name>DropCounterCalibration</name>
    <message>
        <source>Calibration</source>
        <translation>Kalibravimas</translation>
    </message>
    <message>
        <source>Drop Volume</source>
        <translation>Lašo tūris</translation>
    </message>
    <message>
        <source>Drop Volume (mL):</source>
        <translation>Lašo tūris (mL):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Numatytieji</translation>
    </message>
    <message>
        <source>Sciventa</source>
        <translation>Sciventa</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Netinkama įvestis</translation>
    </message>
</context>
<context>
    <name>FullSetupCalibrateColumn</name>
    <message>
        <source>Set</source>
        <translation>Nustatyti</translation>
    </message>
</context>
<context>
    <name>FullSetupMeasurementsColumn</name>
    <message>
        <source>Set &gt;</source>
        <translation>Nust. &gt;</translation>
    </message>
</context>
<context>
    <name>FullSetupSetZeroColumn</name>
    <message>
        <source>Wait</source>
        <translation>Palaukite</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Nėra</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Nustatyti</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Atstatyti</translation>
    </message>
</context>
<context>
    <name>FullSetupTriggerColumn</name>
    <message>
        <source>Set</source>
        <translation>Nustatyti</translation>
    </message>
</context>
<context>
    <name>FunctionsDialog</name>
    <message>
        <source>Math Function</source>
        <translation>Matematinė funkcija</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>Funkcija:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Pavadinimas:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Vienetas:</translation>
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
        <translation>Atstatyti tiesiogines funkcijas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Laikas</translation>
    </message>
    <message>
        <source>input</source>
        <translation>įvestis</translation>
    </message>
    <message>
        <source>input:</source>
        <translation>įvestis:</translation>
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
        <translation>Suma</translation>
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
        <translation>Dalmuo</translation>
    </message>
    <message>
        <source>LowerEnvelope</source>
        <translation>ApatinėGaubtinė</translation>
    </message>
    <message>
        <source>UpperEnvelope</source>
        <translation>ViršutinėGaubtinė</translation>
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
        <translation>Dažnis</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Integral</source>
        <translation>Integralas</translation>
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
        <translation>Sandauga</translation>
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
        <translation>Skirtumas</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>tan</translation>
    </message>
    <message>
        <source>Blood pressure</source>
        <translation>Kraujospūdis</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Netinkama įvestis</translation>
    </message>
    <message>
        <source>Valid input &apos;0&apos;-&apos;9&apos;, &apos;.&apos; ,&apos;-&apos;</source>
        <translation>Leistina įvestis: &apos;0&apos;-&apos;9&apos;, &apos;.&apos; ,&apos;-&apos;</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Online function</source>
        <translation>Tiesioginė funkcija</translation>
    </message>
    <message>
        <source>An online function of two series needs two live inputs.</source>
        <translation>Dviejų sekų tiesioginei funkcijai reikia dviejų tiesioginių įvesčių.</translation>
    </message>
    <message>
        <source>You are already displaying the maximum allowable amount of 10 online functions!</source>
        <translation>Jau rodote didžiausią leistiną tiesioginių funkcijų skaičių – 10!</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absoliutinė reikšmė</translation>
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
        <translation>Arkkosinusas</translation>
    </message>
    <message>
        <source>A * Arccosine(B * G1) argument in radians</source>
        <translation>A * arkkosinusas(B * G1), argumentas radianais</translation>
    </message>
    <message>
        <source>Arcsine</source>
        <translation>Arksinusas</translation>
    </message>
    <message>
        <source>A * Arcsine(B * G1) argument in radians</source>
        <translation>A * arksinusas(B * G1), argumentas radianais</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Kosinusas</translation>
    </message>
    <message>
        <source>A * cosine(B * G1 + C) argument in radians</source>
        <translation>A * kosinusas(B * G1 + C), argumentas radianais</translation>
    </message>
    <message>
        <source>Delta Y</source>
        <translation>Delta Y</translation>
    </message>
    <message>
        <source>G1 minus first sampling point value</source>
        <translation>G1 atėmus pirmojo ėminio reikšmę</translation>
    </message>
    <message>
        <source>Derivative</source>
        <translation>Išvestinė</translation>
    </message>
    <message>
        <source>d(G1)/dt</source>
        <translation>d(G1)/dt</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dalyba</translation>
    </message>
    <message>
        <source>(A * G1) / (B * G2)</source>
        <translation>(A * G1) / (B * G2)</translation>
    </message>
    <message>
        <source>Envelope (lower)</source>
        <translation>Gaubtinė (apatinė)</translation>
    </message>
    <message>
        <source>Lower Envelope with tolerance of A values of G1</source>
        <translation>Apatinė gaubtinė su A G1 reikšmių tolerancija</translation>
    </message>
    <message>
        <source>Envelope (upper)</source>
        <translation>Gaubtinė (viršutinė)</translation>
    </message>
    <message>
        <source>Upper Envelope with tolerance of A values of G1</source>
        <translation>Viršutinė gaubtinė su A G1 reikšmių tolerancija</translation>
    </message>
    <message>
        <source>Exp.</source>
        <translation>Eksp.</translation>
    </message>
    <message>
        <source>A * exp(B * G1) + C</source>
        <translation>A * exp(B * G1) + C</translation>
    </message>
    <message>
        <source>Spectrum (DFT)</source>
        <translation>Spektras (DFT)</translation>
    </message>
    <message>
        <source>Discrete spectrum of G1: the magnitude at each frequency</source>
        <translation>Diskretusis G1 spektras: amplitudė kiekvienu dažniu</translation>
    </message>
    <message>
        <source>Calculate the Frequency of G1 (minimum A in one cycle)</source>
        <translation>Apskaičiuoti G1 dažnį (minimumas A per vieną periodą)</translation>
    </message>
    <message>
        <source>A + (B * Sum of G1 * dt)</source>
        <translation>A + (B * G1 suma * dt)</translation>
    </message>
    <message>
        <source>Kinetic Energy</source>
        <translation>Kinetinė energija</translation>
    </message>
    <message>
        <source>0.5*A*G1²</source>
        <translation>0.5*A*G1²</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Tiesinė</translation>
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
        <translation>Daugyba</translation>
    </message>
    <message>
        <source>(A * G1) * (B * G2)</source>
        <translation>(A * G1) * (B * G2)</translation>
    </message>
    <message>
        <source>Quadratic (y=Ax²+Bx+C)</source>
        <translation>Kvadratinė (y=Ax²+Bx+C)</translation>
    </message>
    <message>
        <source>A*G1²+B*G1+C</source>
        <translation>A*G1²+B*G1+C</translation>
    </message>
    <message>
        <source>Reciprocal (1/X)</source>
        <translation>Atvirkštinė reikšmė (1/X)</translation>
    </message>
    <message>
        <source>A / (G1 + B) + C</source>
        <translation>A / (G1 + B) + C</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinusas</translation>
    </message>
    <message>
        <source>A * sine(B * G1 + C) argument in radians</source>
        <translation>A * sinusas(B * G1 + C), argumentas radianais</translation>
    </message>
    <message>
        <source>Square (X²)</source>
        <translation>Kvadratas (X²)</translation>
    </message>
    <message>
        <source>A * (B * G1)²</source>
        <translation>A * (B * G1)²</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Kvadratinė šaknis</translation>
    </message>
    <message>
        <source>A * sqrt(B * G1 + C)</source>
        <translation>A * sqrt(B * G1 + C)</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Atimtis</translation>
    </message>
    <message>
        <source>(A * G1) - (B * G2)</source>
        <translation>(A * G1) - (B * G2)</translation>
    </message>
    <message>
        <source>Tan</source>
        <translation>Tangentas</translation>
    </message>
    <message>
        <source>A * tan(B * G1 + C) argument in radians</source>
        <translation>A * tangentas(B * G1 + C), argumentas radianais</translation>
    </message>
    <message>
        <source>Blood Pressure</source>
        <translation>Kraujospūdis</translation>
    </message>
    <message>
        <source>Calculate: Systolic, Diastolic, MAP and heart rate of G1</source>
        <translation>Apskaičiuoti: sistolinį ir diastolinį kraujospūdį, VAS ir pulsą iš G1</translation>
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
        <translation>Įrankiai</translation>
    </message>
    <message>
        <source>Work Space</source>
        <translation>Darbo sritis</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analizė</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Išeiti</translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation>Vaizdo įrašymas</translation>
    </message>
    <message>
        <source>Lock Video Recording and Logger Run</source>
        <translation>Susieti vaizdo įrašymą su kaupiklio matavimu</translation>
    </message>
    <message>
        <source>Experiment Mode</source>
        <translation>Eksperimentas</translation>
    </message>
    <message>
        <source>Logger is running, do you want to stop?</source>
        <translation>Kaupiklis matuoja. Ar norite sustabdyti?</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Ar norite įrašyti pakeitimus?</translation>
    </message>
    <message>
        <source>Video tracking is in progress.</source>
        <translation>Vyksta vaizdo sekimas.</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Naujas</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Atidaryti...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Į&amp;rašyti</translation>
    </message>
    <message>
        <source>History Window</source>
        <translation>Istorijos langas</translation>
    </message>
    <message>
        <source>Setup Window</source>
        <translation>Sąrankos langas</translation>
    </message>
    <message>
        <source>Graph Window</source>
        <translation>Grafiko langas</translation>
    </message>
    <message>
        <source>Table Window</source>
        <translation>Lentelės langas</translation>
    </message>
    <message>
        <source>Meter Window</source>
        <translation>Matuoklių langas</translation>
    </message>
    <message>
        <source>Video Window</source>
        <translation>Vaizdo langas</translation>
    </message>
    <message>
        <source>Calculator Window</source>
        <translation>Skaičiuotuvo langas</translation>
    </message>
    <message>
        <source>notes</source>
        <translation>pastabos</translation>
    </message>
    <message>
        <source>Align to Grid</source>
        <translation>Lygiuoti pagal tinklelį</translation>
    </message>
    <message>
        <source>Curve fit</source>
        <translation>Kreivės aproksimavimas</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Math functions</source>
        <translation>Matematinės funkcijos</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>Nuolydis</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Plotas</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Vidurkis</translation>
    </message>
    <message>
        <source>Photogate</source>
        <translation>Fotovartai</translation>
    </message>
    <message>
        <source>&amp;Save As</source>
        <translation>Įrašyti &amp;kaip</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Atidaryti failą</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Ėminiai</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anuliuoti</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Grąžinti</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Iškirpti</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopijuoti</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Įklijuoti</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Atsisiųsti</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Prijungti</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Mikroprogramos naujinimas</translation>
    </message>
    <message>
        <source>Login to Cosmarion</source>
        <translation>Prisijungti prie Cosmarion</translation>
    </message>
    <message>
        <source>Upload to Cosmarion</source>
        <translation>Siųsti į Cosmarion</translation>
    </message>
    <message>
        <source>Stop uploading to Cosmarion</source>
        <translation>Stabdyti siuntimą į Cosmarion</translation>
    </message>
    <message>
        <source>Online Upload to Cosmarion</source>
        <translation>Tiesioginis siuntimas į Cosmarion</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Žinynas</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Failas</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Taisa</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Kaupiklis</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Atidaryti</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kalba</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Apie</translation>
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
        <translation>Įrašyta į %1.</translation>
    </message>
    <message>
        <source>Saved to %1. No program on this computer opens this file.</source>
        <translation>Įrašyta į %1. Šiame kompiuteryje nėra programos, kuri atidarytų šį failą.</translation>
    </message>
</context>
<context>
    <name>MultiLanguage</name>
    <message>
        <source>Changes will take effect after restarting Sciventa.</source>
        <translation>Pakeitimai įsigalios iš naujo paleidus Sciventa.</translation>
    </message>
</context>
<context>
    <name>Paths</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Tai aplankas, o ne failas.</translation>
    </message>
    <message>
        <source>It is a pipe, not a file.</source>
        <translation>Tai kanalas, o ne failas.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>Tai įrenginys, o ne failas.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Tai ne įprastas failas.</translation>
    </message>
    <message>
        <source>The settings file %1 was not read. %2 Sciventa4 uses its default settings.</source>
        <translation>Nustatymų failas %1 nebuvo perskaitytas. %2 Sciventa4 naudoja numatytuosius nustatymus.</translation>
    </message>
    <message>
        <source>It is damaged. It was kept as %1.</source>
        <translation>Jis sugadintas. Jis išsaugotas kaip %1.</translation>
    </message>
    <message>
        <source>It is damaged.</source>
        <translation>Jis sugadintas.</translation>
    </message>
    <message>
        <source>Sciventa4 could not save its settings to %1. %2 Your choices stay in use until Sciventa4 is closed.</source>
        <translation>Sciventa4 nepavyko įrašyti nustatymų į %1. %2 Jūsų pasirinkimai galioja, kol Sciventa4 bus uždaryta.</translation>
    </message>
    <message>
        <source>Its temporary copy could not be written.</source>
        <translation>Nepavyko įrašyti jo laikinosios kopijos.</translation>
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
        <translation>Matavimas</translation>
    </message>
    <message>
        <source>Starting firmware update    </source>
        <comment>FW update</comment>
        <translation>Mikroprogramos naujinimas   </translation>
    </message>
    <message>
        <source>Updating                    </source>
        <comment>FW update</comment>
        <translation>Naujinama                   </translation>
    </message>
    <message>
        <source>Firmware file transfer...</source>
        <comment>FW update</comment>
        <translation>Perduodamas mikroprogramos failas...</translation>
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
        <translation>0.00098 gauso</translation>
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
        <translation>0.049 gauso</translation>
    </message>
    <message>
        <source>Empty</source>
        <comment>Sensors List</comment>
        <translation>Tuščias</translation>
    </message>
    <message>
        <source>Exercise heart rate</source>
        <comment>Sensors List</comment>
        <translation>Pulsas krūvio metu</translation>
    </message>
    <message>
        <source>Magnetic field</source>
        <comment>Sensors List</comment>
        <translation>Magnetinis laukas</translation>
    </message>
    <message>
        <source>Magnetic</source>
        <comment>Sensors List</comment>
        <translation>Magnetinis</translation>
    </message>
    <message>
        <source>Rotary</source>
        <comment>Sensors List</comment>
        <translation>Sukimas</translation>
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
        <translation>Įtampa</translation>
    </message>
    <message>
        <source>Voltage ±1</source>
        <comment>Sensors List</comment>
        <translation>Įtampa ±1</translation>
    </message>
    <message>
        <source>Voltage ±10</source>
        <comment>Sensors List</comment>
        <translation>Įtampa ±10</translation>
    </message>
    <message>
        <source>Voltage ±25</source>
        <comment>Sensors List</comment>
        <translation>Įtampa ±25</translation>
    </message>
    <message>
        <source>exercise heart rate 8V</source>
        <comment>Sensors List</comment>
        <translation>pulsas krūvio metu 8V</translation>
    </message>
    <message>
        <source>gauss</source>
        <comment>Sensors List</comment>
        <translation>gausas</translation>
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
        <translation>±100 gausų</translation>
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
        <translation>±2 gausai</translation>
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
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Taip</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
</context>
<context>
    <name>QTranslator</name>
    <message>
        <source>Save CSV File</source>
        <translation>Įrašyti CSV failą</translation>
    </message>
    <message>
        <source>Sciventa Files</source>
        <translation>Sciventa failai</translation>
    </message>
    <message>
        <source>CSV Files</source>
        <translation>CSV failai</translation>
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
        <translation>Nuo - iki</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Average :</source>
        <translation>Vidurkis:</translation>
    </message>
    <message>
        <source>Median :</source>
        <translation>Mediana:</translation>
    </message>
    <message>
        <source>StDev :</source>
        <translation>Stand. nuokr.:</translation>
    </message>
    <message>
        <source>Min :</source>
        <translation>Min:</translation>
    </message>
    <message>
        <source>Max :</source>
        <translation>Maks:</translation>
    </message>
    <message>
        <source>Sum :</source>
        <translation>Suma:</translation>
    </message>
    <message>
        <source>Area :</source>
        <translation>Plotas:</translation>
    </message>
    <message>
        <source>Samples :</source>
        <translation>Ėminiai:</translation>
    </message>
    <message>
        <source>Rate :</source>
        <translation>Dažnis:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Uždaryti</translation>
    </message>
    <message>
        <source>Samples per second</source>
        <translation>Ėminių per sekundę</translation>
    </message>
</context>
<context>
    <name>TimingWizard</name>
    <message>
        <source>What do you want to messure?</source>
        <translation>Ką norite matuoti?</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Laikas</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Greitis</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Pagreitis</translation>
    </message>
    <message>
        <source>At one gate</source>
        <translation>Prie vienų vartų</translation>
    </message>
    <message>
        <source>Between gates</source>
        <translation>Tarp vartų</translation>
    </message>
    <message>
        <source>Pendulum (one gate)</source>
        <translation>Švytuoklė (vieni vartai)</translation>
    </message>
    <message>
        <source>Colission (two gates)</source>
        <translation>Susidūrimas (dveji vartai)</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Atstumas:</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Timing Wizard: Step 1 of 2 - Measurement</source>
        <translation>Laiko matavimo vedlys: 1 žingsnis iš 2 - Dydis</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Toliau</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atgal</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Baigti</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Atstumas</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Plotis</translation>
    </message>
    <message>
        <source>Timing Wizard : Step 2 of 2 - Method</source>
        <translation>Laiko matavimo vedlys: 2 žingsnis iš 2 - Metodas</translation>
    </message>
    <message>
        <source>No suitable plot !</source>
        <translation>Nėra tinkamos kreivės!</translation>
    </message>
</context>
<context>
    <name>TriggerDialog</name>
    <message>
        <source>Triggering</source>
        <translation>Paleidimo sąlyga</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Delay sampling for</source>
        <translation>Atidėti duomenų rinkimą</translation>
    </message>
    <message>
        <source>Start sampling when</source>
        <translation>Pradėti duomenų rinkimą, kai</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nėra</translation>
    </message>
    <message>
        <source>Above level</source>
        <translation>Virš lygio</translation>
    </message>
    <message>
        <source>Below level</source>
        <translation>Žemiau lygio</translation>
    </message>
    <message>
        <source>millisecond</source>
        <translation>milisekundės</translation>
    </message>
    <message>
        <source>second</source>
        <translation>sekundės</translation>
    </message>
</context>
<context>
    <name>VideoModule</name>
    <message>
        <source>the file does not exist</source>
        <translation>failas neegzistuoja</translation>
    </message>
    <message>
        <source>the file is not a Sciventa4 video part</source>
        <translation>failas nėra Sciventa4 vaizdo modulis</translation>
    </message>
    <message>
        <source>The video part could not be loaded from %1: %2
Video windows, the camera and video recording are not available.</source>
        <translation>Nepavyko įkelti vaizdo modulio iš %1: %2
Vaizdo langai, kamera ir vaizdo įrašymas neprieinami.</translation>
    </message>
    <message>
        <source>the file %1 beside it would be loaded in its place; remove that file</source>
        <translation>vietoj jo būtų įkeltas šalia esantis failas %1; pašalinkite tą failą</translation>
    </message>
</context>
<context>
    <name>XMLRPC</name>
    <message>
        <source>a series of the upload no longer exists</source>
        <translation>siunčiamų duomenų seka nebeegzistuoja</translation>
    </message>
    <message>
        <source>Cosmarion</source>
        <translation>Cosmarion</translation>
    </message>
    <message>
        <source>Unsupported rate</source>
        <translation>Nepalaikomas dažnis</translation>
    </message>
    <message>
        <source>Unsupported sensor</source>
        <translation>Nepalaikomas jutiklis</translation>
    </message>
    <message>
        <source>An upload is running and another one is waiting. Please try again later.</source>
        <translation>Vienas siuntimas vyksta, o kitas laukia. Bandykite vėliau.</translation>
    </message>
    <message>
        <source>There is no data series to upload.</source>
        <translation>Nėra duomenų sekų, kurias būtų galima siųsti.</translation>
    </message>
    <message>
        <source>The run has fewer data series than the set-up has channels.</source>
        <translation>Matavime yra mažiau duomenų sekų, nei sąrankoje yra kanalų.</translation>
    </message>
    <message>
        <source>A data series of the upload no longer exists.</source>
        <translation>Siunčiamų duomenų seka nebeegzistuoja.</translation>
    </message>
    <message>
        <source>There is no experiment set-up to upload.</source>
        <translation>Nėra eksperimento sąrankos, kurią būtų galima siųsti.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>the service answered %1 with fault %2 (%3)</source>
        <translation>paslauga į %1 atsakė klaida %2 (%3)</translation>
    </message>
    <message>
        <source>the sampling rate is not supported by the service</source>
        <translation>paslauga nepalaiko šio ėminių dažnio</translation>
    </message>
    <message>
        <source>a sensor is not supported by the service</source>
        <translation>paslauga nepalaiko vieno iš jutiklių</translation>
    </message>
    <message>
        <source>the service&apos;s answer to StartExperiment is not a valid experiment id</source>
        <translation>paslaugos atsakymas į StartExperiment nėra tinkamas eksperimento identifikatorius</translation>
    </message>
    <message>
        <source>the service refused the readings (answer %1)</source>
        <translation>paslauga atmetė rodmenis (atsakymas %1)</translation>
    </message>
    <message>
        <source>the answer is larger than %1 bytes</source>
        <translation>atsakymas didesnis nei %1 baitų</translation>
    </message>
    <message>
        <source>no answer within %1 s</source>
        <translation>nėra atsakymo per %1 s</translation>
    </message>
    <message>
        <source>the service answered with HTTP status %1</source>
        <translation>paslauga atsakė HTTP būsena %1</translation>
    </message>
    <message>
        <source>the service&apos;s answer has no HTTP status</source>
        <translation>paslaugos atsakyme nėra HTTP būsenos</translation>
    </message>
    <message>
        <source>the service&apos;s answer is not valid XML-RPC (%1)</source>
        <translation>paslaugos atsakymas nėra tinkamas XML-RPC (%1)</translation>
    </message>
    <message numerus="yes">
        <source>At most %n data series can be uploaded at once.</source>
        <translation>
            <numerusform>Vienu metu galima siųsti ne daugiau kaip %n duomenų seką.</numerusform>
            <numerusform>Vienu metu galima siųsti ne daugiau kaip %n duomenų sekas.</numerusform>
            <numerusform>Vienu metu galima siųsti ne daugiau kaip %n duomenų sekų.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The upload to Cosmarion was stopped. %n samples were not sent.</source>
        <translation>
            <numerusform>Siuntimas į Cosmarion sustabdytas. %n ėminys neišsiųstas.</numerusform>
            <numerusform>Siuntimas į Cosmarion sustabdytas. %n ėminiai neišsiųsti.</numerusform>
            <numerusform>Siuntimas į Cosmarion sustabdytas. %n ėminių neišsiųsta.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The upload to Cosmarion failed: %1. %n samples were not sent.</source>
        <translation>
            <numerusform>Nepavyko siųsti į Cosmarion: %1. %n ėminys neišsiųstas.</numerusform>
            <numerusform>Nepavyko siųsti į Cosmarion: %1. %n ėminiai neišsiųsti.</numerusform>
            <numerusform>Nepavyko siųsti į Cosmarion: %1. %n ėminių neišsiųsta.</numerusform>
        </translation>
    </message>
    <message>
        <source>the service&apos;s answer to the login is not valid</source>
        <translation>paslaugos atsakymas į prisijungimą netinkamas</translation>
    </message>
    <message numerus="yes">
        <source>The upload to Cosmarion was stopped. %n samples were not sent so far; the count for the whole run follows when the run ends.</source>
        <translation>
            <numerusform>Siuntimas į Cosmarion sustabdytas. Kol kas %n ėminys neišsiųstas; viso matavimo skaičius bus praneštas, kai matavimas baigsis.</numerusform>
            <numerusform>Siuntimas į Cosmarion sustabdytas. Kol kas %n ėminiai neišsiųsti; viso matavimo skaičius bus praneštas, kai matavimas baigsis.</numerusform>
            <numerusform>Siuntimas į Cosmarion sustabdytas. Kol kas %n ėminių neišsiųsta; viso matavimo skaičius bus praneštas, kai matavimas baigsis.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The upload to Cosmarion failed: %1. %n samples were not sent so far; the count for the whole run follows when the run ends.</source>
        <translation>
            <numerusform>Nepavyko siųsti į Cosmarion: %1. Kol kas %n ėminys neišsiųstas; viso matavimo skaičius bus praneštas, kai matavimas baigsis.</numerusform>
            <numerusform>Nepavyko siųsti į Cosmarion: %1. Kol kas %n ėminiai neišsiųsti; viso matavimo skaičius bus praneštas, kai matavimas baigsis.</numerusform>
            <numerusform>Nepavyko siųsti į Cosmarion: %1. Kol kas %n ėminių neišsiųsta; viso matavimo skaičius bus praneštas, kai matavimas baigsis.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The run has ended: %n of its samples did not reach Cosmarion.</source>
        <translation>
            <numerusform>Matavimas baigėsi: %n jo ėminys nepasiekė Cosmarion.</numerusform>
            <numerusform>Matavimas baigėsi: %n jo ėminiai nepasiekė Cosmarion.</numerusform>
            <numerusform>Matavimas baigėsi: %n jo ėminių nepasiekė Cosmarion.</numerusform>
        </translation>
    </message>
    <message>
        <source>The server&apos;s certificate has expired</source>
        <translation>Serverio sertifikato galiojimas baigėsi</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not valid yet</source>
        <translation>Serverio sertifikatas dar negalioja</translation>
    </message>
    <message>
        <source>The server&apos;s certificate does not belong to %1</source>
        <translation>Serverio sertifikatas nepriklauso %1</translation>
    </message>
    <message>
        <source>The server&apos;s certificate has been revoked</source>
        <translation>Serverio sertifikatas atšauktas</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted</source>
        <translation>Serverio sertifikatu nepasitikima</translation>
    </message>
    <message>
        <source>The server&apos;s certificate was refused (%1)</source>
        <translation>Serverio sertifikatas atmestas (%1)</translation>
    </message>
    <message>
        <source>The server closed the connection before it answered</source>
        <translation>Serveris nutraukė ryšį neatsakęs</translation>
    </message>
    <message>
        <source>The server %1 refused the connection</source>
        <translation>Serveris %1 atmetė ryšį</translation>
    </message>
    <message>
        <source>The server %1 was not found</source>
        <translation>Serveris %1 nerastas</translation>
    </message>
    <message>
        <source>The connection to the server timed out</source>
        <translation>Baigėsi ryšio su serveriu laukimo laikas</translation>
    </message>
    <message>
        <source>No secure connection to the server could be made</source>
        <translation>Nepavyko užmegzti saugaus ryšio su serveriu</translation>
    </message>
    <message>
        <source>The network is not available</source>
        <translation>Tinklas nepasiekiamas</translation>
    </message>
    <message>
        <source>Network error (%1)</source>
        <translation>Tinklo klaida (%1)</translation>
    </message>
    <message numerus="yes">
        <source>The service may have received the last %n of them: the call that carried them failed after it was sent.</source>
        <translation>
            <numerusform>Paslauga galėjo gauti paskutinį %n iš jų: jį nešęs kreipinys nepavyko jau po išsiuntimo.</numerusform>
            <numerusform>Paslauga galėjo gauti paskutinius %n iš jų: juos nešęs kreipinys nepavyko jau po išsiuntimo.</numerusform>
            <numerusform>Paslauga galėjo gauti paskutinių %n iš jų: juos nešęs kreipinys nepavyko jau po išsiuntimo.</numerusform>
        </translation>
    </message>
    <message>
        <source>the service has moved (HTTP status %1); the call was not sent to its new address</source>
        <translation>paslauga persikėlė (HTTP būsena %1); iškvieta nebuvo išsiųsta jos naujuoju adresu</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About</source>
        <translation>Apie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Firmware Version: </source>
        <translation>Mikroprog. versija: </translation>
    </message>
    <message>
        <source>Boot-Loader Version: </source>
        <translation>Paleidyklės versija: </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Vantorq Education. All rights reserved.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Vantorq Education. Visos teisės saugomos.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>cnoteswindow</name>
    <message>
        <source>Notes</source>
        <translation>Pastabos</translation>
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
