<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AverageDialog</name>
    <message>
        <source>Averaging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points per side:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom  (%1 - %2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCalculator</name>
    <message>
        <source>Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radians</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid opperand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Operator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing Bracket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unclosed Bracket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing Operand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing Opperand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function Missing Operand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function Missing Bracket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factorial Invalid Operand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SQRT Invalid Operand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LN Invalid Operand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOG Invalid Operand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INVERSE Invalid Operand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NaN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expression too long</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDataManager</name>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m/s²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sciventa4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This project has no free run or series numbers left, so nothing new can be added to it. Save it and start a new project.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDeviceDetectionManager</name>
    <message>
        <source>Connecting...               </source>
        <comment>FW update</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected                   </source>
        <comment>FW update</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting update             </source>
        <comment>FW update</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trying to connect...        </source>
        <comment>FW update</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logger is disconnected. Please make sure that it is in range and turned on. The experiment data is stored in the Logger memory and you can later use Download to retrieve the data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was a problem with the upgrade. Reset by pressing the power button until the LED turns red. Then release and try upgrading again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update successful.</source>
        <comment>FW update</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update successful.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CExperimentModeDialog</name>
    <message>
        <source>Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At one gate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Between gates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pendulum (one gate)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paramter cannot be negative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The length must be above 0.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFullSetupWindow</name>
    <message>
        <source>Full Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; Minimal Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFunctions</name>
    <message>
        <source>Too few samples.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ArcCos defined between [-1 , 1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ArcSin defined between [-1 , 1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blood Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Improper blood pressure measurement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mmHg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Systolic Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diastolic Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAP (Mean Arterial Pressure)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulse:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bpm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>f(x) =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RI =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exponential curve fit defined between (0 , Inf) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Values must be greater than 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exponential-Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data must be greater and not equal to zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power-Curve(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polynomial-Curve(%1)(%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please verify data displayed matches selected measurement and/or method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m/s²</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CGraphWindow</name>
    <message>
        <source>Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second Cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Annotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Annotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Prediction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase Prediction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CHistoryWindow</name>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLogicManager</name>
    <message>
        <source>Sciventa4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trying to connect...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logger is not answering. The experiment was stopped and the data received so far is kept. Make sure the logger is turned on and connected, then start again or reconnect it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMetersWindow</name>
    <message>
        <source>Meters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMinimalSetupWindow</name>
    <message>
        <source>&amp;Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Setup &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Setup Summary</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CProjectLoader</name>
    <message>
        <source>Sorry, Sciventa4 cannot open this file. Try upgrading to a more recent version of Sciventa4. If that doesn&apos;t help you can contact support at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, this file is not supported by your version of Sciventa4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Try upgrading to the most recent version of Sciventa4 and try again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSetupWindow</name>
    <message>
        <source>Every hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every 30 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every 10 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every 10 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 samples per second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25 samples per second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50 samples per second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100 samples per second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>500 samples per second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1000 samples per second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10000 samples per second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100000 samples per second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>samples per second</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTableWindow</name>
    <message>
        <source>Table</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTallyonManager</name>
    <message>
        <source>Sciventa4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trying to connect...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVideoAnlysisWindow</name>
    <message>
        <source>Video file not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Analysis </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Video File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name of the file you are trying to open includes illegal characters. Please rename file and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading video file failed...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading video file failed (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track Object:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Axes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracking Mode Auto/Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Tracking</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CWindowsManager</name>
    <message>
        <source>Downloading...</source>
        <comment>Download</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logger failed to start running. Please reconnect the logger.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logger has not been detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sciventa4 cannot detect any audio input. Please check your video setup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware update failed. The logger did not confirm the new firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware update failed. The logger did not accept the firmware file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware update failed: the logger stopped answering. Please reconnect the logger.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>svb Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sciventa4 files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostra files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sciventa4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select firmware file</source>
        <comment>For firmware update</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 is not a usable firmware image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating firmware to version %1, please do not turn off or disconnect your logger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select plot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please place two cursors on a plot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No plots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This project has %1 data windows; only the first %2 were opened. The data of every run has been read. Saving the project keeps only the opened windows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close a video window to show this run&apos;s video.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CosmarionDialog</name>
    <message>
        <source>Logout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: the password travels unencrypted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentification failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CurveFitDialog</name>
    <message>
        <source>Curve Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polynomial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve fit :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select plot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FullSetupMeasurementsColumn</name>
    <message>
        <source>Set &gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FullSetupSetZeroColumn</name>
    <message>
        <source>Wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FunctionsDialog</name>
    <message>
        <source>Math Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(A*G1) + (B*G2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset online functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>input:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>abs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ArcCos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ArcSin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeltaY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Div</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LowerEnvelope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UpperEnvelope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e^</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DFT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sqrt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blood pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valid input &apos;0&apos;-&apos;9&apos;, &apos;.&apos; ,&apos;-&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An online function of two series needs two live inputs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are already displaying the maximum allowable amount of 10 online functions!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A * abs(B * G1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(A * G1) + (B * G2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arccosine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A * Arccosine(B * G1) argument in radians</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arcsine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A * Arcsine(B * G1) argument in radians</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A * cosine(B * G1 + C) argument in radians</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delta Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G1 minus first sampling point value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Derivative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d(G1)/dt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(A * G1) / (B * G2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envelope (lower)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower Envelope with tolerance of A values of G1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envelope (upper)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper Envelope with tolerance of A values of G1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A * exp(B * G1) + C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrum (DFT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discrete spectrum of G1: the magnitude at each frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate the Frequency of G1 (minimum A in one cycle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A + (B * Sum of G1 * dt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kinetic Energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0.5*A*G1²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A * G1 + B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A * ln(B * G1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A * log10(B * G1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(A * G1) * (B * G2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadratic (y=Ax²+Bx+C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A*G1²+B*G1+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reciprocal (1/X)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A / (G1 + B) + C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A * sine(B * G1 + C) argument in radians</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square (X²)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A * (B * G1)²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square root</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A * sqrt(B * G1 + C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(A * G1) - (B * G2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A * tan(B * G1 + C) argument in radians</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blood Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate: Systolic, Diastolic, MAP and heart rate of G1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Sciventa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock Video Recording and Logger Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Experiment Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logger is running, do you want to stop?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video tracking is in progress.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meter Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculator Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align to Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Math functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photogate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login to Cosmarion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload to Cosmarion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop uploading to Cosmarion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online Upload to Cosmarion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cosmarion</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MultiLanguage</name>
    <message>
        <source>Changes will take effect after restarting Sciventa.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>k</source>
        <comment>kilo unit</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m</source>
        <comment>mili unit</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <comment>Expriement Folder Name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting firmware update    </source>
        <comment>FW update</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating                    </source>
        <comment>FW update</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware file transfer...</source>
        <comment>FW update</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StDev :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sum :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samples :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samples per second</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>XMLRPC</name>
    <message>
        <source>a series of the upload no longer exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cosmarion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An upload is running and another one is waiting. Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no data series to upload.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At most %1 data series can be uploaded at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run has fewer data series than the set-up has channels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A data series of the upload no longer exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no experiment set-up to upload.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The upload to Cosmarion was stopped. %1 samples were not sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The upload to Cosmarion failed: %1. %2 samples were not sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the service answered %1 with fault %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sampling rate is not supported by the service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a sensor is not supported by the service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the service&apos;s answer to StartExperiment is not a valid experiment id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the service refused the readings (answer %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the answer is larger than %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no answer within %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the service answered with HTTP status %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the service&apos;s answer has no HTTP status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the service&apos;s answer is not valid XML-RPC (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Vantorq Education. All rights reserved.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Version: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boot-Loader Version: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cnoteswindow</name>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
