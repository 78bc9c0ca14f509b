<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CCalculator</name>
    <message>
        <source>Calculator</source>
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
</context>
<context>
    <name>CFullSetupWindow</name>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CGraphWindow</name>
    <message>
        <source>Graph</source>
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
        <source>Setup</source>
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
    <name>CTableWindow</name>
    <message>
        <source>Table</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVideoAnlysisWindow</name>
    <message>
        <source>Video Analysis %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video file not found.</source>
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
