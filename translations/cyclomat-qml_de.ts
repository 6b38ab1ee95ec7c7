<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ClickStatisticsView</name>
    <message>
        <source>Click statistics</source>
        <translation>Klickstatistik</translation>
    </message>
    <message>
        <source>Clicks: %1, failed: %2</source>
        <translation>Klicks: %1, fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Duration: median %1, 99th percentile %2</source>
        <translation>Dauer: Median %1, 99. Perzentil %2</translation>
    </message>
    <message>
        <source>Per click: heap %1, objects %2</source>
        <translation>Pro Klick: Heap %1, Objekte %2</translation>
    </message>
    <message>
        <source>Duration per 1,000 clicks: %1</source>
        <translation>Dauer pro 1.000 Klicks: %1</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Click duration</source>
        <translation>Klickdauer</translation>
    </message>
    <message>
        <source>Heap in use</source>
        <translation>Belegter Heap</translation>
    </message>
    <message>
        <source>Live objects</source>
        <translation>Lebende Objekte</translation>
    </message>
    <message>
        <source>From %1 to %2, over clicks %3 to %4</source>
        <translation>Von %1 bis %2, über die Klicks %3 bis %4</translation>
    </message>
    <message>
        <source>No clicks recorded</source>
        <translation>Keine Klicks aufgezeichnet</translation>
    </message>
</context>
<context>
    <name>Cyclomat::CyclomatLoop</name>
    <message>
        <source>Start </source>
        <translation>Start </translation>
    </message>
    <message>
        <source>Stop </source>
        <translation>Stopp </translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>Cyclomat::Verdict</name>
    <message>
        <source>1 object</source>
        <translation>1 Objekt</translation>
    </message>
    <message>
        <source>%1 objects</source>
        <translation>%1 Objekte</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>no clicks recorded</source>
        <translation>keine Klicks aufgezeichnet</translation>
    </message>
    <message>
        <source>too few clicks to judge</source>
        <translation>zu wenige Klicks für einen Befund</translation>
    </message>
    <message>
        <source>grows about %1 per click</source>
        <translation>wächst um etwa %1 pro Klick</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>clicks slow down by %1% per 1,000</source>
        <translation>Klicks werden pro 1.000 um %1 % langsamer</translation>
    </message>
    <message>
        <source>%1 of %2 clicks failed</source>
        <translation>%1 von %2 Klicks fehlgeschlagen</translation>
    </message>
    <message>
        <source>flat</source>
        <translation>unauffällig</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>CyclomatButton</name>
    <message>
        <source>F5 starts or stops the loop of clicks, Shift+F5 resumes it, the context-menu key or Shift+F10 opens the settings</source>
        <translation>F5 startet oder stoppt die Schleife der Klicks, Umschalt+F5 setzt sie fort, die Kontextmenütaste oder Umschalt+F10 öffnet die Einstellungen</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Schleife</translation>
    </message>
    <message>
        <source>Count %1</source>
        <translation>Zählerstand %1</translation>
    </message>
    <message numerus="yes">
        <source>A loop is running, up to %n clicks</source>
        <translation>
            <numerusform>Eine Schleife läuft, bis zu %n Klick</numerusform>
            <numerusform>Eine Schleife läuft, bis zu %n Klicks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No loop is running; a loop stops at %n clicks</source>
        <translation>
            <numerusform>Keine Schleife läuft; eine Schleife endet nach %n Klick</numerusform>
            <numerusform>Keine Schleife läuft; eine Schleife endet nach %n Klicks</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 properties</source>
        <translation>Eigenschaften von %1</translation>
    </message>
    <message>
        <source>Cyclomat properties</source>
        <translation>Cyclomat-Eigenschaften</translation>
    </message>
    <message>
        <source>Wrong Interval value %1. Changed to %2</source>
        <translation>Ungültiger Wert %1 für Interval. Auf %2 geändert</translation>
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
        <source>Interval :</source>
        <translation>Intervall:</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Interval property value in milliseconds (0-65535)</source>
        <translation>Wert der Eigenschaft Interval in Millisekunden (0–65535)</translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation>Millisekunden</translation>
    </message>
    <message>
        <source>LoopLimit :</source>
        <translation>Klickgrenze:</translation>
    </message>
    <message>
        <source>LoopLimit</source>
        <translation>Klickgrenze</translation>
    </message>
    <message>
        <source>LoopLimit property value</source>
        <translation>Wert der Eigenschaft LoopLimit</translation>
    </message>
    <message>
        <source>Set Default</source>
        <translation>Standardwert</translation>
    </message>
    <message>
        <source>Set LoopLimit default value, i.e. 1000000</source>
        <translation>LoopLimit auf den Standardwert setzen, also 1000000</translation>
    </message>
    <message>
        <source>Count :</source>
        <translation>Zählerstand:</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Zählerstand</translation>
    </message>
    <message>
        <source>Reset Count</source>
        <translation>Zähler zurücksetzen</translation>
    </message>
    <message>
        <source>Set Count property value to 0</source>
        <translation>Die Eigenschaft Count auf 0 setzen</translation>
    </message>
</context>
<context>
    <name>quantity</name>
    <message>
        <source>not known</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>Bytes</translation>
    </message>
</context>
</TS>
