<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Cyclomat::ClickStatisticsWindow</name>
    <message>
        <source>Clicks</source>
        <translation>Klicks</translation>
    </message>
    <message>
        <source>Failures</source>
        <translation>Fehlschläge</translation>
    </message>
    <message>
        <source>Median duration</source>
        <translation>Median der Dauer</translation>
    </message>
    <message>
        <source>99th percentile</source>
        <translation>99. Perzentil</translation>
    </message>
    <message>
        <source>Heap per click</source>
        <translation>Heap pro Klick</translation>
    </message>
    <message>
        <source>Objects per click</source>
        <translation>Objekte pro Klick</translation>
    </message>
    <message>
        <source>Duration trend</source>
        <translation>Trend der Dauer</translation>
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
        <source>Save as &amp;CSV…</source>
        <translation>Als &amp;CSV speichern …</translation>
    </message>
    <message>
        <source>Save as &amp;JSON…</source>
        <translation>Als &amp;JSON speichern …</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Click statistics</source>
        <translation>Klickstatistik</translation>
    </message>
    <message>
        <source>%1 click statistics</source>
        <translation>Klickstatistik von %1</translation>
    </message>
    <message>
        <source>Verdict: %1</source>
        <translation>Befund: %1</translation>
    </message>
    <message>
        <source>not counted: Qt&apos;s object hooks are missing</source>
        <translation>nicht gezählt: Die Objekt-Hooks von Qt fehlen</translation>
    </message>
    <message>
        <source>% per 1,000 clicks</source>
        <translation> % pro 1.000 Klicks</translation>
    </message>
    <message>
        <source>no clicks recorded</source>
        <translation>keine Klicks aufgezeichnet</translation>
    </message>
    <message>
        <source>clicks %1 to %2</source>
        <translation>Klicks %1 bis %2</translation>
    </message>
    <message>
        <source>No clicks recorded</source>
        <translation>Keine Klicks aufgezeichnet</translation>
    </message>
    <message>
        <source>The heap was not read</source>
        <translation>Der Heap wurde nicht gelesen</translation>
    </message>
    <message>
        <source>Not counted: Qt&apos;s object hooks are missing</source>
        <translation>Nicht gezählt: Die Objekt-Hooks von Qt fehlen</translation>
    </message>
    <message>
        <source>Median %1, 99th percentile %2, %3</source>
        <translation>Median %1, 99. Perzentil %2, %3</translation>
    </message>
    <message>
        <source>From %1 to %2, %3</source>
        <translation>Von %1 bis %2, %3</translation>
    </message>
    <message>
        <source>Save the clicks as JSON</source>
        <translation>Klicks als JSON speichern</translation>
    </message>
    <message>
        <source>Save the clicks as CSV</source>
        <translation>Klicks als CSV speichern</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>The clicks were saved to %1.</source>
        <translation>Die Klicks wurden in %1 gespeichert.</translation>
    </message>
    <message>
        <source>The clicks could not be saved to %1: %2</source>
        <translation>Die Klicks konnten nicht in %1 gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>Cyclomat::CyclomatAccessible</name>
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
        <source>Loop</source>
        <translation>Schleife</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Zählerstand</translation>
    </message>
    <message>
        <source>F5 starts or stops the loop of clicks, Shift+F5 resumes it, the context-menu key or Shift+F10 opens the property dialog</source>
        <translation>F5 startet oder stoppt die Schleife der Klicks, Umschalt+F5 setzt sie fort, die Kontextmenütaste oder Umschalt+F10 öffnet den Eigenschaftendialog</translation>
    </message>
</context>
<context>
    <name>Cyclomat::CyclomatMenu</name>
    <message>
        <source>Click &amp;statistics…</source>
        <translation>Klick&amp;statistik …</translation>
    </message>
    <message>
        <source>&amp;Properties…</source>
        <translation>&amp;Eigenschaften …</translation>
    </message>
    <message>
        <source>Cyclomat</source>
        <translation>Cyclomat</translation>
    </message>
</context>
<context>
    <name>Cyclomat::Quantity</name>
    <message>
        <source>ns</source>
        <translation>ns</translation>
    </message>
    <message>
        <source>µs</source>
        <translation>µs</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>KiB</source>
        <translation>KiB</translation>
    </message>
    <message>
        <source>MiB</source>
        <translation>MiB</translation>
    </message>
    <message>
        <source>GiB</source>
        <translation>GiB</translation>
    </message>
</context>
<context>
    <name>Cyclomat::StrToInt</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
</context>
<context>
    <name>Cyclomat::TBitBtn</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Cyclomat::TCyclomat</name>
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
    <message>
        <source>You are changing ModalResult property</source>
        <translation>Sie ändern die Eigenschaft ModalResult</translation>
    </message>
    <message>
        <source>%1 properties</source>
        <translation>Eigenschaften von %1</translation>
    </message>
</context>
<context>
    <name>Cyclomat::TCyclomatDlg</name>
    <message>
        <source>Wrong Interval value %1. Changed to %2</source>
        <translation>Ungültiger Wert %1 für Interval. Auf %2 geändert</translation>
    </message>
    <message>
        <source>Cyclomat properties</source>
        <translation>Cyclomat-Eigenschaften</translation>
    </message>
    <message>
        <source>Interval :</source>
        <translation>Intervall:</translation>
    </message>
    <message>
        <source>LoopLimit :</source>
        <translation>Klickgrenze:</translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation>Millisekunden</translation>
    </message>
    <message>
        <source>Count :</source>
        <translation>Zählerstand:</translation>
    </message>
    <message>
        <source>Count property value</source>
        <translation>Wert der Eigenschaft Count</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Interval property value in milliseconds</source>
        <translation>Wert der Eigenschaft Interval in Millisekunden</translation>
    </message>
    <message>
        <source>LoopLimit property value</source>
        <translation>Wert der Eigenschaft LoopLimit</translation>
    </message>
    <message>
        <source>Set LoopLimit default value, i.e. 1000000</source>
        <translation>LoopLimit auf den Standardwert setzen, also 1000000</translation>
    </message>
    <message>
        <source>Set Default</source>
        <translation>Standardwert</translation>
    </message>
    <message>
        <source>Set Count property value to 0</source>
        <translation>Die Eigenschaft Count auf 0 setzen</translation>
    </message>
    <message>
        <source>Reset Count</source>
        <translation>Zähler zurücksetzen</translation>
    </message>
</context>
<context>
    <name>Cyclomat::TStrings</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>larger than %1 MiB, the limit for a text file</source>
        <translation>größer als %1 MiB, die Grenze für eine Textdatei</translation>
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
    <name>CyclomatWidgetPlugin</name>
    <message>
        <source>A push button that clicks itself</source>
        <translation>Ein Knopf, der sich selbst klickt</translation>
    </message>
    <message>
        <source>A push button with a start/stop panel and a click counter: a timer clicks it every interval until the loop limit is reached.</source>
        <translation>Ein Knopf mit einer Start/Stopp-Leiste und einem Klickzähler: Ein Zeitgeber klickt ihn in jedem Intervall, bis die Klickgrenze erreicht ist.</translation>
    </message>
</context>
</TS>
