<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AverageDialog</name>
    <message>
        <source>Averaging</source>
        <translation>Uśrednianie</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>Minimalne</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niskie</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średnie</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysokie</translation>
    </message>
    <message>
        <source>Points per side:</source>
        <translation>Punktów z każdej strony:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Custom  (%1 - %2)</source>
        <translation>Własne  (%1 - %2)</translation>
    </message>
</context>
<context>
    <name>BusyDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>CAddAnnotationDialog</name>
    <message>
        <source>Annotation</source>
        <translation>Adnotacja</translation>
    </message>
    <message>
        <source>Annotation Text</source>
        <translation>Tekst adnotacji</translation>
    </message>
</context>
<context>
    <name>CCalculator</name>
    <message>
        <source>Calculator</source>
        <translation>Kalkulator</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Stopnie</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radiany</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>Invalid opperand</source>
        <translation>Nieprawidłowy argument</translation>
    </message>
    <message>
        <source>Unknown Operator</source>
        <translation>Nieznany operator</translation>
    </message>
    <message>
        <source>Unknown Function</source>
        <translation>Nieznana funkcja</translation>
    </message>
    <message>
        <source>Missing Bracket</source>
        <translation>Brak nawiasu</translation>
    </message>
    <message>
        <source>Unclosed Bracket</source>
        <translation>Niezamknięty nawias</translation>
    </message>
    <message>
        <source>Missing Operand</source>
        <translation>Brak argumentu</translation>
    </message>
    <message>
        <source>Missing Opperand</source>
        <translation>Brak argumentu</translation>
    </message>
    <message>
        <source>Missing Operation</source>
        <translation>Brak działania</translation>
    </message>
    <message>
        <source>Function Missing Operand</source>
        <translation>Brak argumentu funkcji</translation>
    </message>
    <message>
        <source>Function Missing Bracket</source>
        <translation>Brak nawiasu funkcji</translation>
    </message>
    <message>
        <source>Factorial Invalid Operand</source>
        <translation>Silnia: nieprawidłowy argument</translation>
    </message>
    <message>
        <source>SQRT Invalid Operand</source>
        <translation>SQRT: nieprawidłowy argument</translation>
    </message>
    <message>
        <source>LN Invalid Operand</source>
        <translation>LN: nieprawidłowy argument</translation>
    </message>
    <message>
        <source>LOG Invalid Operand</source>
        <translation>LOG: nieprawidłowy argument</translation>
    </message>
    <message>
        <source>INVERSE Invalid Operand</source>
        <translation>Odwrotność: nieprawidłowy argument</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Przepełnienie</translation>
    </message>
    <message>
        <source>NaN</source>
        <translation>NaN</translation>
    </message>
    <message>
        <source>Expression too long</source>
        <translation>Wyrażenie jest za długie</translation>
    </message>
    <message>
        <source>back</source>
        <translation>cofnij</translation>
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
        <translation>Czas</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Przyspieszenie</translation>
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
        <translation>W tym projekcie nie ma już wolnych numerów pomiarów ani serii, więc nie można do niego nic dodać. Zapisz go i rozpocznij nowy projekt.</translation>
    </message>
</context>
<context>
    <name>CDeviceDetectionManager</name>
    <message>
        <source>The logger was disconnected. The experiment was stopped and the data received so far is kept.</source>
        <translation>Rejestrator został odłączony. Eksperyment został zatrzymany, a dotychczas odebrane dane zachowano.</translation>
    </message>
    <message>
        <source>Connecting...               </source>
        <comment>FW update</comment>
        <translation>Łączenie...                 </translation>
    </message>
    <message>
        <source>Connected                   </source>
        <comment>FW update</comment>
        <translation>Połączono                   </translation>
    </message>
    <message>
        <source>Starting update             </source>
        <comment>FW update</comment>
        <translation>Rozpoczynanie aktualizacji  </translation>
    </message>
    <message>
        <source>Trying to connect...        </source>
        <comment>FW update</comment>
        <translation>Próba połączenia...         </translation>
    </message>
    <message>
        <source>Logger is disconnected. Please make sure that it is in range and turned on. The experiment data is stored in the Logger memory and you can later use Download to retrieve the data.</source>
        <translation>Rejestrator jest rozłączony. Sprawdź, czy jest w zasięgu i włączony. Dane eksperymentu są zapisane w pamięci rejestratora; możesz je później odczytać poleceniem Pobierz dane.</translation>
    </message>
    <message>
        <source>Firmware update.</source>
        <translation>Aktualizacja firmware.</translation>
    </message>
    <message>
        <source>There was a problem with the upgrade. Reset by pressing the power button until the LED turns red. Then release and try upgrading again.</source>
        <translation>Wystąpił problem z aktualizacją. Zresetuj rejestrator, przytrzymując przycisk zasilania, aż dioda zmieni kolor na czerwony. Następnie puść przycisk i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Update successful.</source>
        <comment>FW update</comment>
        <translation>Aktualizacja zakończona pomyślnie.</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Aktualizacja firmware</translation>
    </message>
    <message>
        <source>Update successful.</source>
        <translation>Aktualizacja zakończona pomyślnie.</translation>
    </message>
</context>
<context>
    <name>CExperimentModeDialog</name>
    <message>
        <source>Measurement</source>
        <translation>Wielkość</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Przyspieszenie</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metoda</translation>
    </message>
    <message>
        <source>At one gate</source>
        <translation>Jedna fotobramka</translation>
    </message>
    <message>
        <source>Between gates</source>
        <translation>Między fotobramkami</translation>
    </message>
    <message>
        <source>Pendulum (one gate)</source>
        <translation>Wahadło (jedna fotobramka)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Odległość</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Paramter cannot be negative.</source>
        <translation>Parametr nie może być ujemny.</translation>
    </message>
    <message>
        <source>The length must be above 0.</source>
        <translation>Długość musi być większa od 0.</translation>
    </message>
    <message>
        <source>Sampling Mode</source>
        <translation>Tryb próbkowania</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Auto Sampling</source>
        <translation>Próbkowanie automatyczne</translation>
    </message>
    <message>
        <source>Event Based Time Measuring</source>
        <translation>Pomiar czasu wyzwalany zdarzeniami</translation>
    </message>
</context>
<context>
    <name>CFullSetupWindow</name>
    <message>
        <source>Full Setup</source>
        <translation>Pełna konfiguracja</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Zakres</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Ikona</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Wielkości</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Current Reading</source>
        <translation>Bieżący odczyt</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Wyzwalacz</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibruj</translation>
    </message>
    <message>
        <source>&lt;&lt; Minimal Setup</source>
        <translation>&lt;&lt; Podstawowa konfiguracja</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręcznie</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Próbka</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source> Auto Detection</source>
        <translation> Automatyczne wykrywanie</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Czujniki</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Próbki</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Czas trwania</translation>
    </message>
    <message>
        <source>Sampling</source>
        <translation>Próbkowanie</translation>
    </message>
    <message>
        <source>X Axis</source>
        <translation>Oś X</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dzień</numerusform>
            <numerusform>%n dni</numerusform>
            <numerusform>%n dni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n godzina</numerusform>
            <numerusform>%n godziny</numerusform>
            <numerusform>%n godzin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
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
        <translation>Za mało próbek.</translation>
    </message>
    <message>
        <source>Invalid values.</source>
        <translation>Nieprawidłowe wartości.</translation>
    </message>
    <message>
        <source>ArcCos defined between [-1 , 1]</source>
        <translation>ArcCos jest określony na [-1 , 1]</translation>
    </message>
    <message>
        <source>ArcSin defined between [-1 , 1]</source>
        <translation>ArcSin jest określony na [-1 , 1]</translation>
    </message>
    <message>
        <source>Out of range.</source>
        <translation>Poza zakresem.</translation>
    </message>
    <message>
        <source>Invalid values</source>
        <translation>Nieprawidłowe wartości</translation>
    </message>
    <message>
        <source>Blood Pressure</source>
        <translation>Ciśnienie krwi</translation>
    </message>
    <message>
        <source>Improper blood pressure measurement.</source>
        <translation>Nieprawidłowy pomiar ciśnienia krwi.</translation>
    </message>
    <message>
        <source>mmHg</source>
        <translation>mmHg</translation>
    </message>
    <message>
        <source>Systolic Pressure</source>
        <translation>Ciśnienie skurczowe</translation>
    </message>
    <message>
        <source>Diastolic Pressure</source>
        <translation>Ciśnienie rozkurczowe</translation>
    </message>
    <message>
        <source>MAP (Mean Arterial Pressure)</source>
        <translation>MAP (średnie ciśnienie tętnicze)</translation>
    </message>
    <message>
        <source>Pulse:</source>
        <translation>Tętno:</translation>
    </message>
    <message>
        <source>bpm</source>
        <translation>ud./min</translation>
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
        <translation>Liniowa</translation>
    </message>
    <message>
        <source>Exponential curve fit defined between (0 , Inf) </source>
        <translation>Dopasowanie wykładnicze jest określone na (0 , Inf) </translation>
    </message>
    <message>
        <source>Values must be greater than 0</source>
        <translation>Wartości muszą być większe od 0</translation>
    </message>
    <message>
        <source>Exponential-Curve</source>
        <translation>Krzywa-wykładnicza</translation>
    </message>
    <message>
        <source>The data must be greater and not equal to zero</source>
        <translation>Dane muszą być większe od zera i różne od niego</translation>
    </message>
    <message>
        <source>Power Curve</source>
        <translation>Krzywa potęgowa</translation>
    </message>
    <message>
        <source>Power-Curve(%1)</source>
        <translation>Krzywa-potęgowa(%1)</translation>
    </message>
    <message>
        <source>Polynomial-Curve(%1)(%2)</source>
        <translation>Krzywa-wielomianowa(%1)(%2)</translation>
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
        <translation>Całka</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>for</source>
        <translation>dla</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Śr.</translation>
    </message>
    <message>
        <source>Please verify data displayed matches selected measurement and/or method</source>
        <translation>Sprawdź, czy wyświetlane dane odpowiadają wybranej wielkości i/lub metodzie</translation>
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
        <translation>Właściwości wykresu</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Auto scale</source>
        <translation>Autoskalowanie</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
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
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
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
        <translation>Wpisz liczbę dla każdej granicy; minimum musi być mniejsze od maksimum.</translation>
    </message>
</context>
<context>
    <name>CGraphWindow</name>
    <message>
        <source>Graph</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Próbki</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Powiększenie</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Przesuń</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>Autoskalowanie</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Kursor</translation>
    </message>
    <message>
        <source>Second Cursor</source>
        <translation>Drugi kursor</translation>
    </message>
    <message>
        <source>Add Annotation</source>
        <translation>Dodaj adnotację</translation>
    </message>
    <message>
        <source>Move Annotation</source>
        <translation>Przesuń adnotację</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Właściwości</translation>
    </message>
    <message>
        <source>Copy Graph</source>
        <translation>Kopiuj wykres</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Predict</source>
        <translation>Przewiduj</translation>
    </message>
    <message>
        <source>Add Prediction</source>
        <translation>Dodaj przewidywanie</translation>
    </message>
    <message>
        <source>Erase Prediction</source>
        <translation>Usuń przewidywanie</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this annotation?</source>
        <translation>Czy na pewno chcesz usunąć tę adnotację?</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source> Slope = </source>
        <translation> Nachylenie = </translation>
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
        <translation>Pole = </translation>
    </message>
    <message>
        <source>Saving file failed.</source>
        <translation>Nie udało się zapisać pliku.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this plot?</source>
        <translation>Czy na pewno chcesz usunąć tę krzywą?</translation>
    </message>
</context>
<context>
    <name>CHistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Historia</translation>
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
        <translation>Próba połączenia...</translation>
    </message>
    <message>
        <source>The logger is not answering. The experiment was stopped and the data received so far is kept. Make sure the logger is turned on and connected, then start again or reconnect it.</source>
        <translation>Rejestrator nie odpowiada. Eksperyment został zatrzymany, a dotychczas odebrane dane zachowano. Sprawdź, czy rejestrator jest włączony i podłączony, a następnie zacznij od nowa lub podłącz go ponownie.</translation>
    </message>
</context>
<context>
    <name>CMetersWindow</name>
    <message>
        <source>Meters</source>
        <translation>Mierniki</translation>
    </message>
</context>
<context>
    <name>CMinimalSetupWindow</name>
    <message>
        <source>&amp;Rate</source>
        <translation>&amp;Częstotliwość</translation>
    </message>
    <message>
        <source>&amp;Duration</source>
        <translation>Czas &amp;trwania</translation>
    </message>
    <message>
        <source>Full Setup &gt;&gt;</source>
        <translation>Pełna konfiguracja &gt;&gt;</translation>
    </message>
    <message>
        <source>Current Setup Summary</source>
        <translation>Bieżąca konfiguracja</translation>
    </message>
    <message>
        <source>Sampling rate:</source>
        <translation>Częstotliwość próbkowania:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Czas trwania:</translation>
    </message>
</context>
<context>
    <name>CProjectLoader</name>
    <message>
        <source>Sorry, Sciventa4 cannot open this file. Try upgrading to a more recent version of Sciventa4. If that doesn&apos;t help you can contact support at %1</source>
        <translation>Niestety, Sciventa4 nie może otworzyć tego pliku. Spróbuj zaktualizować Sciventa4 do nowszej wersji. Jeśli to nie pomoże, skontaktuj się z pomocą techniczną: %1</translation>
    </message>
    <message>
        <source>Sorry, this file is not supported by your version of Sciventa4.</source>
        <translation>Niestety, ten plik nie jest obsługiwany przez Twoją wersję Sciventa4.</translation>
    </message>
    <message>
        <source> Try upgrading to the most recent version of Sciventa4 and try again</source>
        <translation> Zaktualizuj Sciventa4 do najnowszej wersji i spróbuj ponownie</translation>
    </message>
    <message>
        <source>The file cannot be read. You may not have permission to open it.</source>
        <translation>Nie można odczytać pliku. Być może nie masz uprawnień do jego otwarcia.</translation>
    </message>
    <message>
        <source>It is not a Sciventa4 project file.</source>
        <translation>To nie jest plik projektu Sciventa4.</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends in the middle of its data. It may not have been copied whole.</source>
        <translation>Plik jest niekompletny: kończy się w środku danych. Być może nie został skopiowany w całości.</translation>
    </message>
    <message>
        <source>The file is damaged: part of it is not project data.</source>
        <translation>Plik jest uszkodzony: jego część nie jest danymi projektu.</translation>
    </message>
    <message>
        <source>Sciventa4 cannot open the file %1.</source>
        <translation>Sciventa4 nie może otworzyć pliku %1.</translation>
    </message>
    <message>
        <source>If you need help, you can contact support at %1</source>
        <translation>Jeśli potrzebujesz pomocy, możesz skontaktować się z pomocą techniczną pod adresem %1</translation>
    </message>
    <message>
        <source>Sorry, Sciventa4 cannot open this file: it is far larger, or holds far more runs or data series, than any Ostra file. It may be damaged.</source>
        <translation>Niestety Sciventa4 nie może otworzyć tego pliku: jest znacznie większy niż jakikolwiek plik Ostra lub zawiera znacznie więcej pomiarów albo serii danych. Może być uszkodzony.</translation>
    </message>
    <message>
        <source>Parts of this project were made by a newer version of Sciventa4 and were not read. The file is left as it is: saving asks for a new name.</source>
        <translation>Części tego projektu zostały utworzone przez nowszą wersję Sciventa4 i nie zostały odczytane. Plik pozostaje bez zmian: przy zapisie zostanie zapytana nowa nazwa.</translation>
    </message>
    <message>
        <source>It was made by a newer version of Sciventa4, or it is damaged.</source>
        <translation>Został utworzony przez nowszą wersję Sciventa4 lub jest uszkodzony.</translation>
    </message>
    <message>
        <source>It is not a file but a pipe, a device or a folder.</source>
        <translation>To nie jest plik, lecz potok, urządzenie lub folder.</translation>
    </message>
    <message>
        <source>The end of the file is damaged and was not read; what came before it is shown. The file is left as it is: saving asks for a new name.</source>
        <translation>Koniec pliku jest uszkodzony i nie został odczytany; pokazano to, co go poprzedza. Plik pozostaje bez zmian: przy zapisie zostanie zapytana nowa nazwa.</translation>
    </message>
    <message>
        <source>The file ends early, in the middle of its data. What it held up to there is shown: runs read: %1, data series read: %2. Saving asks for a new name.</source>
        <translation>Plik kończy się przedwcześnie, w środku danych. Pokazano to, co zawierał do tego miejsca: odczytane pomiary: %1, odczytane serie danych: %2. Przy zapisie zostanie zapytana nowa nazwa.</translation>
    </message>
    <message>
        <source>Sciventa4 cannot open the file %1: it is not an Ostra file.</source>
        <translation>Sciventa4 nie może otworzyć pliku %1: to nie jest plik Ostra.</translation>
    </message>
</context>
<context>
    <name>CProjectWorkspace</name>
    <message>
        <source>Opening the project...</source>
        <translation>Otwieranie projektu...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
            <numerusform>Na łączu utracono %n próbkę.</numerusform>
            <numerusform>Na łączu utracono %n próbki.</numerusform>
            <numerusform>Na łączu utracono %n próbek.</numerusform>
        </translation>
    </message>
    <message>
        <source>The logger restarted. The experiment was stopped and the data received so far is kept.</source>
        <translation>Rejestrator uruchomił się ponownie. Eksperyment został zatrzymany, a dotychczas odebrane dane zachowano.</translation>
    </message>
</context>
<context>
    <name>CSafeFileWriter</name>
    <message>
        <source>The disk is full.</source>
        <translation>Dysk jest pełny.</translation>
    </message>
    <message>
        <source>The file or its folder cannot be written to (no permission, or a read-only disk).</source>
        <translation>Nie można zapisać pliku ani jego folderu (brak uprawnień lub dysk tylko do odczytu).</translation>
    </message>
    <message>
        <source>The disk reported an error: %1</source>
        <translation>Dysk zgłosił błąd: %1</translation>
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
        <translation>0 - 0.0785 * Średnica²</translation>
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
        <translation>0 - 1023 * Objętość kropli</translation>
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
        <translation>0 - 200 ud./min</translation>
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
        <translation>0.0000068 * Częstotliwość²</translation>
    </message>
    <message>
        <source>0.000014 * Rate</source>
        <comment>Sensors List</comment>
        <translation>0.000014 * Częstotliwość</translation>
    </message>
    <message>
        <source>0.000019 * Diameter²</source>
        <comment>Sensors List</comment>
        <translation>0.000019 * Średnica²</translation>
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
        <translation>0.000275 * Częstotliwość²</translation>
    </message>
    <message>
        <source>0.0003 * Rate²|0.0005 * Rate²</source>
        <comment>Sensors List</comment>
        <translation>0.0003 * Częstotliwość²|0.0005 * Częstotliwość²</translation>
    </message>
    <message>
        <source>0.00049V</source>
        <comment>Sensors List</comment>
        <translation>0.00049V</translation>
    </message>
    <message>
        <source>0.000505 * Rate</source>
        <comment>Sensors List</comment>
        <translation>0.000505 * Częstotliwość</translation>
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
        <translation>0.00098 gausa</translation>
    </message>
    <message>
        <source>0.0011 * Rate</source>
        <comment>Sensors List</comment>
        <translation>0.0011 * Częstotliwość</translation>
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
        <translation>0.005 * Częstotliwość|0.001 * Częstotliwość</translation>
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
        <translation>0.049 ud./min</translation>
    </message>
    <message>
        <source>0.049gauss</source>
        <comment>Sensors List</comment>
        <translation>0.049 gausa</translation>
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
        <translation>0.98 gausa</translation>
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
        <translation>Przyspieszenie (na wejściu)</translation>
    </message>
    <message>
        <source>Acceleration (Outgoing)</source>
        <comment>Sensors List</comment>
        <translation>Przyspieszenie (na wyjściu)</translation>
    </message>
    <message>
        <source>Acceleration X</source>
        <comment>Sensors List</comment>
        <translation>Przyspieszenie X</translation>
    </message>
    <message>
        <source>Acceleration Y</source>
        <comment>Sensors List</comment>
        <translation>Przyspieszenie Y</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <comment>Sensors List</comment>
        <translation>Przyspieszenie</translation>
    </message>
    <message>
        <source>Angle</source>
        <comment>Sensors List</comment>
        <translation>Kąt</translation>
    </message>
    <message>
        <source>Angular acceleration</source>
        <comment>Sensors List</comment>
        <translation>Przyspieszenie kątowe</translation>
    </message>
    <message>
        <source>Angular velocity</source>
        <comment>Sensors List</comment>
        <translation>Prędkość kątowa</translation>
    </message>
    <message>
        <source>Blood Pressure</source>
        <comment>Sensors List</comment>
        <translation>Ciśnienie krwi</translation>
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
        <translation>Ładunek</translation>
    </message>
    <message>
        <source>Charge ±0.025</source>
        <comment>Sensors List</comment>
        <translation>Ładunek ±0.025</translation>
    </message>
    <message>
        <source>Charge ±0.25</source>
        <comment>Sensors List</comment>
        <translation>Ładunek ±0.25</translation>
    </message>
    <message>
        <source>Colorimeter</source>
        <comment>Sensors List</comment>
        <translation>Kolorymetr</translation>
    </message>
    <message>
        <source>Conductivity</source>
        <comment>Sensors List</comment>
        <translation>Przewodność</translation>
    </message>
    <message>
        <source>Cuff Pressure</source>
        <comment>Sensors List</comment>
        <translation>Ciśnienie w mankiecie</translation>
    </message>
    <message>
        <source>Current</source>
        <comment>Sensors List</comment>
        <translation>Prąd</translation>
    </message>
    <message>
        <source>Distance</source>
        <comment>Sensors List</comment>
        <translation>Odległość</translation>
    </message>
    <message>
        <source>Drop Counter</source>
        <comment>Sensors List</comment>
        <translation>Licznik kropli</translation>
    </message>
    <message>
        <source>Drop Volume</source>
        <comment>Sensors List</comment>
        <translation>Objętość kropli</translation>
    </message>
    <message>
        <source>Dual Axis Magnetic</source>
        <comment>Sensors List</comment>
        <translation>Magnetyczny dwuosiowy</translation>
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
        <translation>Pusty</translation>
    </message>
    <message>
        <source>Flow</source>
        <comment>Sensors List</comment>
        <translation>Przepływ</translation>
    </message>
    <message>
        <source>Force</source>
        <comment>Sensors List</comment>
        <translation>Siła</translation>
    </message>
    <message>
        <source>Force, Pull - positive</source>
        <comment>Sensors List</comment>
        <translation>Siła, ciągnięcie - dodatnia</translation>
    </message>
    <message>
        <source>Force, Push - positive</source>
        <comment>Sensors List</comment>
        <translation>Siła, pchanie - dodatnia</translation>
    </message>
    <message>
        <source>GM counter</source>
        <comment>Sensors List</comment>
        <translation>Licznik Geigera</translation>
    </message>
    <message>
        <source>Heart rate (Exercise)</source>
        <comment>Sensors List</comment>
        <translation>Tętno (wysiłek)</translation>
    </message>
    <message>
        <source>Heart rate</source>
        <comment>Sensors List</comment>
        <translation>Tętno</translation>
    </message>
    <message>
        <source>Humidity 2%</source>
        <comment>Sensors List</comment>
        <translation>Wilgotność 2%</translation>
    </message>
    <message>
        <source>Humidity 5%</source>
        <comment>Sensors List</comment>
        <translation>Wilgotność 5%</translation>
    </message>
    <message>
        <source>Humidity</source>
        <comment>Sensors List</comment>
        <translation>Wilgotność</translation>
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
        <translation>Światło</translation>
    </message>
    <message>
        <source>Light-150K</source>
        <comment>Sensors List</comment>
        <translation>Światło-150K</translation>
    </message>
    <message>
        <source>Light-600</source>
        <comment>Sensors List</comment>
        <translation>Światło-600</translation>
    </message>
    <message>
        <source>Light-6000</source>
        <comment>Sensors List</comment>
        <translation>Światło-6000</translation>
    </message>
    <message>
        <source>Magnetic field</source>
        <comment>Sensors List</comment>
        <translation>Pole magnetyczne</translation>
    </message>
    <message>
        <source>Magnetic</source>
        <comment>Sensors List</comment>
        <translation>Magnetyczny</translation>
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
        <translation>Normalny</translation>
    </message>
    <message>
        <source>Oxygen DO2</source>
        <comment>Sensors List</comment>
        <translation>Tlen DO2</translation>
    </message>
    <message>
        <source>Oxygen O2</source>
        <comment>Sensors List</comment>
        <translation>Tlen O2</translation>
    </message>
    <message>
        <source>Oxygen</source>
        <comment>Sensors List</comment>
        <translation>Tlen</translation>
    </message>
    <message>
        <source>Pa</source>
        <comment>Sensors List</comment>
        <translation>Pa</translation>
    </message>
    <message>
        <source>PhotoGate</source>
        <comment>Sensors List</comment>
        <translation>Fotobramka</translation>
    </message>
    <message>
        <source>Pressure</source>
        <comment>Sensors List</comment>
        <translation>Ciśnienie</translation>
    </message>
    <message>
        <source>Rotary motion</source>
        <comment>Sensors List</comment>
        <translation>Ruch obrotowy</translation>
    </message>
    <message>
        <source>S</source>
        <comment>Sensors List</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>Sensitive</source>
        <comment>Microphone</comment>
        <translation>Czuły</translation>
    </message>
    <message>
        <source>Smart pulley</source>
        <comment>Sensors List</comment>
        <translation>Bloczek z czujnikiem</translation>
    </message>
    <message>
        <source>Soil moisture</source>
        <comment>Sensors List</comment>
        <translation>Wilgotność gleby</translation>
    </message>
    <message>
        <source>Sound 45-80db</source>
        <comment>Sensors List</comment>
        <translation>Dźwięk 45-80dB</translation>
    </message>
    <message>
        <source>Sound 65-110db</source>
        <comment>Sensors List</comment>
        <translation>Dźwięk 65-110dB</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>Sensors List</comment>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Spirometer</source>
        <comment>Sensors List</comment>
        <translation>Spirometr</translation>
    </message>
    <message>
        <source>Surface Temperature</source>
        <comment>Sensors List</comment>
        <translation>Temperatura powierzchni</translation>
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
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Turbidity</source>
        <comment>Sensors List</comment>
        <translation>Mętność</translation>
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
        <translation>Prędkość (na wejściu)</translation>
    </message>
    <message>
        <source>Velocity (Outgoing)</source>
        <comment>Sensors List</comment>
        <translation>Prędkość (na wyjściu)</translation>
    </message>
    <message>
        <source>Velocity</source>
        <comment>Sensors List</comment>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>Voltage</source>
        <comment>Sensors List</comment>
        <translation>Napięcie</translation>
    </message>
    <message>
        <source>Voltage ±30V</source>
        <comment>Sensors List</comment>
        <translation>Napięcie ±30V</translation>
    </message>
    <message>
        <source>Volume</source>
        <comment>Sensors List</comment>
        <translation>Objętość</translation>
    </message>
    <message>
        <source>W/m²</source>
        <comment>Sensors List</comment>
        <translation>W/m²</translation>
    </message>
    <message>
        <source>Wind direction</source>
        <comment>Sensors List</comment>
        <translation>Kierunek wiatru</translation>
    </message>
    <message>
        <source>Wind speed</source>
        <comment>Sensors List</comment>
        <translation>Prędkość wiatru</translation>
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
        <translation>ud./min</translation>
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
        <translation>gaus</translation>
    </message>
    <message>
        <source>infinite</source>
        <comment>Sensors List</comment>
        <translation>nieograniczony</translation>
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
        <translation>±100 gausów</translation>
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
        <translation>±2000 gausów</translation>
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
        <translation>±2 gausy</translation>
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
        <translation>Formularz</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Trigger Sensor</source>
        <translation>Czujnik wyzwalający</translation>
    </message>
    <message>
        <source>Zero Set</source>
        <translation>Zero ustawione</translation>
    </message>
</context>
<context>
    <name>CSetupSummaryRow</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>Numer portu</translation>
    </message>
    <message>
        <source>Sensor Port</source>
        <translation>Port czujnika</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Skalibrowany</translation>
    </message>
</context>
<context>
    <name>CSetupWindow</name>
    <message>
        <source>Every hour</source>
        <translation>Co godzinę</translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation>Co 30 minut</translation>
    </message>
    <message>
        <source>Every 10 minutes</source>
        <translation>Co 10 minut</translation>
    </message>
    <message>
        <source>Every minute</source>
        <translation>Co minutę</translation>
    </message>
    <message>
        <source>Every 10 seconds</source>
        <translation>Co 10 sekund</translation>
    </message>
    <message>
        <source>Every second</source>
        <translation>Co sekundę</translation>
    </message>
    <message>
        <source>10 samples per second</source>
        <translation>10 próbek na sekundę</translation>
    </message>
    <message>
        <source>25 samples per second</source>
        <translation>25 próbek na sekundę</translation>
    </message>
    <message>
        <source>50 samples per second</source>
        <translation>50 próbek na sekundę</translation>
    </message>
    <message>
        <source>100 samples per second</source>
        <translation>100 próbek na sekundę</translation>
    </message>
    <message>
        <source>500 samples per second</source>
        <translation>500 próbek na sekundę</translation>
    </message>
    <message>
        <source>1000 samples per second</source>
        <translation>1000 próbek na sekundę</translation>
    </message>
    <message>
        <source>10000 samples per second</source>
        <translation>10000 próbek na sekundę</translation>
    </message>
    <message>
        <source>100000 samples per second</source>
        <translation>100000 próbek na sekundę</translation>
    </message>
    <message numerus="yes">
        <source>%n samples per second</source>
        <translation>
            <numerusform>%n próbka na sekundę</numerusform>
            <numerusform>%n próbki na sekundę</numerusform>
            <numerusform>%n próbek na sekundę</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CTableDelegate</name>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Only real numbers can be inserted to table</source>
        <translation>Do tabeli można wpisywać tylko liczby rzeczywiste</translation>
    </message>
</context>
<context>
    <name>CTableModel</name>
    <message>
        <source>Time (mm:ss)</source>
        <translation>Czas (mm:ss)</translation>
    </message>
</context>
<context>
    <name>CTableWindow</name>
    <message>
        <source>Page %1</source>
        <translation>Strona %1</translation>
    </message>
    <message>
        <source>Table Window</source>
        <translation>Okno tabeli</translation>
    </message>
    <message>
        <source>Track Data</source>
        <translation>Śledź dane</translation>
    </message>
    <message>
        <source>Font Settings</source>
        <translation>Ustawienia czcionki</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Próbki</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Remove column?</source>
        <translation>Usunąć kolumnę?</translation>
    </message>
    <message>
        <source>Change Column Font</source>
        <translation>Zmień czcionkę kolumny</translation>
    </message>
    <message>
        <source>Remove Column</source>
        <translation>Usuń kolumnę</translation>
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
        <translation>Próba połączenia...</translation>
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
            <numerusform>Na łączu utracono %n próbkę.</numerusform>
            <numerusform>Na łączu utracono %n próbki.</numerusform>
            <numerusform>Na łączu utracono %n próbek.</numerusform>
        </translation>
    </message>
    <message>
        <source>The logger switched off. The experiment was stopped and the data received so far is kept.</source>
        <translation>Rejestrator wyłączył się. Eksperyment został zatrzymany, a dotychczas odebrane dane zachowano.</translation>
    </message>
    <message>
        <source>The logger restarted. The experiment was stopped and the data received so far is kept.</source>
        <translation>Rejestrator uruchomił się ponownie. Eksperyment został zatrzymany, a dotychczas odebrane dane zachowano.</translation>
    </message>
</context>
<context>
    <name>CVideoAnlysisWindow</name>
    <message>
        <source>Video file not found.</source>
        <translation>Nie znaleziono pliku wideo.</translation>
    </message>
    <message>
        <source>Video Analysis </source>
        <translation>Analiza wideo </translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>Położenie X</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Położenie Y</translation>
    </message>
    <message>
        <source>Open Video File</source>
        <translation>Otwórz plik wideo</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>Pliki wideo</translation>
    </message>
    <message>
        <source>The name of the file you are trying to open includes illegal characters. Please rename file and try again.</source>
        <translation>Nazwa pliku, który próbujesz otworzyć, zawiera niedozwolone znaki. Zmień nazwę pliku i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Video Analysis</source>
        <translation>Analiza wideo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Setup Video</source>
        <translation>Konfiguracja wideo</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Previous Frame</source>
        <translation>Poprzednia klatka</translation>
    </message>
    <message>
        <source>Next Frame</source>
        <translation>Następna klatka</translation>
    </message>
    <message>
        <source>Track Object:</source>
        <translation>Śledź obiekt:</translation>
    </message>
    <message>
        <source>Show Axes</source>
        <translation>Pokaż osie</translation>
    </message>
    <message>
        <source>Tracking Mode Auto/Manual</source>
        <translation>Tryb śledzenia auto/ręczny</translation>
    </message>
    <message>
        <source>Set Object</source>
        <translation>Wskaż obiekt</translation>
    </message>
    <message>
        <source>Start Tracking</source>
        <translation>Rozpocznij śledzenie</translation>
    </message>
    <message>
        <source>No camera was found. Please connect a camera and open a new video window.</source>
        <translation>Nie znaleziono kamery. Podłącz kamerę i otwórz nowe okno wideo.</translation>
    </message>
    <message>
        <source>The camera is not ready yet. Please try again in a moment.</source>
        <translation>Kamera nie jest jeszcze gotowa. Spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>Video capture error</source>
        <translation>Błąd nagrywania wideo</translation>
    </message>
    <message>
        <source>Audio source cannot be opened</source>
        <translation>Nie można otworzyć źródła dźwięku</translation>
    </message>
    <message>
        <source>Video source cannot be opened</source>
        <translation>Nie można otworzyć źródła wideo</translation>
    </message>
    <message>
        <source>This file could not be played: %1</source>
        <translation>Nie można odtworzyć tego pliku: %1</translation>
    </message>
    <message>
        <source>the player shows no picture of it</source>
        <translation>odtwarzacz nie pokazuje z niego żadnego obrazu</translation>
    </message>
    <message>
        <source>The video %1 could not be copied beside the project: %2</source>
        <translation>Nie udało się skopiować wideo %1 obok projektu: %2</translation>
    </message>
    <message>
        <source>The tracked object was lost at frame %1 (%2 s). The positions before it are kept; the rest can be tracked by hand (Tracking Mode Manual).</source>
        <translation>Śledzony obiekt zgubiono w klatce %1 (%2 s). Położenia przed nią zostają zachowane; resztę można śledzić ręcznie (tryb śledzenia ręczny).</translation>
    </message>
</context>
<context>
    <name>CVideoDecoder</name>
    <message>
        <source>the video has fewer than two frames</source>
        <translation>wideo ma mniej niż dwie klatki</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>nie można odczytać pliku</translation>
    </message>
    <message>
        <source>it is not a video file of a kind the program plays (AVI, MP4, MOV, MPEG or WMV)</source>
        <translation>to nie jest plik wideo rodzaju, który program odtwarza (AVI, MP4, MOV, MPEG lub WMV)</translation>
    </message>
    <message>
        <source>this computer has no reader for its kind of file</source>
        <translation>ten komputer nie potrafi odczytać tego rodzaju pliku</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>brak pamięci</translation>
    </message>
    <message>
        <source>the file is damaged or incomplete</source>
        <translation>plik jest uszkodzony lub niekompletny</translation>
    </message>
    <message>
        <source>it holds no video</source>
        <translation>nie zawiera obrazu wideo</translation>
    </message>
    <message>
        <source>its kind of video cannot be decoded here</source>
        <translation>tego rodzaju wideo nie można tu zdekodować</translation>
    </message>
    <message>
        <source>a frame could not be converted</source>
        <translation>nie można przekształcić klatki</translation>
    </message>
    <message>
        <source>the video could not be decoded</source>
        <translation>nie można zdekodować wideo</translation>
    </message>
    <message>
        <source>its frames (%1 x %2 pixels) are larger than the %3 megapixels the program plays</source>
        <translation>jego klatki (%1 x %2 pikseli) są większe niż %3 megapikseli, które program odtwarza</translation>
    </message>
    <message>
        <source>its frames (%1 x %2 pixels) take more than the %3 megapixels the program plays once the decoder has padded them</source>
        <translation>jego klatki (%1 x %2 pikseli) po uzupełnieniu przez dekoder zajmują więcej niż %3 megapikseli, które program odtwarza</translation>
    </message>
    <message>
        <source>none of its frames can be decoded</source>
        <translation>żadnej z jego klatek nie da się zdekodować</translation>
    </message>
</context>
<context>
    <name>CVideoFilePlayer</name>
    <message>
        <source>the video gives no frame rate</source>
        <translation>wideo nie podaje liczby klatek na sekundę</translation>
    </message>
</context>
<context>
    <name>CWindowsManager</name>
    <message>
        <source>The logger stopped sending data. End the experiment and keep the data received so far?</source>
        <translation>Rejestrator przestał wysyłać dane. Zakończyć eksperyment i zachować dotychczas odebrane dane?</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <comment>Download</comment>
        <translation>Pobieranie...</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Rejestrator</translation>
    </message>
    <message>
        <source>Logger failed to start running. Please reconnect the logger.</source>
        <translation>Nie udało się uruchomić rejestratora. Podłącz rejestrator ponownie.</translation>
    </message>
    <message>
        <source>Logger has not been detected</source>
        <translation>Nie wykryto rejestratora</translation>
    </message>
    <message>
        <source>Sciventa4 cannot detect any audio input. Please check your video setup.</source>
        <translation>Sciventa4 nie wykrywa żadnego wejścia audio. Sprawdź konfigurację wideo.</translation>
    </message>
    <message>
        <source>Update successful.</source>
        <translation>Aktualizacja zakończona pomyślnie.</translation>
    </message>
    <message>
        <source>Firmware update failed. The logger did not confirm the new firmware.</source>
        <translation>Aktualizacja firmware nie powiodła się. Rejestrator nie potwierdził nowego firmware.</translation>
    </message>
    <message>
        <source>Firmware update failed. The logger did not accept the firmware file.</source>
        <translation>Aktualizacja firmware nie powiodła się. Rejestrator nie przyjął pliku firmware.</translation>
    </message>
    <message>
        <source>Firmware update failed: the logger stopped answering. Please reconnect the logger.</source>
        <translation>Aktualizacja firmware nie powiodła się: rejestrator przestał odpowiadać. Podłącz rejestrator ponownie.</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Aktualizacja firmware</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Zapis nie powiódł się</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Zapisz plik</translation>
    </message>
    <message>
        <source>svb Files</source>
        <translation>Pliki svb</translation>
    </message>
    <message>
        <source>Save failed: %1</source>
        <translation>Zapis nie powiódł się: %1</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>Wczytaj plik</translation>
    </message>
    <message>
        <source>Sciventa4 files</source>
        <translation>Pliki Sciventa4</translation>
    </message>
    <message>
        <source>Ostra files</source>
        <translation>Pliki Ostra</translation>
    </message>
    <message>
        <source>Sciventa4</source>
        <translation>Sciventa4</translation>
    </message>
    <message>
        <source>Select firmware file</source>
        <comment>For firmware update</comment>
        <translation>Wybierz plik firmware</translation>
    </message>
    <message>
        <source>Firmware Files</source>
        <translation>Pliki firmware</translation>
    </message>
    <message>
        <source>The file %1 is not a usable firmware image.</source>
        <translation>Plik %1 nie jest prawidłowym obrazem firmware.</translation>
    </message>
    <message>
        <source>Updating firmware to version %1, please do not turn off or disconnect your logger</source>
        <translation>Aktualizacja firmware do wersji %1, nie wyłączaj ani nie odłączaj rejestratora</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Please select plot.</source>
        <translation>Wybierz krzywą.</translation>
    </message>
    <message>
        <source>Please place two cursors on a plot.</source>
        <translation>Umieść dwa kursory na krzywej.</translation>
    </message>
    <message>
        <source>No plots</source>
        <translation>Brak krzywych</translation>
    </message>
    <message>
        <source>Close a video window to show this run&apos;s video.</source>
        <translation>Zamknij jedno z okien wideo, aby wyświetlić wideo tego pomiaru.</translation>
    </message>
    <message numerus="yes">
        <source>This project has %n data windows; only the first %1 were opened. The data of every run has been read. Saving the project keeps only the opened windows.</source>
        <translation>
            <numerusform>Ten projekt ma %n okno danych; otwarto tylko pierwsze %1. Dane wszystkich pomiarów zostały wczytane. Zapisanie projektu zachowa tylko otwarte okna.</numerusform>
            <numerusform>Ten projekt ma %n okna danych; otwarto tylko pierwsze %1. Dane wszystkich pomiarów zostały wczytane. Zapisanie projektu zachowa tylko otwarte okna.</numerusform>
            <numerusform>Ten projekt ma %n okien danych; otwarto tylko pierwsze %1. Dane wszystkich pomiarów zostały wczytane. Zapisanie projektu zachowa tylko otwarte okna.</numerusform>
        </translation>
    </message>
    <message>
        <source>The help page %1 cannot be shown: no program on this computer opens it.</source>
        <translation>Nie można wyświetlić strony pomocy %1: żaden program na tym komputerze jej nie otwiera.</translation>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <source>Calibration</source>
        <translation>Kalibracja</translation>
    </message>
    <message>
        <source>Remove calibration</source>
        <translation>Usuń kalibrację</translation>
    </message>
    <message>
        <source>Point 2:</source>
        <translation>Punkt 2:</translation>
    </message>
    <message>
        <source>Measured Reading</source>
        <translation>Odczyt zmierzony</translation>
    </message>
    <message>
        <source>Real Reading</source>
        <translation>Odczyt faktyczny</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Skalibrowany</translation>
    </message>
    <message>
        <source>Point 1:</source>
        <translation>Punkt 1:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibruj</translation>
    </message>
    <message>
        <source>Sciventa4</source>
        <translation>Sciventa4</translation>
    </message>
    <message>
        <source>Please enter a real value</source>
        <translation>Wpisz faktyczną wartość</translation>
    </message>
    <message>
        <source>The value is out of range</source>
        <translation>Wartość jest poza zakresem</translation>
    </message>
    <message>
        <source>Sensor Range is:</source>
        <translation>Zakres czujnika:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
    <message>
        <source>Both points were locked at the same sensor reading. Please lock the second point at another reading.</source>
        <translation>Oba punkty zostały zablokowane przy tym samym odczycie czujnika. Zablokuj drugi punkt przy innym odczycie.</translation>
    </message>
</context>
<context>
    <name>CosmarionDialog</name>
    <message>
        <source>Logout</source>
        <translation>Wyloguj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Zaloguj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Warning: the password travels unencrypted.</source>
        <translation>Uwaga: hasło jest przesyłane bez szyfrowania.</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>Czekaj...</translation>
    </message>
    <message>
        <source>Network error.</source>
        <translation>Błąd sieci.</translation>
    </message>
    <message>
        <source>Authentification failed.</source>
        <translation>Błąd uwierzytelniania.</translation>
    </message>
    <message>
        <source>Cosmarion</source>
        <translation>Cosmarion</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Użytkownik</translation>
    </message>
    <message>
        <source>Login password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Login name:</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>The service refused the login (fault %1).</source>
        <translation>Usługa odrzuciła logowanie (błąd %1).</translation>
    </message>
</context>
<context>
    <name>CurveFitDialog</name>
    <message>
        <source>Curve Fit</source>
        <translation>Dopasowanie krzywej</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Liniowa</translation>
    </message>
    <message>
        <source>Polynomial</source>
        <translation>Wielomianowa</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potęgowa</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Wykładnicza</translation>
    </message>
    <message>
        <source>Curve fit :</source>
        <translation>Dopasowanie krzywej :</translation>
    </message>
    <message>
        <source>Order :</source>
        <translation>Stopień :</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Please select plot.</source>
        <translation>Wybierz krzywą.</translation>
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
        <translation>Seria danych: %1</translation>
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
        <translation>Czy na pewno chcesz usunąć te dane?</translation>
    </message>
    <message>
        <source>sensor</source>
        <translation>czujnik</translation>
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
        <translation>Czy na pewno chcesz usunąć te dane?</translation>
    </message>
</context>
<context>
    <name>Dialog_printTable</name>
    <message>
        <source>Print Preview</source>
        <translation>Podgląd wydruku</translation>
    </message>
    <message>
        <source>Print Type</source>
        <translation>Zakres wydruku</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystko</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Wiersze</translation>
    </message>
    <message>
        <source>To</source>
        <translation>do</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>DropCounterCalibration</name>
    <message>
        <source>Calibration</source>
        <translation>Kalibracja</translation>
    </message>
    <message>
        <source>Drop Volume</source>
        <translation>Objętość kropli</translation>
    </message>
    <message>
        <source>Drop Volume (mL):</source>
        <translation>Objętość kropli (mL):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Sciventa</source>
        <translation>Sciventa</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Nieprawidłowe dane</translation>
    </message>
</context>
<context>
    <name>FullSetupCalibrateColumn</name>
    <message>
        <source>Set</source>
        <translation>Ustaw</translation>
    </message>
</context>
<context>
    <name>FullSetupMeasurementsColumn</name>
    <message>
        <source>Set &gt;</source>
        <translation>Ustaw &gt;</translation>
    </message>
</context>
<context>
    <name>FullSetupSetZeroColumn</name>
    <message>
        <source>Wait</source>
        <translation>Czekaj</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ustaw</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
</context>
<context>
    <name>FullSetupTriggerColumn</name>
    <message>
        <source>Set</source>
        <translation>Ustaw</translation>
    </message>
</context>
<context>
    <name>FunctionsDialog</name>
    <message>
        <source>Math Function</source>
        <translation>Funkcja matematyczna</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>Funkcja:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Jednostka:</translation>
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
        <translation>Resetuj funkcje online</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>input</source>
        <translation>wejście</translation>
    </message>
    <message>
        <source>input:</source>
        <translation>wejście:</translation>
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
        <translation>Iloraz</translation>
    </message>
    <message>
        <source>LowerEnvelope</source>
        <translation>ObwiedniaDolna</translation>
    </message>
    <message>
        <source>UpperEnvelope</source>
        <translation>ObwiedniaGórna</translation>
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
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Integral</source>
        <translation>Całka</translation>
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
        <translation>Iloczyn</translation>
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
        <translation>Różnica</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>tan</translation>
    </message>
    <message>
        <source>Blood pressure</source>
        <translation>Ciśnienie krwi</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Nieprawidłowe dane</translation>
    </message>
    <message>
        <source>Valid input &apos;0&apos;-&apos;9&apos;, &apos;.&apos; ,&apos;-&apos;</source>
        <translation>Dozwolone znaki: &apos;0&apos;-&apos;9&apos;, &apos;.&apos; ,&apos;-&apos;</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Online function</source>
        <translation>Funkcja online</translation>
    </message>
    <message>
        <source>An online function of two series needs two live inputs.</source>
        <translation>Funkcja online dwóch serii wymaga dwóch aktywnych wejść.</translation>
    </message>
    <message>
        <source>You are already displaying the maximum allowable amount of 10 online functions!</source>
        <translation>Wyświetlasz już maksymalną dozwoloną liczbę 10 funkcji online!</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Wartość bezwzględna</translation>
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
        <translation>Arcus cosinus</translation>
    </message>
    <message>
        <source>A * Arccosine(B * G1) argument in radians</source>
        <translation>A * arccos(B * G1), argument w radianach</translation>
    </message>
    <message>
        <source>Arcsine</source>
        <translation>Arcus sinus</translation>
    </message>
    <message>
        <source>A * Arcsine(B * G1) argument in radians</source>
        <translation>A * arcsin(B * G1), argument w radianach</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Cosinus</translation>
    </message>
    <message>
        <source>A * cosine(B * G1 + C) argument in radians</source>
        <translation>A * cosinus(B * G1 + C), argument w radianach</translation>
    </message>
    <message>
        <source>Delta Y</source>
        <translation>Delta Y</translation>
    </message>
    <message>
        <source>G1 minus first sampling point value</source>
        <translation>G1 minus wartość pierwszej próbki</translation>
    </message>
    <message>
        <source>Derivative</source>
        <translation>Pochodna</translation>
    </message>
    <message>
        <source>d(G1)/dt</source>
        <translation>d(G1)/dt</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dzielenie</translation>
    </message>
    <message>
        <source>(A * G1) / (B * G2)</source>
        <translation>(A * G1) / (B * G2)</translation>
    </message>
    <message>
        <source>Envelope (lower)</source>
        <translation>Obwiednia (dolna)</translation>
    </message>
    <message>
        <source>Lower Envelope with tolerance of A values of G1</source>
        <translation>Dolna obwiednia z tolerancją A wartości G1</translation>
    </message>
    <message>
        <source>Envelope (upper)</source>
        <translation>Obwiednia (górna)</translation>
    </message>
    <message>
        <source>Upper Envelope with tolerance of A values of G1</source>
        <translation>Górna obwiednia z tolerancją A wartości G1</translation>
    </message>
    <message>
        <source>Exp.</source>
        <translation>Wykł.</translation>
    </message>
    <message>
        <source>A * exp(B * G1) + C</source>
        <translation>A * exp(B * G1) + C</translation>
    </message>
    <message>
        <source>Spectrum (DFT)</source>
        <translation>Widmo (DFT)</translation>
    </message>
    <message>
        <source>Discrete spectrum of G1: the magnitude at each frequency</source>
        <translation>Widmo dyskretne G1: amplituda dla każdej częstotliwości</translation>
    </message>
    <message>
        <source>Calculate the Frequency of G1 (minimum A in one cycle)</source>
        <translation>Oblicz częstotliwość G1 (minimum A w jednym okresie)</translation>
    </message>
    <message>
        <source>A + (B * Sum of G1 * dt)</source>
        <translation>A + (B * Suma G1 * dt)</translation>
    </message>
    <message>
        <source>Kinetic Energy</source>
        <translation>Energia kinetyczna</translation>
    </message>
    <message>
        <source>0.5*A*G1²</source>
        <translation>0.5*A*G1²</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Liniowa</translation>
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
        <translation>Mnożenie</translation>
    </message>
    <message>
        <source>(A * G1) * (B * G2)</source>
        <translation>(A * G1) * (B * G2)</translation>
    </message>
    <message>
        <source>Quadratic (y=Ax²+Bx+C)</source>
        <translation>Kwadratowa (y=Ax²+Bx+C)</translation>
    </message>
    <message>
        <source>A*G1²+B*G1+C</source>
        <translation>A*G1²+B*G1+C</translation>
    </message>
    <message>
        <source>Reciprocal (1/X)</source>
        <translation>Odwrotność (1/X)</translation>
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
        <translation>A * sinus(B * G1 + C), argument w radianach</translation>
    </message>
    <message>
        <source>Square (X²)</source>
        <translation>Kwadrat (X²)</translation>
    </message>
    <message>
        <source>A * (B * G1)²</source>
        <translation>A * (B * G1)²</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Pierwiastek kwadratowy</translation>
    </message>
    <message>
        <source>A * sqrt(B * G1 + C)</source>
        <translation>A * sqrt(B * G1 + C)</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Odejmowanie</translation>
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
        <translation>A * tangens(B * G1 + C), argument w radianach</translation>
    </message>
    <message>
        <source>Blood Pressure</source>
        <translation>Ciśnienie krwi</translation>
    </message>
    <message>
        <source>Calculate: Systolic, Diastolic, MAP and heart rate of G1</source>
        <translation>Oblicz: ciśnienie skurczowe, rozkurczowe, MAP i tętno z G1</translation>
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
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Work Space</source>
        <translation>Obszar roboczy</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analiza</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation>Nagrywanie wideo</translation>
    </message>
    <message>
        <source>Lock Video Recording and Logger Run</source>
        <translation>Powiąż nagrywanie wideo z pomiarem rejestratora</translation>
    </message>
    <message>
        <source>Experiment Mode</source>
        <translation>Eksperyment</translation>
    </message>
    <message>
        <source>Logger is running, do you want to stop?</source>
        <translation>Rejestrator wykonuje pomiar. Czy chcesz go zatrzymać?</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Czy chcesz zapisać zmiany?</translation>
    </message>
    <message>
        <source>Video tracking is in progress.</source>
        <translation>Trwa śledzenie wideo.</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowy</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Otwórz...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>History Window</source>
        <translation>Okno historii</translation>
    </message>
    <message>
        <source>Setup Window</source>
        <translation>Okno konfiguracji</translation>
    </message>
    <message>
        <source>Graph Window</source>
        <translation>Okno wykresu</translation>
    </message>
    <message>
        <source>Table Window</source>
        <translation>Okno tabeli</translation>
    </message>
    <message>
        <source>Meter Window</source>
        <translation>Okno mierników</translation>
    </message>
    <message>
        <source>Video Window</source>
        <translation>Okno wideo</translation>
    </message>
    <message>
        <source>Calculator Window</source>
        <translation>Okno kalkulatora</translation>
    </message>
    <message>
        <source>notes</source>
        <translation>notatki</translation>
    </message>
    <message>
        <source>Align to Grid</source>
        <translation>Wyrównaj do siatki</translation>
    </message>
    <message>
        <source>Curve fit</source>
        <translation>Dopasowanie krzywej</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyka</translation>
    </message>
    <message>
        <source>Math functions</source>
        <translation>Funkcje matematyczne</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>Nachylenie</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Photogate</source>
        <translation>Fotobramka</translation>
    </message>
    <message>
        <source>&amp;Save As</source>
        <translation>Zapisz &amp;jako</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Próbki</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz dane</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Aktualizacja firmware</translation>
    </message>
    <message>
        <source>Login to Cosmarion</source>
        <translation>Zaloguj do Cosmarion</translation>
    </message>
    <message>
        <source>Upload to Cosmarion</source>
        <translation>Wyślij do Cosmarion</translation>
    </message>
    <message>
        <source>Stop uploading to Cosmarion</source>
        <translation>Zatrzymaj wysyłanie do Cosmarion</translation>
    </message>
    <message>
        <source>Online Upload to Cosmarion</source>
        <translation>Wysyłanie online do Cosmarion</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Rejestrator</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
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
        <translation>Zapisano w %1.</translation>
    </message>
    <message>
        <source>Saved to %1. No program on this computer opens this file.</source>
        <translation>Zapisano w %1. Żaden program na tym komputerze nie otwiera tego pliku.</translation>
    </message>
</context>
<context>
    <name>MultiLanguage</name>
    <message>
        <source>Changes will take effect after restarting Sciventa.</source>
        <translation>Zmiany zostaną wprowadzone po ponownym uruchomieniu programu Sciventa.</translation>
    </message>
</context>
<context>
    <name>Paths</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>To folder, a nie plik.</translation>
    </message>
    <message>
        <source>It is a pipe, not a file.</source>
        <translation>To potok, a nie plik.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>To urządzenie, a nie plik.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>To nie jest zwykły plik.</translation>
    </message>
    <message>
        <source>The settings file %1 was not read. %2 Sciventa4 uses its default settings.</source>
        <translation>Plik ustawień %1 nie został odczytany. %2 Sciventa4 używa ustawień domyślnych.</translation>
    </message>
    <message>
        <source>It is damaged. It was kept as %1.</source>
        <translation>Jest uszkodzony. Zachowano go jako %1.</translation>
    </message>
    <message>
        <source>It is damaged.</source>
        <translation>Jest uszkodzony.</translation>
    </message>
    <message>
        <source>Sciventa4 could not save its settings to %1. %2 Your choices stay in use until Sciventa4 is closed.</source>
        <translation>Sciventa4 nie mogła zapisać ustawień w %1. %2 Twoje wybory obowiązują do zamknięcia Sciventa4.</translation>
    </message>
    <message>
        <source>Its temporary copy could not be written.</source>
        <translation>Nie udało się zapisać jego kopii tymczasowej.</translation>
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
        <translation>Pomiar</translation>
    </message>
    <message>
        <source>Starting firmware update    </source>
        <comment>FW update</comment>
        <translation>Start aktualizacji firmware </translation>
    </message>
    <message>
        <source>Updating                    </source>
        <comment>FW update</comment>
        <translation>Aktualizowanie              </translation>
    </message>
    <message>
        <source>Firmware file transfer...</source>
        <comment>FW update</comment>
        <translation>Przesyłanie pliku firmware...</translation>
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
        <translation>0.00098 gausa</translation>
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
        <translation>0.049 gausa</translation>
    </message>
    <message>
        <source>Empty</source>
        <comment>Sensors List</comment>
        <translation>Pusty</translation>
    </message>
    <message>
        <source>Exercise heart rate</source>
        <comment>Sensors List</comment>
        <translation>Tętno wysiłkowe</translation>
    </message>
    <message>
        <source>Magnetic field</source>
        <comment>Sensors List</comment>
        <translation>Pole magnetyczne</translation>
    </message>
    <message>
        <source>Magnetic</source>
        <comment>Sensors List</comment>
        <translation>Magnetyczny</translation>
    </message>
    <message>
        <source>Rotary</source>
        <comment>Sensors List</comment>
        <translation>Obrót</translation>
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
        <translation>Napięcie</translation>
    </message>
    <message>
        <source>Voltage ±1</source>
        <comment>Sensors List</comment>
        <translation>Napięcie ±1</translation>
    </message>
    <message>
        <source>Voltage ±10</source>
        <comment>Sensors List</comment>
        <translation>Napięcie ±10</translation>
    </message>
    <message>
        <source>Voltage ±25</source>
        <comment>Sensors List</comment>
        <translation>Napięcie ±25</translation>
    </message>
    <message>
        <source>exercise heart rate 8V</source>
        <comment>Sensors List</comment>
        <translation>tętno wysiłkowe 8V</translation>
    </message>
    <message>
        <source>gauss</source>
        <comment>Sensors List</comment>
        <translation>gaus</translation>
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
        <translation>±100 gausów</translation>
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
        <translation>±2 gausy</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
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
        <translation>Zapisz plik CSV</translation>
    </message>
    <message>
        <source>Sciventa Files</source>
        <translation>Pliki Sciventa</translation>
    </message>
    <message>
        <source>CSV Files</source>
        <translation>Pliki CSV</translation>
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
        <translation>Statystyka</translation>
    </message>
    <message>
        <source>Average :</source>
        <translation>Średnia :</translation>
    </message>
    <message>
        <source>Median :</source>
        <translation>Mediana :</translation>
    </message>
    <message>
        <source>StDev :</source>
        <translation>Odch. std. :</translation>
    </message>
    <message>
        <source>Min :</source>
        <translation>Min :</translation>
    </message>
    <message>
        <source>Max :</source>
        <translation>Maks :</translation>
    </message>
    <message>
        <source>Sum :</source>
        <translation>Suma :</translation>
    </message>
    <message>
        <source>Area :</source>
        <translation>Pole :</translation>
    </message>
    <message>
        <source>Samples :</source>
        <translation>Próbki :</translation>
    </message>
    <message>
        <source>Rate :</source>
        <translation>Częstotliwość :</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Samples per second</source>
        <translation>Próbek na sekundę</translation>
    </message>
</context>
<context>
    <name>TimingWizard</name>
    <message>
        <source>What do you want to messure?</source>
        <translation>Co chcesz zmierzyć?</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Przyspieszenie</translation>
    </message>
    <message>
        <source>At one gate</source>
        <translation>Jedna fotobramka</translation>
    </message>
    <message>
        <source>Between gates</source>
        <translation>Między fotobramkami</translation>
    </message>
    <message>
        <source>Pendulum (one gate)</source>
        <translation>Wahadło (jedna fotobramka)</translation>
    </message>
    <message>
        <source>Colission (two gates)</source>
        <translation>Zderzenie (dwie fotobramki)</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Odległość:</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Timing Wizard: Step 1 of 2 - Measurement</source>
        <translation>Kreator pomiaru czasu: krok 1 z 2 - Wielkość</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wróć</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Odległość</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>Timing Wizard : Step 2 of 2 - Method</source>
        <translation>Kreator pomiaru czasu: krok 2 z 2 - Metoda</translation>
    </message>
    <message>
        <source>No suitable plot !</source>
        <translation>Brak odpowiedniej krzywej!</translation>
    </message>
</context>
<context>
    <name>TriggerDialog</name>
    <message>
        <source>Triggering</source>
        <translation>Wyzwalanie</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Delay sampling for</source>
        <translation>Opóźnij próbkowanie o</translation>
    </message>
    <message>
        <source>Start sampling when</source>
        <translation>Rozpocznij próbkowanie, gdy</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Above level</source>
        <translation>Powyżej poziomu</translation>
    </message>
    <message>
        <source>Below level</source>
        <translation>Poniżej poziomu</translation>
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
        <translation>plik nie istnieje</translation>
    </message>
    <message>
        <source>the file is not a Sciventa4 video part</source>
        <translation>plik nie jest modułem wideo programu Sciventa4</translation>
    </message>
    <message>
        <source>The video part could not be loaded from %1: %2
Video windows, the camera and video recording are not available.</source>
        <translation>Nie udało się wczytać modułu wideo z %1: %2
Okna wideo, kamera i nagrywanie wideo są niedostępne.</translation>
    </message>
    <message>
        <source>the file %1 beside it would be loaded in its place; remove that file</source>
        <translation>zamiast niego zostałby wczytany plik %1 obok niego; usuń ten plik</translation>
    </message>
</context>
<context>
    <name>XMLRPC</name>
    <message>
        <source>a series of the upload no longer exists</source>
        <translation>seria danych wysyłki już nie istnieje</translation>
    </message>
    <message>
        <source>Cosmarion</source>
        <translation>Cosmarion</translation>
    </message>
    <message>
        <source>Unsupported rate</source>
        <translation>Nieobsługiwana częstotliwość</translation>
    </message>
    <message>
        <source>Unsupported sensor</source>
        <translation>Nieobsługiwany czujnik</translation>
    </message>
    <message>
        <source>An upload is running and another one is waiting. Please try again later.</source>
        <translation>Trwa jedno wysyłanie, a kolejne czeka. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>There is no data series to upload.</source>
        <translation>Brak serii danych do wysłania.</translation>
    </message>
    <message>
        <source>The run has fewer data series than the set-up has channels.</source>
        <translation>Pomiar ma mniej serii danych, niż konfiguracja ma kanałów.</translation>
    </message>
    <message>
        <source>A data series of the upload no longer exists.</source>
        <translation>Seria danych wysyłki już nie istnieje.</translation>
    </message>
    <message>
        <source>There is no experiment set-up to upload.</source>
        <translation>Brak konfiguracji eksperymentu do wysłania.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>the service answered %1 with fault %2 (%3)</source>
        <translation>usługa odpowiedziała na %1 błędem %2 (%3)</translation>
    </message>
    <message>
        <source>the sampling rate is not supported by the service</source>
        <translation>usługa nie obsługuje tej częstotliwości próbkowania</translation>
    </message>
    <message>
        <source>a sensor is not supported by the service</source>
        <translation>usługa nie obsługuje jednego z czujników</translation>
    </message>
    <message>
        <source>the service&apos;s answer to StartExperiment is not a valid experiment id</source>
        <translation>odpowiedź usługi na StartExperiment nie jest prawidłowym identyfikatorem eksperymentu</translation>
    </message>
    <message>
        <source>the service refused the readings (answer %1)</source>
        <translation>usługa odrzuciła odczyty (odpowiedź %1)</translation>
    </message>
    <message>
        <source>the answer is larger than %1 bytes</source>
        <translation>odpowiedź jest większa niż %1 bajtów</translation>
    </message>
    <message>
        <source>no answer within %1 s</source>
        <translation>brak odpowiedzi w ciągu %1 s</translation>
    </message>
    <message>
        <source>the service answered with HTTP status %1</source>
        <translation>usługa odpowiedziała kodem HTTP %1</translation>
    </message>
    <message>
        <source>the service&apos;s answer has no HTTP status</source>
        <translation>odpowiedź usługi nie zawiera kodu HTTP</translation>
    </message>
    <message>
        <source>the service&apos;s answer is not valid XML-RPC (%1)</source>
        <translation>odpowiedź usługi nie jest prawidłowym XML-RPC (%1)</translation>
    </message>
    <message numerus="yes">
        <source>At most %n data series can be uploaded at once.</source>
        <translation>
            <numerusform>Jednocześnie można wysłać najwyżej %n serię danych.</numerusform>
            <numerusform>Jednocześnie można wysłać najwyżej %n serie danych.</numerusform>
            <numerusform>Jednocześnie można wysłać najwyżej %n serii danych.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The upload to Cosmarion was stopped. %n samples were not sent.</source>
        <translation>
            <numerusform>Wysyłanie do Cosmarion zostało zatrzymane. %n próbka nie została wysłana.</numerusform>
            <numerusform>Wysyłanie do Cosmarion zostało zatrzymane. %n próbki nie zostały wysłane.</numerusform>
            <numerusform>Wysyłanie do Cosmarion zostało zatrzymane. %n próbek nie zostało wysłanych.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The upload to Cosmarion failed: %1. %n samples were not sent.</source>
        <translation>
            <numerusform>Wysyłanie do Cosmarion nie powiodło się: %1. %n próbka nie została wysłana.</numerusform>
            <numerusform>Wysyłanie do Cosmarion nie powiodło się: %1. %n próbki nie zostały wysłane.</numerusform>
            <numerusform>Wysyłanie do Cosmarion nie powiodło się: %1. %n próbek nie zostało wysłanych.</numerusform>
        </translation>
    </message>
    <message>
        <source>the service&apos;s answer to the login is not valid</source>
        <translation>odpowiedź usługi na logowanie jest nieprawidłowa</translation>
    </message>
    <message numerus="yes">
        <source>The upload to Cosmarion was stopped. %n samples were not sent so far; the count for the whole run follows when the run ends.</source>
        <translation>
            <numerusform>Wysyłanie do Cosmarion zostało zatrzymane. Dotąd %n próbka nie została wysłana; liczba dla całego pomiaru zostanie podana po jego zakończeniu.</numerusform>
            <numerusform>Wysyłanie do Cosmarion zostało zatrzymane. Dotąd %n próbki nie zostały wysłane; liczba dla całego pomiaru zostanie podana po jego zakończeniu.</numerusform>
            <numerusform>Wysyłanie do Cosmarion zostało zatrzymane. Dotąd %n próbek nie zostało wysłanych; liczba dla całego pomiaru zostanie podana po jego zakończeniu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The upload to Cosmarion failed: %1. %n samples were not sent so far; the count for the whole run follows when the run ends.</source>
        <translation>
            <numerusform>Wysyłanie do Cosmarion nie powiodło się: %1. Dotąd %n próbka nie została wysłana; liczba dla całego pomiaru zostanie podana po jego zakończeniu.</numerusform>
            <numerusform>Wysyłanie do Cosmarion nie powiodło się: %1. Dotąd %n próbki nie zostały wysłane; liczba dla całego pomiaru zostanie podana po jego zakończeniu.</numerusform>
            <numerusform>Wysyłanie do Cosmarion nie powiodło się: %1. Dotąd %n próbek nie zostało wysłanych; liczba dla całego pomiaru zostanie podana po jego zakończeniu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The run has ended: %n of its samples did not reach Cosmarion.</source>
        <translation>
            <numerusform>Pomiar się zakończył: %n jego próbka nie dotarła do Cosmarion.</numerusform>
            <numerusform>Pomiar się zakończył: %n jego próbki nie dotarły do Cosmarion.</numerusform>
            <numerusform>Pomiar się zakończył: %n jego próbek nie dotarło do Cosmarion.</numerusform>
        </translation>
    </message>
    <message>
        <source>The server&apos;s certificate has expired</source>
        <translation>Certyfikat serwera wygasł</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not valid yet</source>
        <translation>Certyfikat serwera nie jest jeszcze ważny</translation>
    </message>
    <message>
        <source>The server&apos;s certificate does not belong to %1</source>
        <translation>Certyfikat serwera nie należy do %1</translation>
    </message>
    <message>
        <source>The server&apos;s certificate has been revoked</source>
        <translation>Certyfikat serwera został unieważniony</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted</source>
        <translation>Certyfikat serwera nie jest zaufany</translation>
    </message>
    <message>
        <source>The server&apos;s certificate was refused (%1)</source>
        <translation>Certyfikat serwera został odrzucony (%1)</translation>
    </message>
    <message>
        <source>The server closed the connection before it answered</source>
        <translation>Serwer zamknął połączenie, zanim odpowiedział</translation>
    </message>
    <message>
        <source>The server %1 refused the connection</source>
        <translation>Serwer %1 odrzucił połączenie</translation>
    </message>
    <message>
        <source>The server %1 was not found</source>
        <translation>Nie znaleziono serwera %1</translation>
    </message>
    <message>
        <source>The connection to the server timed out</source>
        <translation>Upłynął limit czasu połączenia z serwerem</translation>
    </message>
    <message>
        <source>No secure connection to the server could be made</source>
        <translation>Nie udało się nawiązać bezpiecznego połączenia z serwerem</translation>
    </message>
    <message>
        <source>The network is not available</source>
        <translation>Sieć jest niedostępna</translation>
    </message>
    <message>
        <source>Network error (%1)</source>
        <translation>Błąd sieci (%1)</translation>
    </message>
    <message numerus="yes">
        <source>The service may have received the last %n of them: the call that carried them failed after it was sent.</source>
        <translation>
            <numerusform>Usługa mogła otrzymać ostatnią %n z nich: wywołanie, które ją niosło, nie powiodło się już po wysłaniu.</numerusform>
            <numerusform>Usługa mogła otrzymać ostatnie %n z nich: wywołanie, które je niosło, nie powiodło się już po wysłaniu.</numerusform>
            <numerusform>Usługa mogła otrzymać ostatnich %n z nich: wywołanie, które je niosło, nie powiodło się już po wysłaniu.</numerusform>
        </translation>
    </message>
    <message>
        <source>the service has moved (HTTP status %1); the call was not sent to its new address</source>
        <translation>usługa została przeniesiona (kod HTTP %1); wywołanie nie zostało wysłane na jej nowy adres</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Firmware Version: </source>
        <translation>Wersja firmware: </translation>
    </message>
    <message>
        <source>Boot-Loader Version: </source>
        <translation>Wersja bootloadera: </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Vantorq Education. All rights reserved.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Vantorq Education. Wszelkie prawa zastrzeżone.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>cnoteswindow</name>
    <message>
        <source>Notes</source>
        <translation>Notatki</translation>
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
