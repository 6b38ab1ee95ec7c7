<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CyclomatButton</name>
    <message numerus="yes">
        <source>A loop is running, up to %n clicks</source>
        <translation>
            <numerusform>A loop is running, up to %n click</numerusform>
            <numerusform>A loop is running, up to %n clicks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No loop is running; a loop stops at %n clicks</source>
        <translation>
            <numerusform>No loop is running; a loop stops at %n click</numerusform>
            <numerusform>No loop is running; a loop stops at %n clicks</numerusform>
        </translation>
    </message>
</context>
</TS>
