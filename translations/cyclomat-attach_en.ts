<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Cyclomat::Attach::Session</name>
    <message numerus="yes">
        <source>%n buttons match &quot;%1&quot;</source>
        <translation>
            <numerusform>%n button matches &quot;%1&quot;</numerusform>
            <numerusform>%n buttons match &quot;%1&quot;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n clicks every %2 ms</source>
        <translation>
            <numerusform>%1: %n click every %2 ms</numerusform>
            <numerusform>%1: %n clicks every %2 ms</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Cyclomat::Attach::Supervisor</name>
    <message numerus="yes">
        <source>clicking %1 in %2: %Ln clicks every %3 ms</source>
        <translation>
            <numerusform>clicking %1 in %2: %Ln click every %3 ms</numerusform>
            <numerusform>clicking %1 in %2: %Ln clicks every %3 ms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 ended %2 after %3 of %Ln clicks: %4</source>
        <translation>
            <numerusform>%1 ended %2 after %3 of %Ln click: %4</numerusform>
            <numerusform>%1 ended %2 after %3 of %Ln clicks: %4</numerusform>
        </translation>
    </message>
</context>
</TS>
