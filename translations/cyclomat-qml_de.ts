<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ClickStatisticsView</name>
    <message>
        <location filename="../quick/ClickStatisticsView.qml" line="+32"/>
        <source>Click statistics</source>
        <translation>Klickstatistik</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Clicks: %1, failed: %2</source>
        <translation>Klicks: %1, fehlgeschlagen: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration: median %1, 99th percentile %2</source>
        <translation>Dauer: Median %1, 99. Perzentil %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Per click: heap %1, objects %2</source>
        <translation>Pro Klick: Heap %1, Objekte %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Duration per 1,000 clicks: %1</source>
        <translation>Dauer pro 1.000 Klicks: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not known</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Click duration</source>
        <translation>Klickdauer</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Heap in use</source>
        <translation>Belegter Heap</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Live objects</source>
        <translation>Lebende Objekte</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>From %1 to %2, over clicks %3 to %4</source>
        <translation>Von %1 bis %2, über die Klicks %3 bis %4</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+5"/>
        <source>No clicks recorded</source>
        <translation>Keine Klicks aufgezeichnet</translation>
    </message>
</context>
<context>
    <name>Cyclomat::CyclomatLoop</name>
    <message>
        <location filename="../quick/cyclomatloop.cpp" line="+57"/>
        <source>Start </source>
        <translation>Start </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop </source>
        <translation>Stopp </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Suspend</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>Cyclomat::Verdict</name>
    <message>
        <location filename="../core/meter/clicksummary.cpp" line="+59"/>
        <source>1 object</source>
        <translation>1 Objekt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 objects</source>
        <translation>%1 Objekte</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 KiB</source>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>no clicks recorded</source>
        <translation>keine Klicks aufgezeichnet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>too few clicks to judge</source>
        <translation>zu wenige Klicks für einen Befund</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>grows about %1 per click</source>
        <translation>wächst um etwa %1 pro Klick</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>clicks slow down by %1% per 1,000</source>
        <translation>Klicks werden pro 1.000 um %1 % langsamer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 of %2 clicks failed</source>
        <translation>%1 von %2 Klicks fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>flat</source>
        <translation>unauffällig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>; </source>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>CyclomatButton</name>
    <message>
        <location filename="../quick/CyclomatButton.qml" line="+80"/>
        <source>F5 starts or stops the loop of clicks, Shift+F5 resumes it, the context-menu key or Shift+F10 opens the settings</source>
        <translation>F5 startet oder stoppt die Schleife der Klicks, Umschalt+F5 setzt sie fort, die Kontextmenütaste oder Umschalt+F10 öffnet die Einstellungen</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Loop</source>
        <translation>Schleife</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Count %1</source>
        <translation>Zählerstand %1</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>A loop is running, up to %n clicks</source>
        <translation>
            <numerusform>Eine Schleife läuft, bis zu %n Klick</numerusform>
            <numerusform>Eine Schleife läuft, bis zu %n Klicks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>No loop is running; a loop stops at %n clicks</source>
        <translation>
            <numerusform>Keine Schleife läuft; eine Schleife endet nach %n Klick</numerusform>
            <numerusform>Keine Schleife läuft; eine Schleife endet nach %n Klicks</numerusform>
        </translation>
    </message>
    <message>
        <location line="+39"/>
        <source>%1 properties</source>
        <translation>Eigenschaften von %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cyclomat properties</source>
        <translation>Cyclomat-Eigenschaften</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Wrong Interval value %1. Changed to %2</source>
        <translation>Ungültiger Wert %1 für Interval. Auf %2 geändert</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Interval :</source>
        <translation>Intervall:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interval property value in milliseconds (0-65535)</source>
        <translation>Wert der Eigenschaft Interval in Millisekunden (0–65535)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>milliseconds</source>
        <translation>Millisekunden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>LoopLimit :</source>
        <translation>Klickgrenze:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>LoopLimit</source>
        <translation>Klickgrenze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LoopLimit property value</source>
        <translation>Wert der Eigenschaft LoopLimit</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Set Default</source>
        <translation>Standardwert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set LoopLimit default value, i.e. 1000000</source>
        <translation>LoopLimit auf den Standardwert setzen, also 1000000</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Count :</source>
        <translation>Zählerstand:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Count</source>
        <translation>Zählerstand</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reset Count</source>
        <translation>Zähler zurücksetzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set Count property value to 0</source>
        <translation>Die Eigenschaft Count auf 0 setzen</translation>
    </message>
</context>
<context>
    <name>quantity</name>
    <message>
        <location filename="../quick/quantity.js" line="+16"/>
        <source>not known</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>bytes</source>
        <translation>Bytes</translation>
    </message>
</context>
</TS>
