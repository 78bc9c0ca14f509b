<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CFullSetupWindow</name>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CQordaneProtocolHandler</name>
    <message numerus="yes">
        <source>%n samples were lost on the line.</source>
        <translation>
            <numerusform>%n sample was lost on the line.</numerusform>
            <numerusform>%n samples were lost on the line.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CSetupWindow</name>
    <message numerus="yes">
        <source>%n samples per second</source>
        <translation>
            <numerusform>%n sample per second</numerusform>
            <numerusform>%n samples per second</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CTallyonProtocolHandler</name>
    <message numerus="yes">
        <source>%n samples were lost on the line.</source>
        <translation>
            <numerusform>%n sample was lost on the line.</numerusform>
            <numerusform>%n samples were lost on the line.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CWindowsManager</name>
    <message numerus="yes">
        <source>This project has %n data windows; only the first %1 were opened. The data of every run has been read. Saving the project keeps only the opened windows.</source>
        <translation>
            <numerusform>This project has %n data window; only the first %1 were opened. The data of every run has been read. Saving the project keeps only the opened windows.</numerusform>
            <numerusform>This project has %n data windows; only the first %1 were opened. The data of every run has been read. Saving the project keeps only the opened windows.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>XMLRPC</name>
    <message numerus="yes">
        <source>At most %n data series can be uploaded at once.</source>
        <translation>
            <numerusform>At most %n data series can be uploaded at once.</numerusform>
            <numerusform>At most %n data series can be uploaded at once.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The upload to Cosmarion was stopped. %n samples were not sent.</source>
        <translation>
            <numerusform>The upload to Cosmarion was stopped. %n sample was not sent.</numerusform>
            <numerusform>The upload to Cosmarion was stopped. %n samples were not sent.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The upload to Cosmarion failed: %1. %n samples were not sent.</source>
        <translation>
            <numerusform>The upload to Cosmarion failed: %1. %n sample was not sent.</numerusform>
            <numerusform>The upload to Cosmarion failed: %1. %n samples were not sent.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The upload to Cosmarion was stopped. %n samples were not sent so far; the count for the whole run follows when the run ends.</source>
        <translation>
            <numerusform>The upload to Cosmarion was stopped. %n sample was not sent so far; the count for the whole run follows when the run ends.</numerusform>
            <numerusform>The upload to Cosmarion was stopped. %n samples were not sent so far; the count for the whole run follows when the run ends.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The upload to Cosmarion failed: %1. %n samples were not sent so far; the count for the whole run follows when the run ends.</source>
        <translation>
            <numerusform>The upload to Cosmarion failed: %1. %n sample was not sent so far; the count for the whole run follows when the run ends.</numerusform>
            <numerusform>The upload to Cosmarion failed: %1. %n samples were not sent so far; the count for the whole run follows when the run ends.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The run has ended: %n of its samples did not reach Cosmarion.</source>
        <translation>
            <numerusform>The run has ended: %n of its samples did not reach Cosmarion.</numerusform>
            <numerusform>The run has ended: %n of its samples did not reach Cosmarion.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The service may have received the last %n of them: the call that carried them failed after it was sent.</source>
        <translation>
            <numerusform>The service may have received the last %n of them: the call that carried it failed after it was sent.</numerusform>
            <numerusform>The service may have received the last %n of them: the call that carried them failed after it was sent.</numerusform>
        </translation>
    </message>
</context>
</TS>
