<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AverageDialog</name>
    <message>
        <source>Averaging</source>
        <translation>Mittelwertbildung</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>Minimal</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Gering</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Points per side:</source>
        <translation>Punkte pro Seite:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Custom  (%1 - %2)</source>
        <translation>Benutzerdefiniert  (%1 - %2)</translation>
    </message>
</context>
<context>
    <name>BusyDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CAddAnnotationDialog</name>
    <message>
        <source>Annotation</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>Annotation Text</source>
        <translation>Beschriftungstext</translation>
    </message>
</context>
<context>
    <name>CCalculator</name>
    <message>
        <source>Calculator</source>
        <translation>Taschenrechner</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Bogenmaß</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Invalid opperand</source>
        <translation>Ungültiger Operand</translation>
    </message>
    <message>
        <source>Unknown Operator</source>
        <translation>Unbekannter Operator</translation>
    </message>
    <message>
        <source>Unknown Function</source>
        <translation>Unbekannte Funktion</translation>
    </message>
    <message>
        <source>Missing Bracket</source>
        <translation>Fehlende Klammer</translation>
    </message>
    <message>
        <source>Unclosed Bracket</source>
        <translation>Nicht geschlossene Klammer</translation>
    </message>
    <message>
        <source>Missing Operand</source>
        <translation>Fehlender Operand</translation>
    </message>
    <message>
        <source>Missing Opperand</source>
        <translation>Fehlender Operand</translation>
    </message>
    <message>
        <source>Missing Operation</source>
        <translation>Fehlende Rechenoperation</translation>
    </message>
    <message>
        <source>Function Missing Operand</source>
        <translation>Funktion: Operand fehlt</translation>
    </message>
    <message>
        <source>Function Missing Bracket</source>
        <translation>Funktion: Klammer fehlt</translation>
    </message>
    <message>
        <source>Factorial Invalid Operand</source>
        <translation>Fakultät: ungültiger Operand</translation>
    </message>
    <message>
        <source>SQRT Invalid Operand</source>
        <translation>SQRT: ungültiger Operand</translation>
    </message>
    <message>
        <source>LN Invalid Operand</source>
        <translation>LN: ungültiger Operand</translation>
    </message>
    <message>
        <source>LOG Invalid Operand</source>
        <translation>LOG: ungültiger Operand</translation>
    </message>
    <message>
        <source>INVERSE Invalid Operand</source>
        <translation>Kehrwert: ungültiger Operand</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>NaN</source>
        <translation>NaN</translation>
    </message>
    <message>
        <source>Expression too long</source>
        <translation>Ausdruck zu lang</translation>
    </message>
    <message>
        <source>back</source>
        <translation>zurück</translation>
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
        <translation>Zeit</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Beschleunigung</translation>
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
        <translation>In diesem Projekt sind keine freien Mess- oder Datenreihennummern mehr übrig, daher kann nichts Neues hinzugefügt werden. Speichern Sie es und beginnen Sie ein neues Projekt.</translation>
    </message>
</context>
<context>
    <name>CDeviceDetectionManager</name>
    <message>
        <source>The logger was disconnected. The experiment was stopped and the data received so far is kept.</source>
        <translation>Der Datenlogger wurde getrennt. Das Experiment wurde gestoppt, die bisher empfangenen Daten bleiben erhalten.</translation>
    </message>
    <message>
        <source>Connecting...               </source>
        <comment>FW update</comment>
        <translation>Verbinden...                </translation>
    </message>
    <message>
        <source>Connected                   </source>
        <comment>FW update</comment>
        <translation>Verbunden                   </translation>
    </message>
    <message>
        <source>Starting update             </source>
        <comment>FW update</comment>
        <translation>Update wird gestartet       </translation>
    </message>
    <message>
        <source>Trying to connect...        </source>
        <comment>FW update</comment>
        <translation>Verbindungsversuch...       </translation>
    </message>
    <message>
        <source>Logger is disconnected. Please make sure that it is in range and turned on. The experiment data is stored in the Logger memory and you can later use Download to retrieve the data.</source>
        <translation>Der Datenlogger ist getrennt. Bitte prüfen Sie, ob er in Reichweite und eingeschaltet ist. Die Versuchsdaten sind im Speicher des Datenloggers gespeichert und können später mit „Herunterladen“ abgerufen werden.</translation>
    </message>
    <message>
        <source>Firmware update.</source>
        <translation>Firmware-Update.</translation>
    </message>
    <message>
        <source>There was a problem with the upgrade. Reset by pressing the power button until the LED turns red. Then release and try upgrading again.</source>
        <translation>Beim Update ist ein Problem aufgetreten. Setzen Sie das Gerät zurück, indem Sie die Ein/Aus-Taste gedrückt halten, bis die LED rot leuchtet. Lassen Sie sie dann los und versuchen Sie das Update erneut.</translation>
    </message>
    <message>
        <source>Update successful.</source>
        <comment>FW update</comment>
        <translation>Update erfolgreich.</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Firmware-Update</translation>
    </message>
    <message>
        <source>Update successful.</source>
        <translation>Update erfolgreich.</translation>
    </message>
</context>
<context>
    <name>CExperimentModeDialog</name>
    <message>
        <source>Measurement</source>
        <translation>Messgröße</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Beschleunigung</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>At one gate</source>
        <translation>An einer Lichtschranke</translation>
    </message>
    <message>
        <source>Between gates</source>
        <translation>Zwischen Lichtschranken</translation>
    </message>
    <message>
        <source>Pendulum (one gate)</source>
        <translation>Pendel (eine Lichtschranke)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Paramter cannot be negative.</source>
        <translation>Der Parameter darf nicht negativ sein.</translation>
    </message>
    <message>
        <source>The length must be above 0.</source>
        <translation>Die Länge muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>Sampling Mode</source>
        <translation>Messmodus</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Auto Sampling</source>
        <translation>Automatische Messwerterfassung</translation>
    </message>
    <message>
        <source>Event Based Time Measuring</source>
        <translation>Ereignisgesteuerte Zeitmessung</translation>
    </message>
</context>
<context>
    <name>CFullSetupWindow</name>
    <message>
        <source>Full Setup</source>
        <translation>Alle Einstellungen</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Messbereich</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Messgrößen</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Current Reading</source>
        <translation>Aktueller Messwert</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <source>&lt;&lt; Minimal Setup</source>
        <translation>&lt;&lt; Grundeinstellungen</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Messwert</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source> Auto Detection</source>
        <translation> Automatische Erkennung</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensoren</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Messrate</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Sampling</source>
        <translation>Messwerterfassung</translation>
    </message>
    <message>
        <source>X Axis</source>
        <translation>X-Achse</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <comment>fractional count</comment>
        <translation>%1 Sekunden</translation>
    </message>
</context>
<context>
    <name>CFunctions</name>
    <message>
        <source>Too few samples.</source>
        <translation>Zu wenige Messwerte.</translation>
    </message>
    <message>
        <source>Invalid values.</source>
        <translation>Ungültige Werte.</translation>
    </message>
    <message>
        <source>ArcCos defined between [-1 , 1]</source>
        <translation>ArcCos ist definiert auf [-1 , 1]</translation>
    </message>
    <message>
        <source>ArcSin defined between [-1 , 1]</source>
        <translation>ArcSin ist definiert auf [-1 , 1]</translation>
    </message>
    <message>
        <source>Out of range.</source>
        <translation>Außerhalb des Bereichs.</translation>
    </message>
    <message>
        <source>Invalid values</source>
        <translation>Ungültige Werte</translation>
    </message>
    <message>
        <source>Blood Pressure</source>
        <translation>Blutdruck</translation>
    </message>
    <message>
        <source>Improper blood pressure measurement.</source>
        <translation>Fehlerhafte Blutdruckmessung.</translation>
    </message>
    <message>
        <source>mmHg</source>
        <translation>mmHg</translation>
    </message>
    <message>
        <source>Systolic Pressure</source>
        <translation>Systolischer Druck</translation>
    </message>
    <message>
        <source>Diastolic Pressure</source>
        <translation>Diastolischer Druck</translation>
    </message>
    <message>
        <source>MAP (Mean Arterial Pressure)</source>
        <translation>MAD (mittlerer arterieller Druck)</translation>
    </message>
    <message>
        <source>Pulse:</source>
        <translation>Puls:</translation>
    </message>
    <message>
        <source>bpm</source>
        <translation>Schläge/min</translation>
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
        <translation>Linear</translation>
    </message>
    <message>
        <source>Exponential curve fit defined between (0 , Inf) </source>
        <translation>Exponentielle Anpassung ist definiert auf (0 , Inf) </translation>
    </message>
    <message>
        <source>Values must be greater than 0</source>
        <translation>Werte müssen größer als 0 sein</translation>
    </message>
    <message>
        <source>Exponential-Curve</source>
        <translation>Exponential-Kurve</translation>
    </message>
    <message>
        <source>The data must be greater and not equal to zero</source>
        <translation>Die Daten müssen größer als null und ungleich null sein</translation>
    </message>
    <message>
        <source>Power Curve</source>
        <translation>Potenzkurve</translation>
    </message>
    <message>
        <source>Power-Curve(%1)</source>
        <translation>Potenz-Kurve(%1)</translation>
    </message>
    <message>
        <source>Polynomial-Curve(%1)(%2)</source>
        <translation>Polynom-Kurve(%1)(%2)</translation>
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
        <translation>Integral</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>for</source>
        <translation>für</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Mittelw.</translation>
    </message>
    <message>
        <source>Please verify data displayed matches selected measurement and/or method</source>
        <translation>Bitte prüfen Sie, ob die angezeigten Daten zur gewählten Messgröße und/oder Methode passen</translation>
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
        <translation>Diagrammeigenschaften</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>Auto scale</source>
        <translation>Autoskalierung</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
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
        <translation>Einheit</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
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
        <translation>Mikro</translation>
    </message>
    <message>
        <source>Enter a number for each limit, the minimum below the maximum.</source>
        <translation>Geben Sie für jede Grenze eine Zahl ein, das Minimum unter dem Maximum.</translation>
    </message>
</context>
<context>
    <name>CGraphWindow</name>
    <message>
        <source>Graph</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoomen</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>Autoskalierung</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>Second Cursor</source>
        <translation>Zweiter Cursor</translation>
    </message>
    <message>
        <source>Add Annotation</source>
        <translation>Beschriftung hinzufügen</translation>
    </message>
    <message>
        <source>Move Annotation</source>
        <translation>Beschriftung verschieben</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Copy Graph</source>
        <translation>Diagramm kopieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Predict</source>
        <translation>Vorhersage</translation>
    </message>
    <message>
        <source>Add Prediction</source>
        <translation>Vorhersage hinzufügen</translation>
    </message>
    <message>
        <source>Erase Prediction</source>
        <translation>Vorhersage löschen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this annotation?</source>
        <translation>Möchten Sie diese Beschriftung wirklich entfernen?</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source> Slope = </source>
        <translation> Steigung = </translation>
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
        <translation>Fläche = </translation>
    </message>
    <message>
        <source>Saving file failed.</source>
        <translation>Speichern der Datei fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this plot?</source>
        <translation>Möchten Sie diese Kurve wirklich entfernen?</translation>
    </message>
</context>
<context>
    <name>CHistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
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
        <translation>Verbindungsversuch...</translation>
    </message>
    <message>
        <source>The logger is not answering. The experiment was stopped and the data received so far is kept. Make sure the logger is turned on and connected, then start again or reconnect it.</source>
        <translation>Der Datenlogger antwortet nicht. Das Experiment wurde gestoppt, die bisher empfangenen Daten bleiben erhalten. Stellen Sie sicher, dass der Datenlogger eingeschaltet und verbunden ist, und starten Sie dann erneut oder verbinden Sie ihn neu.</translation>
    </message>
</context>
<context>
    <name>CMetersWindow</name>
    <message>
        <source>Meters</source>
        <translation>Anzeigen</translation>
    </message>
</context>
<context>
    <name>CMinimalSetupWindow</name>
    <message>
        <source>&amp;Rate</source>
        <translation>Mess&amp;rate</translation>
    </message>
    <message>
        <source>&amp;Duration</source>
        <translation>&amp;Dauer</translation>
    </message>
    <message>
        <source>Full Setup &gt;&gt;</source>
        <translation>Alle Einstellungen &gt;&gt;</translation>
    </message>
    <message>
        <source>Current Setup Summary</source>
        <translation>Aktuelle Einstellungen</translation>
    </message>
    <message>
        <source>Sampling rate:</source>
        <translation>Messrate:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Dauer:</translation>
    </message>
</context>
<context>
    <name>CProjectLoader</name>
    <message>
        <source>Sorry, Sciventa4 cannot open this file. Try upgrading to a more recent version of Sciventa4. If that doesn&apos;t help you can contact support at %1</source>
        <translation>Sciventa4 kann diese Datei leider nicht öffnen. Aktualisieren Sie Sciventa4 auf eine neuere Version. Wenn das nicht hilft, wenden Sie sich an den Support: %1</translation>
    </message>
    <message>
        <source>Sorry, this file is not supported by your version of Sciventa4.</source>
        <translation>Diese Datei wird von Ihrer Version von Sciventa4 leider nicht unterstützt.</translation>
    </message>
    <message>
        <source> Try upgrading to the most recent version of Sciventa4 and try again</source>
        <translation> Aktualisieren Sie Sciventa4 auf die neueste Version und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>The file cannot be read. You may not have permission to open it.</source>
        <translation>Die Datei kann nicht gelesen werden. Möglicherweise fehlt Ihnen die Berechtigung, sie zu öffnen.</translation>
    </message>
    <message>
        <source>It is not a Sciventa4 project file.</source>
        <translation>Es ist keine Sciventa4-Projektdatei.</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends in the middle of its data. It may not have been copied whole.</source>
        <translation>Die Datei ist unvollständig: Sie endet mitten in ihren Daten. Vielleicht wurde sie nicht vollständig kopiert.</translation>
    </message>
    <message>
        <source>The file is damaged: part of it is not project data.</source>
        <translation>Die Datei ist beschädigt: Ein Teil davon sind keine Projektdaten.</translation>
    </message>
    <message>
        <source>Sciventa4 cannot open the file %1.</source>
        <translation>Sciventa4 kann die Datei %1 nicht öffnen.</translation>
    </message>
    <message>
        <source>If you need help, you can contact support at %1</source>
        <translation>Wenn Sie Hilfe brauchen, wenden Sie sich an den Support unter %1</translation>
    </message>
    <message>
        <source>Sorry, Sciventa4 cannot open this file: it is far larger, or holds far more runs or data series, than any Ostra file. It may be damaged.</source>
        <translation>Sciventa4 kann diese Datei leider nicht öffnen: Sie ist weit größer als jede Ostra-Datei oder enthält weit mehr Messungen oder Datenreihen. Möglicherweise ist sie beschädigt.</translation>
    </message>
    <message>
        <source>Parts of this project were made by a newer version of Sciventa4 and were not read. The file is left as it is: saving asks for a new name.</source>
        <translation>Teile dieses Projekts wurden mit einer neueren Version von Sciventa4 erstellt und nicht gelesen. Die Datei bleibt unverändert: Beim Speichern wird nach einem neuen Namen gefragt.</translation>
    </message>
    <message>
        <source>It was made by a newer version of Sciventa4, or it is damaged.</source>
        <translation>Sie wurde mit einer neueren Version von Sciventa4 erstellt oder ist beschädigt.</translation>
    </message>
    <message>
        <source>It is not a file but a pipe, a device or a folder.</source>
        <translation>Es ist keine Datei, sondern eine Pipe, ein Gerät oder ein Ordner.</translation>
    </message>
    <message>
        <source>The end of the file is damaged and was not read; what came before it is shown. The file is left as it is: saving asks for a new name.</source>
        <translation>Das Ende der Datei ist beschädigt und wurde nicht gelesen; was davor steht, wird angezeigt. Die Datei bleibt unverändert: Beim Speichern wird nach einem neuen Namen gefragt.</translation>
    </message>
    <message>
        <source>The file ends early, in the middle of its data. What it held up to there is shown: runs read: %1, data series read: %2. Saving asks for a new name.</source>
        <translation>Die Datei endet vorzeitig, mitten in ihren Daten. Was sie bis dahin enthielt, wird angezeigt: gelesene Messungen: %1, gelesene Datenreihen: %2. Beim Speichern wird nach einem neuen Namen gefragt.</translation>
    </message>
    <message>
        <source>Sciventa4 cannot open the file %1: it is not an Ostra file.</source>
        <translation>Sciventa4 kann die Datei %1 nicht öffnen: Sie ist keine Ostra-Datei.</translation>
    </message>
</context>
<context>
    <name>CProjectWorkspace</name>
    <message>
        <source>Opening the project...</source>
        <translation>Projekt wird geöffnet...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
            <numerusform>%n Messwert ist auf der Leitung verloren gegangen.</numerusform>
            <numerusform>%n Messwerte sind auf der Leitung verloren gegangen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The logger restarted. The experiment was stopped and the data received so far is kept.</source>
        <translation>Der Datenlogger hat neu gestartet. Das Experiment wurde gestoppt, die bisher empfangenen Daten bleiben erhalten.</translation>
    </message>
</context>
<context>
    <name>CSafeFileWriter</name>
    <message>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>The file or its folder cannot be written to (no permission, or a read-only disk).</source>
        <translation>Die Datei oder ihr Ordner kann nicht beschrieben werden (keine Berechtigung oder schreibgeschützter Datenträger).</translation>
    </message>
    <message>
        <source>The disk reported an error: %1</source>
        <translation>Der Datenträger meldete einen Fehler: %1</translation>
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
        <translation>0 - 0.0785 * Durchmesser²</translation>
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
        <translation>0 - 1023 * Tropfenvolumen</translation>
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
        <translation>0 - 200 Schläge/min</translation>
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
        <translation>0.0000068 * Messrate²</translation>
    </message>
    <message>
        <source>0.000014 * Rate</source>
        <comment>Sensors List</comment>
        <translation>0.000014 * Messrate</translation>
    </message>
    <message>
        <source>0.000019 * Diameter²</source>
        <comment>Sensors List</comment>
        <translation>0.000019 * Durchmesser²</translation>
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
        <translation>0.000275 * Messrate²</translation>
    </message>
    <message>
        <source>0.0003 * Rate²|0.0005 * Rate²</source>
        <comment>Sensors List</comment>
        <translation>0.0003 * Messrate²|0.0005 * Messrate²</translation>
    </message>
    <message>
        <source>0.00049V</source>
        <comment>Sensors List</comment>
        <translation>0.00049V</translation>
    </message>
    <message>
        <source>0.000505 * Rate</source>
        <comment>Sensors List</comment>
        <translation>0.000505 * Messrate</translation>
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
        <translation>0.00098 Gauß</translation>
    </message>
    <message>
        <source>0.0011 * Rate</source>
        <comment>Sensors List</comment>
        <translation>0.0011 * Messrate</translation>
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
        <translation>0.005 * Messrate|0.001 * Messrate</translation>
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
        <translation>0.049 Schläge/min</translation>
    </message>
    <message>
        <source>0.049gauss</source>
        <comment>Sensors List</comment>
        <translation>0.049 Gauß</translation>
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
        <translation>0.98 Gauß</translation>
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
        <translation>Beschleunigung (eingehend)</translation>
    </message>
    <message>
        <source>Acceleration (Outgoing)</source>
        <comment>Sensors List</comment>
        <translation>Beschleunigung (ausgehend)</translation>
    </message>
    <message>
        <source>Acceleration X</source>
        <comment>Sensors List</comment>
        <translation>Beschleunigung X</translation>
    </message>
    <message>
        <source>Acceleration Y</source>
        <comment>Sensors List</comment>
        <translation>Beschleunigung Y</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <comment>Sensors List</comment>
        <translation>Beschleunigung</translation>
    </message>
    <message>
        <source>Angle</source>
        <comment>Sensors List</comment>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Angular acceleration</source>
        <comment>Sensors List</comment>
        <translation>Winkelbeschleunigung</translation>
    </message>
    <message>
        <source>Angular velocity</source>
        <comment>Sensors List</comment>
        <translation>Winkelgeschwindigkeit</translation>
    </message>
    <message>
        <source>Blood Pressure</source>
        <comment>Sensors List</comment>
        <translation>Blutdruck</translation>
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
        <translation>Ladung</translation>
    </message>
    <message>
        <source>Charge ±0.025</source>
        <comment>Sensors List</comment>
        <translation>Ladung ±0.025</translation>
    </message>
    <message>
        <source>Charge ±0.25</source>
        <comment>Sensors List</comment>
        <translation>Ladung ±0.25</translation>
    </message>
    <message>
        <source>Colorimeter</source>
        <comment>Sensors List</comment>
        <translation>Kolorimeter</translation>
    </message>
    <message>
        <source>Conductivity</source>
        <comment>Sensors List</comment>
        <translation>Leitfähigkeit</translation>
    </message>
    <message>
        <source>Cuff Pressure</source>
        <comment>Sensors List</comment>
        <translation>Manschettendruck</translation>
    </message>
    <message>
        <source>Current</source>
        <comment>Sensors List</comment>
        <translation>Stromstärke</translation>
    </message>
    <message>
        <source>Distance</source>
        <comment>Sensors List</comment>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Drop Counter</source>
        <comment>Sensors List</comment>
        <translation>Tropfenzähler</translation>
    </message>
    <message>
        <source>Drop Volume</source>
        <comment>Sensors List</comment>
        <translation>Tropfenvolumen</translation>
    </message>
    <message>
        <source>Dual Axis Magnetic</source>
        <comment>Sensors List</comment>
        <translation>Magnetfeld, zweiachsig</translation>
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
        <translation>Leer</translation>
    </message>
    <message>
        <source>Flow</source>
        <comment>Sensors List</comment>
        <translation>Durchfluss</translation>
    </message>
    <message>
        <source>Force</source>
        <comment>Sensors List</comment>
        <translation>Kraft</translation>
    </message>
    <message>
        <source>Force, Pull - positive</source>
        <comment>Sensors List</comment>
        <translation>Kraft, Zug - positiv</translation>
    </message>
    <message>
        <source>Force, Push - positive</source>
        <comment>Sensors List</comment>
        <translation>Kraft, Druck - positiv</translation>
    </message>
    <message>
        <source>GM counter</source>
        <comment>Sensors List</comment>
        <translation>Geigerzähler</translation>
    </message>
    <message>
        <source>Heart rate (Exercise)</source>
        <comment>Sensors List</comment>
        <translation>Herzfrequenz (Belastung)</translation>
    </message>
    <message>
        <source>Heart rate</source>
        <comment>Sensors List</comment>
        <translation>Herzfrequenz</translation>
    </message>
    <message>
        <source>Humidity 2%</source>
        <comment>Sensors List</comment>
        <translation>Luftfeuchte 2%</translation>
    </message>
    <message>
        <source>Humidity 5%</source>
        <comment>Sensors List</comment>
        <translation>Luftfeuchte 5%</translation>
    </message>
    <message>
        <source>Humidity</source>
        <comment>Sensors List</comment>
        <translation>Luftfeuchte</translation>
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
        <translation>Licht</translation>
    </message>
    <message>
        <source>Light-150K</source>
        <comment>Sensors List</comment>
        <translation>Licht-150K</translation>
    </message>
    <message>
        <source>Light-600</source>
        <comment>Sensors List</comment>
        <translation>Licht-600</translation>
    </message>
    <message>
        <source>Light-6000</source>
        <comment>Sensors List</comment>
        <translation>Licht-6000</translation>
    </message>
    <message>
        <source>Magnetic field</source>
        <comment>Sensors List</comment>
        <translation>Magnetfeld</translation>
    </message>
    <message>
        <source>Magnetic</source>
        <comment>Sensors List</comment>
        <translation>Magnetisch</translation>
    </message>
    <message>
        <source>Microphone</source>
        <comment>Sensors List</comment>
        <translation>Mikrofon</translation>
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
        <translation>Normal</translation>
    </message>
    <message>
        <source>Oxygen DO2</source>
        <comment>Sensors List</comment>
        <translation>Sauerstoff DO2</translation>
    </message>
    <message>
        <source>Oxygen O2</source>
        <comment>Sensors List</comment>
        <translation>Sauerstoff O2</translation>
    </message>
    <message>
        <source>Oxygen</source>
        <comment>Sensors List</comment>
        <translation>Sauerstoff</translation>
    </message>
    <message>
        <source>Pa</source>
        <comment>Sensors List</comment>
        <translation>Pa</translation>
    </message>
    <message>
        <source>PhotoGate</source>
        <comment>Sensors List</comment>
        <translation>Lichtschranke</translation>
    </message>
    <message>
        <source>Pressure</source>
        <comment>Sensors List</comment>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Rotary motion</source>
        <comment>Sensors List</comment>
        <translation>Drehbewegung</translation>
    </message>
    <message>
        <source>S</source>
        <comment>Sensors List</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>Sensitive</source>
        <comment>Microphone</comment>
        <translation>Empfindlich</translation>
    </message>
    <message>
        <source>Smart pulley</source>
        <comment>Sensors List</comment>
        <translation>Rolle mit Sensor</translation>
    </message>
    <message>
        <source>Soil moisture</source>
        <comment>Sensors List</comment>
        <translation>Bodenfeuchte</translation>
    </message>
    <message>
        <source>Sound 45-80db</source>
        <comment>Sensors List</comment>
        <translation>Schall 45-80dB</translation>
    </message>
    <message>
        <source>Sound 65-110db</source>
        <comment>Sensors List</comment>
        <translation>Schall 65-110dB</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>Sensors List</comment>
        <translation>Schall</translation>
    </message>
    <message>
        <source>Spirometer</source>
        <comment>Sensors List</comment>
        <translation>Spirometer</translation>
    </message>
    <message>
        <source>Surface Temperature</source>
        <comment>Sensors List</comment>
        <translation>Oberflächentemperatur</translation>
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
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Turbidity</source>
        <comment>Sensors List</comment>
        <translation>Trübung</translation>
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
        <translation>Geschwindigkeit (eingehend)</translation>
    </message>
    <message>
        <source>Velocity (Outgoing)</source>
        <comment>Sensors List</comment>
        <translation>Geschwindigkeit (ausgehend)</translation>
    </message>
    <message>
        <source>Velocity</source>
        <comment>Sensors List</comment>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Voltage</source>
        <comment>Sensors List</comment>
        <translation>Spannung</translation>
    </message>
    <message>
        <source>Voltage ±30V</source>
        <comment>Sensors List</comment>
        <translation>Spannung ±30V</translation>
    </message>
    <message>
        <source>Volume</source>
        <comment>Sensors List</comment>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>W/m²</source>
        <comment>Sensors List</comment>
        <translation>W/m²</translation>
    </message>
    <message>
        <source>Wind direction</source>
        <comment>Sensors List</comment>
        <translation>Windrichtung</translation>
    </message>
    <message>
        <source>Wind speed</source>
        <comment>Sensors List</comment>
        <translation>Windgeschwindigkeit</translation>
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
        <translation>Schläge/min</translation>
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
        <translation>Gauß</translation>
    </message>
    <message>
        <source>infinite</source>
        <comment>Sensors List</comment>
        <translation>unbegrenzt</translation>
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
        <translation>±100 Gauß</translation>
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
        <translation>±2000 Gauß</translation>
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
        <translation>±2 Gauß</translation>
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
        <translation>Formular</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Trigger Sensor</source>
        <translation>Trigger-Sensor</translation>
    </message>
    <message>
        <source>Zero Set</source>
        <translation>Nullpunkt gesetzt</translation>
    </message>
</context>
<context>
    <name>CSetupSummaryRow</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>Anschlussnummer</translation>
    </message>
    <message>
        <source>Sensor Port</source>
        <translation>Sensoranschluss</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Kalibriert</translation>
    </message>
</context>
<context>
    <name>CSetupWindow</name>
    <message>
        <source>Every hour</source>
        <translation>Jede Stunde</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>Alle 30 Minuten</translation>
    </message>
    <message>
        <source>Every 10 minutes</source>
        <translation>Alle 10 Minuten</translation>
    </message>
    <message>
        <source>Every minute</source>
        <translation>Jede Minute</translation>
    </message>
    <message>
        <source>Every 10 seconds</source>
        <translation>Alle 10 Sekunden</translation>
    </message>
    <message>
        <source>Every second</source>
        <translation>Jede Sekunde</translation>
    </message>
    <message>
        <source>10 samples per second</source>
        <translation>10 Messwerte pro Sekunde</translation>
    </message>
    <message>
        <source>25 samples per second</source>
        <translation>25 Messwerte pro Sekunde</translation>
    </message>
    <message>
        <source>50 samples per second</source>
        <translation>50 Messwerte pro Sekunde</translation>
    </message>
    <message>
        <source>100 samples per second</source>
        <translation>100 Messwerte pro Sekunde</translation>
    </message>
    <message>
        <source>500 samples per second</source>
        <translation>500 Messwerte pro Sekunde</translation>
    </message>
    <message>
        <source>1000 samples per second</source>
        <translation>1000 Messwerte pro Sekunde</translation>
    </message>
    <message>
        <source>10000 samples per second</source>
        <translation>10000 Messwerte pro Sekunde</translation>
    </message>
    <message>
        <source>100000 samples per second</source>
        <translation>100000 Messwerte pro Sekunde</translation>
    </message>
    <message numerus="yes">
        <source>%n samples per second</source>
        <translation>
            <numerusform>%n Messwert pro Sekunde</numerusform>
            <numerusform>%n Messwerte pro Sekunde</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CTableDelegate</name>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Only real numbers can be inserted to table</source>
        <translation>In die Tabelle können nur reelle Zahlen eingegeben werden</translation>
    </message>
</context>
<context>
    <name>CTableModel</name>
    <message>
        <source>Time (mm:ss)</source>
        <translation>Zeit (mm:ss)</translation>
    </message>
</context>
<context>
    <name>CTableWindow</name>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>Table Window</source>
        <translation>Tabellenfenster</translation>
    </message>
    <message>
        <source>Track Data</source>
        <translation>Daten verfolgen</translation>
    </message>
    <message>
        <source>Font Settings</source>
        <translation>Schrifteinstellungen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Remove column?</source>
        <translation>Spalte entfernen?</translation>
    </message>
    <message>
        <source>Change Column Font</source>
        <translation>Spaltenschrift ändern</translation>
    </message>
    <message>
        <source>Remove Column</source>
        <translation>Spalte entfernen</translation>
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
        <translation>Verbindungsversuch...</translation>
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
            <numerusform>%n Messwert ist auf der Leitung verloren gegangen.</numerusform>
            <numerusform>%n Messwerte sind auf der Leitung verloren gegangen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The logger switched off. The experiment was stopped and the data received so far is kept.</source>
        <translation>Der Datenlogger hat sich ausgeschaltet. Das Experiment wurde gestoppt, die bisher empfangenen Daten bleiben erhalten.</translation>
    </message>
    <message>
        <source>The logger restarted. The experiment was stopped and the data received so far is kept.</source>
        <translation>Der Datenlogger hat neu gestartet. Das Experiment wurde gestoppt, die bisher empfangenen Daten bleiben erhalten.</translation>
    </message>
</context>
<context>
    <name>CVideoAnlysisWindow</name>
    <message>
        <source>Video file not found.</source>
        <translation>Videodatei nicht gefunden.</translation>
    </message>
    <message>
        <source>Video Analysis </source>
        <translation>Videoanalyse </translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>X-Position</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Y-Position</translation>
    </message>
    <message>
        <source>Open Video File</source>
        <translation>Videodatei öffnen</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>Videodateien</translation>
    </message>
    <message>
        <source>The name of the file you are trying to open includes illegal characters. Please rename file and try again.</source>
        <translation>Der Name der Datei, die Sie öffnen möchten, enthält unzulässige Zeichen. Bitte benennen Sie die Datei um und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video Analysis</source>
        <translation>Videoanalyse</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Setup Video</source>
        <translation>Video einrichten</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Previous Frame</source>
        <translation>Vorheriges Bild</translation>
    </message>
    <message>
        <source>Next Frame</source>
        <translation>Nächstes Bild</translation>
    </message>
    <message>
        <source>Track Object:</source>
        <translation>Objekt verfolgen:</translation>
    </message>
    <message>
        <source>Show Axes</source>
        <translation>Achsen anzeigen</translation>
    </message>
    <message>
        <source>Tracking Mode Auto/Manual</source>
        <translation>Verfolgungsmodus Auto/Manuell</translation>
    </message>
    <message>
        <source>Set Object</source>
        <translation>Objekt festlegen</translation>
    </message>
    <message>
        <source>Start Tracking</source>
        <translation>Verfolgung starten</translation>
    </message>
    <message>
        <source>No camera was found. Please connect a camera and open a new video window.</source>
        <translation>Es wurde keine Kamera gefunden. Bitte schließen Sie eine Kamera an und öffnen Sie ein neues Videofenster.</translation>
    </message>
    <message>
        <source>The camera is not ready yet. Please try again in a moment.</source>
        <translation>Die Kamera ist noch nicht bereit. Bitte versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Video capture error</source>
        <translation>Fehler bei der Videoaufnahme</translation>
    </message>
    <message>
        <source>Audio source cannot be opened</source>
        <translation>Die Audioquelle kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Video source cannot be opened</source>
        <translation>Die Videoquelle kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>This file could not be played: %1</source>
        <translation>Diese Datei konnte nicht abgespielt werden: %1</translation>
    </message>
    <message>
        <source>the player shows no picture of it</source>
        <translation>der Player zeigt kein Bild davon</translation>
    </message>
    <message>
        <source>The video %1 could not be copied beside the project: %2</source>
        <translation>Das Video %1 konnte nicht neben das Projekt kopiert werden: %2</translation>
    </message>
    <message>
        <source>The tracked object was lost at frame %1 (%2 s). The positions before it are kept; the rest can be tracked by hand (Tracking Mode Manual).</source>
        <translation>Das verfolgte Objekt ging bei Bild %1 (%2 s) verloren. Die Positionen davor bleiben erhalten; den Rest können Sie von Hand verfolgen (Verfolgungsmodus Manuell).</translation>
    </message>
</context>
<context>
    <name>CVideoDecoder</name>
    <message>
        <source>the video has fewer than two frames</source>
        <translation>das Video hat weniger als zwei Bilder</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>it is not a video file of a kind the program plays (AVI, MP4, MOV, MPEG or WMV)</source>
        <translation>es ist keine Videodatei einer Art, die das Programm abspielt (AVI, MP4, MOV, MPEG oder WMV)</translation>
    </message>
    <message>
        <source>this computer has no reader for its kind of file</source>
        <translation>dieser Computer kann diese Art von Datei nicht lesen</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>nicht genügend Speicher</translation>
    </message>
    <message>
        <source>the file is damaged or incomplete</source>
        <translation>die Datei ist beschädigt oder unvollständig</translation>
    </message>
    <message>
        <source>it holds no video</source>
        <translation>sie enthält kein Video</translation>
    </message>
    <message>
        <source>its kind of video cannot be decoded here</source>
        <translation>diese Art von Video kann hier nicht dekodiert werden</translation>
    </message>
    <message>
        <source>a frame could not be converted</source>
        <translation>ein Bild konnte nicht umgewandelt werden</translation>
    </message>
    <message>
        <source>the video could not be decoded</source>
        <translation>das Video konnte nicht dekodiert werden</translation>
    </message>
    <message>
        <source>its frames (%1 x %2 pixels) are larger than the %3 megapixels the program plays</source>
        <translation>seine Bilder (%1 x %2 Pixel) sind größer als die %3 Megapixel, die das Programm abspielt</translation>
    </message>
    <message>
        <source>its frames (%1 x %2 pixels) take more than the %3 megapixels the program plays once the decoder has padded them</source>
        <translation>seine Bilder (%1 x %2 Pixel) belegen nach dem Auffüllen durch den Decoder mehr als die %3 Megapixel, die das Programm abspielt</translation>
    </message>
    <message>
        <source>none of its frames can be decoded</source>
        <translation>keines seiner Bilder lässt sich dekodieren</translation>
    </message>
</context>
<context>
    <name>CVideoFilePlayer</name>
    <message>
        <source>the video gives no frame rate</source>
        <translation>das Video gibt keine Bildrate an</translation>
    </message>
</context>
<context>
    <name>CWindowsManager</name>
    <message>
        <source>The logger stopped sending data. End the experiment and keep the data received so far?</source>
        <translation>Der Datenlogger sendet keine Daten mehr. Das Experiment beenden und die bisher empfangenen Daten behalten?</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <comment>Download</comment>
        <translation>Herunterladen...</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Datenlogger</translation>
    </message>
    <message>
        <source>Logger failed to start running. Please reconnect the logger.</source>
        <translation>Der Datenlogger konnte die Messung nicht starten. Bitte verbinden Sie den Datenlogger neu.</translation>
    </message>
    <message>
        <source>Logger has not been detected</source>
        <translation>Kein Datenlogger erkannt</translation>
    </message>
    <message>
        <source>Sciventa4 cannot detect any audio input. Please check your video setup.</source>
        <translation>Sciventa4 findet keinen Audioeingang. Bitte überprüfen Sie die Video-Einstellungen.</translation>
    </message>
    <message>
        <source>Update successful.</source>
        <translation>Update erfolgreich.</translation>
    </message>
    <message>
        <source>Firmware update failed. The logger did not confirm the new firmware.</source>
        <translation>Firmware-Update fehlgeschlagen. Der Datenlogger hat die neue Firmware nicht bestätigt.</translation>
    </message>
    <message>
        <source>Firmware update failed. The logger did not accept the firmware file.</source>
        <translation>Firmware-Update fehlgeschlagen. Der Datenlogger hat die Firmware-Datei nicht angenommen.</translation>
    </message>
    <message>
        <source>Firmware update failed: the logger stopped answering. Please reconnect the logger.</source>
        <translation>Firmware-Update fehlgeschlagen: Der Datenlogger antwortet nicht mehr. Bitte verbinden Sie den Datenlogger neu.</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Firmware-Update</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>svb Files</source>
        <translation>svb-Dateien</translation>
    </message>
    <message>
        <source>Save failed: %1</source>
        <translation>Speichern fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>Datei laden</translation>
    </message>
    <message>
        <source>Sciventa4 files</source>
        <translation>Sciventa4-Dateien</translation>
    </message>
    <message>
        <source>Ostra files</source>
        <translation>Ostra-Dateien</translation>
    </message>
    <message>
        <source>Sciventa4</source>
        <translation>Sciventa4</translation>
    </message>
    <message>
        <source>Select firmware file</source>
        <comment>For firmware update</comment>
        <translation>Firmware-Datei auswählen</translation>
    </message>
    <message>
        <source>Firmware Files</source>
        <translation>Firmware-Dateien</translation>
    </message>
    <message>
        <source>The file %1 is not a usable firmware image.</source>
        <translation>Die Datei %1 ist kein verwendbares Firmware-Image.</translation>
    </message>
    <message>
        <source>Updating firmware to version %1, please do not turn off or disconnect your logger</source>
        <translation>Firmware wird auf Version %1 aktualisiert, bitte den Datenlogger nicht ausschalten oder trennen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Please select plot.</source>
        <translation>Bitte wählen Sie eine Kurve aus.</translation>
    </message>
    <message>
        <source>Please place two cursors on a plot.</source>
        <translation>Bitte setzen Sie zwei Cursor auf eine Kurve.</translation>
    </message>
    <message>
        <source>No plots</source>
        <translation>Keine Kurven</translation>
    </message>
    <message>
        <source>Close a video window to show this run&apos;s video.</source>
        <translation>Schließen Sie ein Videofenster, um das Video dieser Messung anzuzeigen.</translation>
    </message>
    <message numerus="yes">
        <source>This project has %n data windows; only the first %1 were opened. The data of every run has been read. Saving the project keeps only the opened windows.</source>
        <translation>
            <numerusform>Dieses Projekt hat %n Datenfenster; nur die ersten %1 wurden geöffnet. Die Daten aller Messungen wurden gelesen. Beim Speichern des Projekts bleiben nur die geöffneten Fenster erhalten.</numerusform>
            <numerusform>Dieses Projekt hat %n Datenfenster; nur die ersten %1 wurden geöffnet. Die Daten aller Messungen wurden gelesen. Beim Speichern des Projekts bleiben nur die geöffneten Fenster erhalten.</numerusform>
        </translation>
    </message>
    <message>
        <source>The help page %1 cannot be shown: no program on this computer opens it.</source>
        <translation>Die Hilfeseite %1 kann nicht angezeigt werden: Kein Programm auf diesem Computer öffnet sie.</translation>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Remove calibration</source>
        <translation>Kalibrierung entfernen</translation>
    </message>
    <message>
        <source>Point 2:</source>
        <translation>Punkt 2:</translation>
    </message>
    <message>
        <source>Measured Reading</source>
        <translation>Gemessener Wert</translation>
    </message>
    <message>
        <source>Real Reading</source>
        <translation>Wahrer Wert</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Kalibriert</translation>
    </message>
    <message>
        <source>Point 1:</source>
        <translation>Punkt 1:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <source>Sciventa4</source>
        <translation>Sciventa4</translation>
    </message>
    <message>
        <source>Please enter a real value</source>
        <translation>Bitte geben Sie den wahren Wert ein</translation>
    </message>
    <message>
        <source>The value is out of range</source>
        <translation>Der Wert liegt außerhalb des Messbereichs</translation>
    </message>
    <message>
        <source>Sensor Range is:</source>
        <translation>Sensor-Messbereich:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Both points were locked at the same sensor reading. Please lock the second point at another reading.</source>
        <translation>Beide Punkte wurden beim selben Sensormesswert festgelegt. Bitte legen Sie den zweiten Punkt bei einem anderen Messwert fest.</translation>
    </message>
</context>
<context>
    <name>CosmarionDialog</name>
    <message>
        <source>Logout</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>Warning: the password travels unencrypted.</source>
        <translation>Achtung: Passwort wird unverschlüsselt gesendet.</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Network error.</source>
        <translation>Netzwerkfehler.</translation>
    </message>
    <message>
        <source>Authentification failed.</source>
        <translation>Anmeldung fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Cosmarion</source>
        <translation>Cosmarion</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Login password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Login name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>The service refused the login (fault %1).</source>
        <translation>Der Dienst hat die Anmeldung abgelehnt (Fehler %1).</translation>
    </message>
</context>
<context>
    <name>CurveFitDialog</name>
    <message>
        <source>Curve Fit</source>
        <translation>Kurvenanpassung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Polynomial</source>
        <translation>Polynom</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potenz</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponentiell</translation>
    </message>
    <message>
        <source>Curve fit :</source>
        <translation>Kurvenanpassung:</translation>
    </message>
    <message>
        <source>Order :</source>
        <translation>Grad:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Please select plot.</source>
        <translation>Bitte wählen Sie eine Kurve aus.</translation>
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
        <translation>Datenreihe: %1</translation>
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
        <translation>Möchten Sie diese Daten wirklich löschen?</translation>
    </message>
    <message>
        <source>sensor</source>
        <translation>Sensor</translation>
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
        <translation>Möchten Sie diese Daten wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>Dialog_printTable</name>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Print Type</source>
        <translation>Druckbereich</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>To</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DropCounterCalibration</name>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Drop Volume</source>
        <translation>Tropfenvolumen</translation>
    </message>
    <message>
        <source>Drop Volume (mL):</source>
        <translation>Tropfenvolumen (mL):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Sciventa</source>
        <translation>Sciventa</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Ungültige Eingabe</translation>
    </message>
</context>
<context>
    <name>FullSetupCalibrateColumn</name>
    <message>
        <source>Set</source>
        <translation>Festlegen</translation>
    </message>
</context>
<context>
    <name>FullSetupMeasurementsColumn</name>
    <message>
        <source>Set &gt;</source>
        <translation>Setzen &gt;</translation>
    </message>
</context>
<context>
    <name>FullSetupSetZeroColumn</name>
    <message>
        <source>Wait</source>
        <translation>Warten</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Festlegen</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>FullSetupTriggerColumn</name>
    <message>
        <source>Set</source>
        <translation>Festlegen</translation>
    </message>
</context>
<context>
    <name>FunctionsDialog</name>
    <message>
        <source>Math Function</source>
        <translation>Mathematische Funktion</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>Funktion:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Einheit:</translation>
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
        <translation>Online-Funktionen zurücksetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>input</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>input:</source>
        <translation>Eingang:</translation>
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
        <translation>Summe</translation>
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
        <translation>Quotient</translation>
    </message>
    <message>
        <source>LowerEnvelope</source>
        <translation>UntereHüllkurve</translation>
    </message>
    <message>
        <source>UpperEnvelope</source>
        <translation>ObereHüllkurve</translation>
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
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Integral</source>
        <translation>Integral</translation>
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
        <translation>Produkt</translation>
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
        <translation>Differenz</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>tan</translation>
    </message>
    <message>
        <source>Blood pressure</source>
        <translation>Blutdruck</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Ungültige Eingabe</translation>
    </message>
    <message>
        <source>Valid input &apos;0&apos;-&apos;9&apos;, &apos;.&apos; ,&apos;-&apos;</source>
        <translation>Gültige Eingabe: &apos;0&apos;-&apos;9&apos;, &apos;.&apos; ,&apos;-&apos;</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Online function</source>
        <translation>Online-Funktion</translation>
    </message>
    <message>
        <source>An online function of two series needs two live inputs.</source>
        <translation>Eine Online-Funktion aus zwei Datenreihen benötigt zwei Live-Eingänge.</translation>
    </message>
    <message>
        <source>You are already displaying the maximum allowable amount of 10 online functions!</source>
        <translation>Es werden bereits die maximal zulässigen 10 Online-Funktionen angezeigt!</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Betrag</translation>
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
        <translation>Arkuskosinus</translation>
    </message>
    <message>
        <source>A * Arccosine(B * G1) argument in radians</source>
        <translation>A * Arkuskosinus(B * G1), Argument im Bogenmaß</translation>
    </message>
    <message>
        <source>Arcsine</source>
        <translation>Arkussinus</translation>
    </message>
    <message>
        <source>A * Arcsine(B * G1) argument in radians</source>
        <translation>A * Arkussinus(B * G1), Argument im Bogenmaß</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Kosinus</translation>
    </message>
    <message>
        <source>A * cosine(B * G1 + C) argument in radians</source>
        <translation>A * Kosinus(B * G1 + C), Argument im Bogenmaß</translation>
    </message>
    <message>
        <source>Delta Y</source>
        <translation>Delta Y</translation>
    </message>
    <message>
        <source>G1 minus first sampling point value</source>
        <translation>G1 minus Wert des ersten Messwerts</translation>
    </message>
    <message>
        <source>Derivative</source>
        <translation>Ableitung</translation>
    </message>
    <message>
        <source>d(G1)/dt</source>
        <translation>d(G1)/dt</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>(A * G1) / (B * G2)</source>
        <translation>(A * G1) / (B * G2)</translation>
    </message>
    <message>
        <source>Envelope (lower)</source>
        <translation>Hüllkurve (unten)</translation>
    </message>
    <message>
        <source>Lower Envelope with tolerance of A values of G1</source>
        <translation>Untere Hüllkurve mit Toleranz von A Werten von G1</translation>
    </message>
    <message>
        <source>Envelope (upper)</source>
        <translation>Hüllkurve (oben)</translation>
    </message>
    <message>
        <source>Upper Envelope with tolerance of A values of G1</source>
        <translation>Obere Hüllkurve mit Toleranz von A Werten von G1</translation>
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
        <translation>Diskretes Spektrum von G1: der Betrag bei jeder Frequenz</translation>
    </message>
    <message>
        <source>Calculate the Frequency of G1 (minimum A in one cycle)</source>
        <translation>Frequenz von G1 berechnen (Minimum A in einer Periode)</translation>
    </message>
    <message>
        <source>A + (B * Sum of G1 * dt)</source>
        <translation>A + (B * Summe von G1 * dt)</translation>
    </message>
    <message>
        <source>Kinetic Energy</source>
        <translation>Kinetische Energie</translation>
    </message>
    <message>
        <source>0.5*A*G1²</source>
        <translation>0.5*A*G1²</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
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
        <translation>Multiplikation</translation>
    </message>
    <message>
        <source>(A * G1) * (B * G2)</source>
        <translation>(A * G1) * (B * G2)</translation>
    </message>
    <message>
        <source>Quadratic (y=Ax²+Bx+C)</source>
        <translation>Quadratisch (y=Ax²+Bx+C)</translation>
    </message>
    <message>
        <source>A*G1²+B*G1+C</source>
        <translation>A*G1²+B*G1+C</translation>
    </message>
    <message>
        <source>Reciprocal (1/X)</source>
        <translation>Kehrwert (1/X)</translation>
    </message>
    <message>
        <source>A / (G1 + B) + C</source>
        <translation>A / (G1 + B) + C</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>A * sine(B * G1 + C) argument in radians</source>
        <translation>A * Sinus(B * G1 + C), Argument im Bogenmaß</translation>
    </message>
    <message>
        <source>Square (X²)</source>
        <translation>Quadrat (X²)</translation>
    </message>
    <message>
        <source>A * (B * G1)²</source>
        <translation>A * (B * G1)²</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Quadratwurzel</translation>
    </message>
    <message>
        <source>A * sqrt(B * G1 + C)</source>
        <translation>A * sqrt(B * G1 + C)</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Subtraktion</translation>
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
        <translation>A * Tangens(B * G1 + C), Argument im Bogenmaß</translation>
    </message>
    <message>
        <source>Blood Pressure</source>
        <translation>Blutdruck</translation>
    </message>
    <message>
        <source>Calculate: Systolic, Diastolic, MAP and heart rate of G1</source>
        <translation>Berechnen: Systole, Diastole, MAD und Herzfrequenz aus G1</translation>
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
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Work Space</source>
        <translation>Arbeitsbereich</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation>Videoaufnahme</translation>
    </message>
    <message>
        <source>Lock Video Recording and Logger Run</source>
        <translation>Videoaufnahme mit Datenlogger-Messung koppeln</translation>
    </message>
    <message>
        <source>Experiment Mode</source>
        <translation>Versuchsmodus</translation>
    </message>
    <message>
        <source>Logger is running, do you want to stop?</source>
        <translation>Der Datenlogger misst gerade. Möchten Sie die Messung beenden?</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Möchten Sie Ihre Änderungen speichern?</translation>
    </message>
    <message>
        <source>Video tracking is in progress.</source>
        <translation>Die Videoverfolgung läuft.</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>History Window</source>
        <translation>Verlaufsfenster</translation>
    </message>
    <message>
        <source>Setup Window</source>
        <translation>Einstellungsfenster</translation>
    </message>
    <message>
        <source>Graph Window</source>
        <translation>Diagrammfenster</translation>
    </message>
    <message>
        <source>Table Window</source>
        <translation>Tabellenfenster</translation>
    </message>
    <message>
        <source>Meter Window</source>
        <translation>Anzeigefenster</translation>
    </message>
    <message>
        <source>Video Window</source>
        <translation>Videofenster</translation>
    </message>
    <message>
        <source>Calculator Window</source>
        <translation>Rechnerfenster</translation>
    </message>
    <message>
        <source>notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Align to Grid</source>
        <translation>Am Raster ausrichten</translation>
    </message>
    <message>
        <source>Curve fit</source>
        <translation>Kurvenanpassung</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Math functions</source>
        <translation>Mathematische Funktionen</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>Steigung</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Photogate</source>
        <translation>Lichtschranke</translation>
    </message>
    <message>
        <source>&amp;Save As</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Firmware-Update</translation>
    </message>
    <message>
        <source>Login to Cosmarion</source>
        <translation>Bei Cosmarion anmelden</translation>
    </message>
    <message>
        <source>Upload to Cosmarion</source>
        <translation>Zu Cosmarion hochladen</translation>
    </message>
    <message>
        <source>Stop uploading to Cosmarion</source>
        <translation>Hochladen zu Cosmarion beenden</translation>
    </message>
    <message>
        <source>Online Upload to Cosmarion</source>
        <translation>Live-Hochladen zu Cosmarion</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Datenlogger</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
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
        <translation>Gespeichert unter %1.</translation>
    </message>
    <message>
        <source>Saved to %1. No program on this computer opens this file.</source>
        <translation>Gespeichert unter %1. Kein Programm auf diesem Computer öffnet diese Datei.</translation>
    </message>
</context>
<context>
    <name>MultiLanguage</name>
    <message>
        <source>Changes will take effect after restarting Sciventa.</source>
        <translation>Änderungen werden nach einem Neustart von Sciventa wirksam.</translation>
    </message>
</context>
<context>
    <name>Paths</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>It is a pipe, not a file.</source>
        <translation>Es ist eine Pipe, keine Datei.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>Es ist ein Gerät, keine Datei.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine normale Datei.</translation>
    </message>
    <message>
        <source>The settings file %1 was not read. %2 Sciventa4 uses its default settings.</source>
        <translation>Die Einstellungsdatei %1 wurde nicht gelesen. %2 Sciventa4 verwendet seine Standardeinstellungen.</translation>
    </message>
    <message>
        <source>It is damaged. It was kept as %1.</source>
        <translation>Sie ist beschädigt. Sie wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>It is damaged.</source>
        <translation>Sie ist beschädigt.</translation>
    </message>
    <message>
        <source>Sciventa4 could not save its settings to %1. %2 Your choices stay in use until Sciventa4 is closed.</source>
        <translation>Sciventa4 konnte seine Einstellungen nicht in %1 speichern. %2 Ihre Auswahl bleibt bis zum Schließen von Sciventa4 in Gebrauch.</translation>
    </message>
    <message>
        <source>Its temporary copy could not be written.</source>
        <translation>Ihre temporäre Kopie konnte nicht geschrieben werden.</translation>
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
        <translation>Messung</translation>
    </message>
    <message>
        <source>Starting firmware update    </source>
        <comment>FW update</comment>
        <translation>Firmware-Update startet     </translation>
    </message>
    <message>
        <source>Updating                    </source>
        <comment>FW update</comment>
        <translation>Update läuft                </translation>
    </message>
    <message>
        <source>Firmware file transfer...</source>
        <comment>FW update</comment>
        <translation>Firmware-Datei wird übertragen...</translation>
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
        <translation>0.00098 Gauß</translation>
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
        <translation>0.049 Gauß</translation>
    </message>
    <message>
        <source>Empty</source>
        <comment>Sensors List</comment>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Exercise heart rate</source>
        <comment>Sensors List</comment>
        <translation>Belastungs-Herzfrequenz</translation>
    </message>
    <message>
        <source>Magnetic field</source>
        <comment>Sensors List</comment>
        <translation>Magnetfeld</translation>
    </message>
    <message>
        <source>Magnetic</source>
        <comment>Sensors List</comment>
        <translation>Magnetisch</translation>
    </message>
    <message>
        <source>Rotary</source>
        <comment>Sensors List</comment>
        <translation>Drehsensor</translation>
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
        <translation>Spannung</translation>
    </message>
    <message>
        <source>Voltage ±1</source>
        <comment>Sensors List</comment>
        <translation>Spannung ±1</translation>
    </message>
    <message>
        <source>Voltage ±10</source>
        <comment>Sensors List</comment>
        <translation>Spannung ±10</translation>
    </message>
    <message>
        <source>Voltage ±25</source>
        <comment>Sensors List</comment>
        <translation>Spannung ±25</translation>
    </message>
    <message>
        <source>exercise heart rate 8V</source>
        <comment>Sensors List</comment>
        <translation>Belastungs-Herzfrequenz 8V</translation>
    </message>
    <message>
        <source>gauss</source>
        <comment>Sensors List</comment>
        <translation>Gauß</translation>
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
        <translation>±100 Gauß</translation>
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
        <translation>±2 Gauß</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>QTranslator</name>
    <message>
        <source>Save CSV File</source>
        <translation>CSV-Datei speichern</translation>
    </message>
    <message>
        <source>Sciventa Files</source>
        <translation>Sciventa-Dateien</translation>
    </message>
    <message>
        <source>CSV Files</source>
        <translation>CSV-Dateien</translation>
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
        <translation>Von - bis</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Average :</source>
        <translation>Mittelwert:</translation>
    </message>
    <message>
        <source>Median :</source>
        <translation>Median:</translation>
    </message>
    <message>
        <source>StDev :</source>
        <translation>Std.-Abw.:</translation>
    </message>
    <message>
        <source>Min :</source>
        <translation>Min:</translation>
    </message>
    <message>
        <source>Max :</source>
        <translation>Max:</translation>
    </message>
    <message>
        <source>Sum :</source>
        <translation>Summe:</translation>
    </message>
    <message>
        <source>Area :</source>
        <translation>Fläche:</translation>
    </message>
    <message>
        <source>Samples :</source>
        <translation>Messwerte:</translation>
    </message>
    <message>
        <source>Rate :</source>
        <translation>Messrate:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Samples per second</source>
        <translation>Messwerte pro Sekunde</translation>
    </message>
</context>
<context>
    <name>TimingWizard</name>
    <message>
        <source>What do you want to messure?</source>
        <translation>Was möchten Sie messen?</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Beschleunigung</translation>
    </message>
    <message>
        <source>At one gate</source>
        <translation>An einer Lichtschranke</translation>
    </message>
    <message>
        <source>Between gates</source>
        <translation>Zwischen Lichtschranken</translation>
    </message>
    <message>
        <source>Pendulum (one gate)</source>
        <translation>Pendel (eine Lichtschranke)</translation>
    </message>
    <message>
        <source>Colission (two gates)</source>
        <translation>Stoß (zwei Lichtschranken)</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Abstand:</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Timing Wizard: Step 1 of 2 - Measurement</source>
        <translation>Zeitmessungs-Assistent: Schritt 1 von 2 - Messgröße</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Timing Wizard : Step 2 of 2 - Method</source>
        <translation>Zeitmessungs-Assistent: Schritt 2 von 2 - Methode</translation>
    </message>
    <message>
        <source>No suitable plot !</source>
        <translation>Keine passende Kurve!</translation>
    </message>
</context>
<context>
    <name>TriggerDialog</name>
    <message>
        <source>Triggering</source>
        <translation>Triggerung</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delay sampling for</source>
        <translation>Messbeginn verzögern um</translation>
    </message>
    <message>
        <source>Start sampling when</source>
        <translation>Messung starten, wenn</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Above level</source>
        <translation>Über Schwellenwert</translation>
    </message>
    <message>
        <source>Below level</source>
        <translation>Unter Schwellenwert</translation>
    </message>
    <message>
        <source>millisecond</source>
        <translation>Millisekunden</translation>
    </message>
    <message>
        <source>second</source>
        <translation>Sekunden</translation>
    </message>
</context>
<context>
    <name>VideoModule</name>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>the file is not a Sciventa4 video part</source>
        <translation>die Datei ist kein Videomodul von Sciventa4</translation>
    </message>
    <message>
        <source>The video part could not be loaded from %1: %2
Video windows, the camera and video recording are not available.</source>
        <translation>Das Videomodul konnte nicht aus %1 geladen werden: %2
Videofenster, Kamera und Videoaufnahme sind nicht verfügbar.</translation>
    </message>
    <message>
        <source>the file %1 beside it would be loaded in its place; remove that file</source>
        <translation>die Datei %1 daneben würde an seiner Stelle geladen; entfernen Sie diese Datei</translation>
    </message>
</context>
<context>
    <name>XMLRPC</name>
    <message>
        <source>a series of the upload no longer exists</source>
        <translation>eine Datenreihe des Uploads existiert nicht mehr</translation>
    </message>
    <message>
        <source>Cosmarion</source>
        <translation>Cosmarion</translation>
    </message>
    <message>
        <source>Unsupported rate</source>
        <translation>Nicht unterstützte Messrate</translation>
    </message>
    <message>
        <source>Unsupported sensor</source>
        <translation>Nicht unterstützter Sensor</translation>
    </message>
    <message>
        <source>An upload is running and another one is waiting. Please try again later.</source>
        <translation>Ein Upload läuft und ein weiterer wartet. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>There is no data series to upload.</source>
        <translation>Es gibt keine Datenreihe zum Hochladen.</translation>
    </message>
    <message>
        <source>The run has fewer data series than the set-up has channels.</source>
        <translation>Die Messung hat weniger Datenreihen, als in den Einstellungen Kanäle vorgesehen sind.</translation>
    </message>
    <message>
        <source>A data series of the upload no longer exists.</source>
        <translation>Eine Datenreihe des Uploads existiert nicht mehr.</translation>
    </message>
    <message>
        <source>There is no experiment set-up to upload.</source>
        <translation>Es gibt keine Versuchseinstellungen zum Hochladen.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>the service answered %1 with fault %2 (%3)</source>
        <translation>der Dienst hat %1 mit Fehler %2 beantwortet (%3)</translation>
    </message>
    <message>
        <source>the sampling rate is not supported by the service</source>
        <translation>die Messrate wird vom Dienst nicht unterstützt</translation>
    </message>
    <message>
        <source>a sensor is not supported by the service</source>
        <translation>ein Sensor wird vom Dienst nicht unterstützt</translation>
    </message>
    <message>
        <source>the service&apos;s answer to StartExperiment is not a valid experiment id</source>
        <translation>die Antwort des Dienstes auf StartExperiment ist keine gültige Experiment-ID</translation>
    </message>
    <message>
        <source>the service refused the readings (answer %1)</source>
        <translation>der Dienst hat die Messwerte abgelehnt (Antwort %1)</translation>
    </message>
    <message>
        <source>the answer is larger than %1 bytes</source>
        <translation>die Antwort ist größer als %1 Bytes</translation>
    </message>
    <message>
        <source>no answer within %1 s</source>
        <translation>keine Antwort innerhalb von %1 s</translation>
    </message>
    <message>
        <source>the service answered with HTTP status %1</source>
        <translation>der Dienst hat mit HTTP-Status %1 geantwortet</translation>
    </message>
    <message>
        <source>the service&apos;s answer has no HTTP status</source>
        <translation>die Antwort des Dienstes hat keinen HTTP-Status</translation>
    </message>
    <message>
        <source>the service&apos;s answer is not valid XML-RPC (%1)</source>
        <translation>die Antwort des Dienstes ist kein gültiges XML-RPC (%1)</translation>
    </message>
    <message numerus="yes">
        <source>At most %n data series can be uploaded at once.</source>
        <translation>
            <numerusform>Es kann höchstens %n Datenreihe auf einmal hochgeladen werden.</numerusform>
            <numerusform>Es können höchstens %n Datenreihen auf einmal hochgeladen werden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The upload to Cosmarion was stopped. %n samples were not sent.</source>
        <translation>
            <numerusform>Das Hochladen zu Cosmarion wurde gestoppt. %n Messwert wurde nicht gesendet.</numerusform>
            <numerusform>Das Hochladen zu Cosmarion wurde gestoppt. %n Messwerte wurden nicht gesendet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The upload to Cosmarion failed: %1. %n samples were not sent.</source>
        <translation>
            <numerusform>Das Hochladen zu Cosmarion ist fehlgeschlagen: %1. %n Messwert wurde nicht gesendet.</numerusform>
            <numerusform>Das Hochladen zu Cosmarion ist fehlgeschlagen: %1. %n Messwerte wurden nicht gesendet.</numerusform>
        </translation>
    </message>
    <message>
        <source>the service&apos;s answer to the login is not valid</source>
        <translation>die Antwort des Dienstes auf die Anmeldung ist ungültig</translation>
    </message>
    <message numerus="yes">
        <source>The upload to Cosmarion was stopped. %n samples were not sent so far; the count for the whole run follows when the run ends.</source>
        <translation>
            <numerusform>Das Hochladen zu Cosmarion wurde gestoppt. Bisher wurde %n Messwert nicht gesendet; die Zahl für die ganze Messung folgt, wenn die Messung endet.</numerusform>
            <numerusform>Das Hochladen zu Cosmarion wurde gestoppt. Bisher wurden %n Messwerte nicht gesendet; die Zahl für die ganze Messung folgt, wenn die Messung endet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The upload to Cosmarion failed: %1. %n samples were not sent so far; the count for the whole run follows when the run ends.</source>
        <translation>
            <numerusform>Das Hochladen zu Cosmarion ist fehlgeschlagen: %1. Bisher wurde %n Messwert nicht gesendet; die Zahl für die ganze Messung folgt, wenn die Messung endet.</numerusform>
            <numerusform>Das Hochladen zu Cosmarion ist fehlgeschlagen: %1. Bisher wurden %n Messwerte nicht gesendet; die Zahl für die ganze Messung folgt, wenn die Messung endet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The run has ended: %n of its samples did not reach Cosmarion.</source>
        <translation>
            <numerusform>Die Messung ist beendet: %n ihrer Messwerte hat Cosmarion nicht erreicht.</numerusform>
            <numerusform>Die Messung ist beendet: %n ihrer Messwerte haben Cosmarion nicht erreicht.</numerusform>
        </translation>
    </message>
    <message>
        <source>The server&apos;s certificate has expired</source>
        <translation>Das Zertifikat des Servers ist abgelaufen</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not valid yet</source>
        <translation>Das Zertifikat des Servers ist noch nicht gültig</translation>
    </message>
    <message>
        <source>The server&apos;s certificate does not belong to %1</source>
        <translation>Das Zertifikat des Servers gehört nicht zu %1</translation>
    </message>
    <message>
        <source>The server&apos;s certificate has been revoked</source>
        <translation>Das Zertifikat des Servers wurde widerrufen</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted</source>
        <translation>Dem Zertifikat des Servers wird nicht vertraut</translation>
    </message>
    <message>
        <source>The server&apos;s certificate was refused (%1)</source>
        <translation>Das Zertifikat des Servers wurde abgelehnt (%1)</translation>
    </message>
    <message>
        <source>The server closed the connection before it answered</source>
        <translation>Der Server hat die Verbindung geschlossen, bevor er antwortete</translation>
    </message>
    <message>
        <source>The server %1 refused the connection</source>
        <translation>Der Server %1 hat die Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>The server %1 was not found</source>
        <translation>Der Server %1 wurde nicht gefunden</translation>
    </message>
    <message>
        <source>The connection to the server timed out</source>
        <translation>Die Verbindung zum Server hat das Zeitlimit überschritten</translation>
    </message>
    <message>
        <source>No secure connection to the server could be made</source>
        <translation>Es konnte keine sichere Verbindung zum Server hergestellt werden</translation>
    </message>
    <message>
        <source>The network is not available</source>
        <translation>Das Netzwerk ist nicht verfügbar</translation>
    </message>
    <message>
        <source>Network error (%1)</source>
        <translation>Netzwerkfehler (%1)</translation>
    </message>
    <message numerus="yes">
        <source>The service may have received the last %n of them: the call that carried them failed after it was sent.</source>
        <translation>
            <numerusform>Der Dienst hat den letzten %n davon vielleicht erhalten: der Aufruf, der ihn trug, ist nach dem Senden fehlgeschlagen.</numerusform>
            <numerusform>Der Dienst hat die letzten %n davon vielleicht erhalten: der Aufruf, der sie trug, ist nach dem Senden fehlgeschlagen.</numerusform>
        </translation>
    </message>
    <message>
        <source>the service has moved (HTTP status %1); the call was not sent to its new address</source>
        <translation>der Dienst ist umgezogen (HTTP-Status %1); der Aufruf wurde nicht an seine neue Adresse gesendet</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Firmware Version: </source>
        <translation>Firmware-Version: </translation>
    </message>
    <message>
        <source>Boot-Loader Version: </source>
        <translation>Bootloader-Version: </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Vantorq Education. All rights reserved.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Vantorq Education. Alle Rechte vorbehalten.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>cnoteswindow</name>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>B</source>
        <translation>F</translation>
    </message>
    <message>
        <source>I</source>
        <translation>K</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
</context>
</TS>
