<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>HistoryWindow</name>
    <message numerus="yes">
        <source>Exported %n title(s) to %1.</source>
        <translation>
            <numerusform>Exported %n title to %1.</numerusform>
            <numerusform>Exported %n titles to %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RadioSession</name>
    <message numerus="yes">
        <source>%1: %2, %n service(s)</source>
        <translation>
            <numerusform>%1: %2, %n service</numerusform>
            <numerusform>%1: %2, %n services</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SleepTimerMenu</name>
    <message numerus="yes">
        <source>&amp;%n minute(s)</source>
        <translation>
            <numerusform>&amp;%n minute</numerusform>
            <numerusform>&amp;%n minutes</numerusform>
        </translation>
    </message>
</context>
</TS>
