<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Cyclomat::Attach::AttachFace</name>
    <message>
        <source>a handler raised an exception: %1</source>
        <translation>ein Handler hat eine Ausnahme ausgelöst: %1</translation>
    </message>
    <message>
        <source>a handler raised an exception</source>
        <translation>ein Handler hat eine Ausnahme ausgelöst</translation>
    </message>
    <message>
        <source>the button has gone</source>
        <translation>der Knopf ist nicht mehr da</translation>
    </message>
    <message>
        <source>the button was disabled</source>
        <translation>der Knopf war deaktiviert</translation>
    </message>
    <message>
        <source>the button was hidden</source>
        <translation>der Knopf war ausgeblendet</translation>
    </message>
    <message>
        <source>the button took the press and the release without a click</source>
        <translation>der Knopf hat auf Drücken und Loslassen keinen Klick ausgelöst</translation>
    </message>
    <message>
        <source>the button went as it was clicked</source>
        <translation>der Knopf verschwand, während er geklickt wurde</translation>
    </message>
</context>
<context>
    <name>Cyclomat::Attach::ButtonSelector</name>
    <message>
        <source>a path of object names has a name at every level: &quot;%1&quot;</source>
        <translation>ein Pfad aus Objektnamen hat auf jeder Ebene einen Namen: „%1“</translation>
    </message>
    <message>
        <source>the selector &quot;%1&quot; names nothing</source>
        <translation>die Auswahl „%1“ bezeichnet nichts</translation>
    </message>
</context>
<context>
    <name>Cyclomat::Attach::Command</name>
    <message>
        <source>the probe is missing: there is no %1</source>
        <translation>die Sonde fehlt: %1 gibt es nicht</translation>
    </message>
    <message>
        <source>cannot attach to %1: %2</source>
        <translation>Anhängen an %1 nicht möglich: %2</translation>
    </message>
</context>
<context>
    <name>Cyclomat::Attach::CommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>&apos;%1 --help&apos; liefert weitere Informationen.</translation>
    </message>
    <message>
        <source>Print every button that the program shows, one a line (window title, object-name path, text, accessible name, widget or quick, separated by tabs), then end the program.</source>
        <translation>Gibt jeden Knopf aus, den das Programm zeigt, einen pro Zeile (Fenstertitel, Pfad der Objektnamen, Text, Name für die Barrierefreiheit, widget oder quick, durch Tabulatoren getrennt), und beendet dann das Programm.</translation>
    </message>
    <message>
        <source>Click the button that &lt;selector&gt; names: a path of object names (MainWindow/central/saveButton, as many levels as needed, * for any one), text:Save (its text without the &amp; of its mnemonic), or name:Save (its accessible name); a bare word is tried as an object name, then as a text, then as an accessible name.</source>
        <translation>Klickt den Knopf, den &lt;Auswahl&gt; bezeichnet: ein Pfad aus Objektnamen (MainWindow/central/saveButton, so viele Ebenen wie nötig, * für eine beliebige), text:Save (sein Text ohne das &amp; seiner Zugriffstaste) oder name:Save (sein Name für die Barrierefreiheit); ein bloßes Wort wird als Objektname versucht, dann als Text, dann als Name für die Barrierefreiheit.</translation>
    </message>
    <message>
        <source>selector</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Click the button that you pick with Ctrl+Shift+click.</source>
        <translation>Klickt den Knopf, den Sie mit Strg+Umschalt+Klick wählen.</translation>
    </message>
    <message>
        <source>Milliseconds between the clicks, 1 to 65535 (default 10).</source>
        <translation>Millisekunden zwischen den Klicks, 1 bis 65535 (Standardwert 10).</translation>
    </message>
    <message>
        <source>Clicks in the loop (default 1000).</source>
        <translation>Anzahl der Klicks in der Schleife (Standardwert 1000).</translation>
    </message>
    <message>
        <source>End the loop after &lt;s&gt; seconds, if its clicks have not ended it before; with no --clicks, the loop has no limit of clicks.</source>
        <translation>Beendet die Schleife nach &lt;s&gt; Sekunden, falls ihre Klicks sie nicht schon beendet haben; ohne --clicks ist die Zahl der Klicks unbegrenzt.</translation>
    </message>
    <message>
        <source>Seconds to wait for the program&apos;s window and the button (default 10).</source>
        <translation>Wartezeit in Sekunden auf das Fenster des Programms und den Knopf (Standardwert 10).</translation>
    </message>
    <message>
        <source>Write the JSON report of the clicks to &lt;path&gt;, in the schema of CYCLOMAT_REPORT; its component is named by the selector.</source>
        <translation>Schreibt den JSON-Bericht der Klicks nach &lt;Pfad&gt;, im Schema von CYCLOMAT_REPORT; seine Komponente ist nach der Auswahl benannt.</translation>
    </message>
    <message>
        <source>path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Close the program&apos;s windows once the loop has ended and the report is written.</source>
        <translation>Schließt die Fenster des Programms, sobald die Schleife beendet und der Bericht geschrieben ist.</translation>
    </message>
    <message>
        <source>Show no panel beside the program&apos;s window (a panel needs Qt Widgets in the program).</source>
        <translation>Zeigt kein Bedienfeld neben dem Fenster des Programms (ein Bedienfeld braucht Qt Widgets im Programm).</translation>
    </message>
    <message>
        <source>Starts PROGRAM with a probe in it that clicks one of its buttons in a loop and measures what each click cost: the time, the heap and the live objects. The exit code tells the verdict: 0 flat, 3 growth, 4 a slowdown, 5 failed clicks, 1 could not attach, 2 a mistake in the command line.</source>
        <translation>Startet PROGRAMM mit einer Sonde darin, die einen seiner Knöpfe in einer Schleife klickt und misst, was jeder Klick gekostet hat: die Zeit, den Heap und die lebenden Objekte. Der Rückgabewert nennt den Befund: 0 unauffällig, 3 Wachstum, 4 eine Verlangsamung, 5 fehlgeschlagene Klicks, 1 Anhängen nicht möglich, 2 ein Fehler in der Kommandozeile.</translation>
    </message>
    <message>
        <source>Ends the options; PROGRAM and its ARGS follow.</source>
        <translation>Beendet die Optionen; PROGRAMM und seine ARGUMENTE folgen.</translation>
    </message>
    <message>
        <source>-- PROGRAM [ARGS...]</source>
        <translation>-- PROGRAMM [ARGUMENTE...]</translation>
    </message>
    <message>
        <source>&apos;%1&apos; comes before &quot;--&quot;: the program and its arguments come after it</source>
        <translation>&apos;%1&apos; steht vor „--“: das Programm und seine Argumente kommen danach</translation>
    </message>
    <message>
        <source>no program given: cyclomat-attach [options] -- PROGRAM [ARGS...]</source>
        <translation>kein Programm angegeben: cyclomat-attach [Optionen] -- PROGRAMM [ARGUMENTE...]</translation>
    </message>
    <message>
        <source>give --list, --button or --pick</source>
        <translation>geben Sie --list, --button oder --pick an</translation>
    </message>
    <message>
        <source>give one of --list, --button and --pick</source>
        <translation>geben Sie nur eines von --list, --button und --pick an</translation>
    </message>
    <message>
        <source>--button needs a selector</source>
        <translation>--button erwartet eine Auswahl</translation>
    </message>
    <message>
        <source>--report needs a path</source>
        <translation>--report erwartet einen Pfad</translation>
    </message>
    <message>
        <source>--%1 takes a number of seconds above 0, not &apos;%2&apos;</source>
        <translation>--%1 erwartet eine Anzahl Sekunden über 0, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 takes a whole number from %2 to %3, not &apos;%4&apos;</source>
        <translation>--%1 erwartet eine ganze Zahl von %2 bis %3, nicht &apos;%4&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>Cyclomat::Attach::ElfFile</name>
    <message>
        <source>not an ELF file</source>
        <translation>keine ELF-Datei</translation>
    </message>
    <message>
        <source>a 32-bit ELF file, where the probe is 64-bit</source>
        <translation>eine 32-Bit-ELF-Datei, die Sonde ist aber 64-Bit</translation>
    </message>
    <message>
        <source>an ELF file of another byte order</source>
        <translation>eine ELF-Datei mit einer anderen Byte-Reihenfolge</translation>
    </message>
    <message>
        <source>an ELF file for another kind of machine</source>
        <translation>eine ELF-Datei für eine andere Art von Maschine</translation>
    </message>
    <message>
        <source>an ELF file that is neither a program nor a library</source>
        <translation>eine ELF-Datei, die weder ein Programm noch eine Bibliothek ist</translation>
    </message>
    <message>
        <source>a damaged ELF file</source>
        <translation>eine beschädigte ELF-Datei</translation>
    </message>
</context>
<context>
    <name>Cyclomat::Attach::ProgramCheck</name>
    <message>
        <source>it is not a dynamically linked Qt 6 program: %1</source>
        <translation>es ist kein dynamisch gebundenes Qt-6-Programm: %1</translation>
    </message>
    <message>
        <source>there is no such program in PATH</source>
        <translation>in PATH gibt es kein solches Programm</translation>
    </message>
    <message>
        <source>there is no such program</source>
        <translation>es gibt kein solches Programm</translation>
    </message>
    <message>
        <source>it is not a program file</source>
        <translation>es ist keine Programmdatei</translation>
    </message>
    <message>
        <source>it is not executable</source>
        <translation>es ist nicht ausführbar</translation>
    </message>
    <message>
        <source>it is set-user-ID, and runs with the privileges of its owner</source>
        <translation>es ist Set-User-ID und läuft mit den Rechten seines Eigentümers</translation>
    </message>
    <message>
        <source>it is set-group-ID, and runs with the privileges of its group</source>
        <translation>es ist Set-Group-ID und läuft mit den Rechten seiner Gruppe</translation>
    </message>
    <message>
        <source>it has file capabilities, and runs with privileges of its own</source>
        <translation>es hat Datei-Capabilities und läuft mit eigenen Rechten</translation>
    </message>
    <message>
        <source>it is a script (%1); give the Qt program that it starts</source>
        <translation>es ist ein Skript (%1); geben Sie das Qt-Programm an, das es startet</translation>
    </message>
    <message>
        <source>it is %1</source>
        <translation>es ist %1</translation>
    </message>
    <message>
        <source>it is statically linked, and the dynamic loader, which preloads the probe, does not run for it</source>
        <translation>es ist statisch gebunden, und der dynamische Lader, der die Sonde vorlädt, läuft dafür nicht</translation>
    </message>
    <message>
        <source>it is a Qt 5 program (it needs libQt5Core.so.5)</source>
        <translation>es ist ein Qt-5-Programm (es braucht libQt5Core.so.5)</translation>
    </message>
    <message>
        <source>it is a Qt 4 program (it needs libQtCore.so.4)</source>
        <translation>es ist ein Qt-4-Programm (es braucht libQtCore.so.4)</translation>
    </message>
    <message>
        <source>it has a static Qt built in, where the probe joins a Qt of shared libraries</source>
        <translation>es hat ein statisches Qt eingebaut, die Sonde schließt sich aber einem Qt aus gemeinsamen Bibliotheken an</translation>
    </message>
    <message>
        <source>it does not use Qt (it needs no libQt6Core.so.6); a wrapper that starts one? Give that program itself</source>
        <translation>es verwendet kein Qt (es braucht keine libQt6Core.so.6); ein Wrapper, der eines startet? Geben Sie dieses Programm selbst an</translation>
    </message>
    <message>
        <source>it needs libQt6Core.so.6, which the dynamic loader would not find</source>
        <translation>es braucht libQt6Core.so.6, die der dynamische Lader nicht fände</translation>
    </message>
    <message>
        <source>its Qt %1 (%2) is older than Qt %3, which the probe was built for</source>
        <translation>sein Qt %1 (%2) ist älter als Qt %3, für das die Sonde gebaut wurde</translation>
    </message>
</context>
<context>
    <name>Cyclomat::Attach::Session</name>
    <message>
        <source>the program shows no windows of Qt Widgets or Qt Quick: its application object is a %1</source>
        <translation>das Programm zeigt keine Fenster von Qt Widgets oder Qt Quick: sein Anwendungsobjekt ist ein %1</translation>
    </message>
    <message>
        <source>the program showed no window within %1 s</source>
        <translation>das Programm hat innerhalb von %1 s kein Fenster gezeigt</translation>
    </message>
    <message numerus="yes">
        <source>%n buttons match &quot;%1&quot;</source>
        <translation>
            <numerusform>%n Knopf passt zu „%1“</numerusform>
            <numerusform>%n Knöpfe passen zu „%1“</numerusform>
        </translation>
    </message>
    <message>
        <source>the button that &quot;%1&quot; names stayed disabled for %2 s</source>
        <translation>der Knopf, den „%1“ bezeichnet, blieb %2 s lang deaktiviert</translation>
    </message>
    <message>
        <source>no button that is shown matches &quot;%1&quot; after %2 s</source>
        <translation>kein angezeigter Knopf passt nach %2 s zu „%1“</translation>
    </message>
    <message>
        <source>no button matches &quot;%1&quot; after %2 s</source>
        <translation>kein Knopf passt nach %2 s zu „%1“</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n clicks every %2 ms</source>
        <translation>
            <numerusform>%1: %n Klick alle %2 ms</numerusform>
            <numerusform>%1: %n Klicks alle %2 ms</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Cyclomat::Attach::Supervisor</name>
    <message>
        <source>cannot make a pipe: %1</source>
        <translation>eine Pipe kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>%1 kann nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>the probe did not load into %1 within %2 s</source>
        <translation>die Sonde wurde nicht innerhalb von %2 s in %1 geladen</translation>
    </message>
    <message>
        <source>%1 ran no event loop of a Qt application within %2 s</source>
        <translation>%1 hat innerhalb von %2 s keine Ereignisschleife einer Qt-Anwendung ausgeführt</translation>
    </message>
    <message>
        <source>Ctrl+Shift+click the button to click in %1</source>
        <translation>Klicken Sie mit Strg+Umschalt auf den Knopf, der in %1 geklickt werden soll</translation>
    </message>
    <message>
        <source>clicking %1 in %2: as many clicks every %3 ms</source>
        <translation>%1 in %2 wird geklickt: so viele Klicks wie möglich alle %3 ms</translation>
    </message>
    <message numerus="yes">
        <source>clicking %1 in %2: %Ln clicks every %3 ms</source>
        <translation>
            <numerusform>%1 in %2 wird geklickt: %Ln Klick alle %3 ms</numerusform>
            <numerusform>%1 in %2 wird geklickt: %Ln Klicks alle %3 ms</numerusform>
        </translation>
    </message>
    <message>
        <source>click %1 failed: %2</source>
        <translation>Klick %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>the report is in %1</source>
        <translation>der Bericht steht in %1</translation>
    </message>
    <message>
        <source>the report could not be written to %1</source>
        <translation>der Bericht konnte nicht nach %1 geschrieben werden</translation>
    </message>
    <message>
        <source>cannot click in %1: %2</source>
        <translation>in %1 kann nicht geklickt werden: %2</translation>
    </message>
    <message>
        <source>the buttons that it shows:</source>
        <translation>die Knöpfe, die es zeigt:</translation>
    </message>
    <message>
        <source>with code %1</source>
        <translation>mit Code %1</translation>
    </message>
    <message>
        <source>by signal %1 (%2)</source>
        <translation>durch Signal %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%1 ended %2 after %3 of %Ln clicks: %4</source>
        <translation>
            <numerusform>%1 endete %2 nach %3 von %Ln Klick: %4</numerusform>
            <numerusform>%1 endete %2 nach %3 von %Ln Klicks: %4</numerusform>
        </translation>
    </message>
    <message>
        <source>the probe did not load into %1, which ended %2</source>
        <translation>die Sonde wurde nicht in %1 geladen, das %2 endete</translation>
    </message>
    <message>
        <source>%1 ended %2 before the event loop of its Qt application ran</source>
        <translation>%1 endete %2, bevor die Ereignisschleife seiner Qt-Anwendung lief</translation>
    </message>
    <message>
        <source>%1 ended %2 before the loop ended</source>
        <translation>%1 endete %2, bevor die Schleife endete</translation>
    </message>
</context>
<context>
    <name>Cyclomat::Attach::Toolkits</name>
    <message>
        <source>the probe&apos;s module %1 did not load: %2</source>
        <translation>das Modul %1 der Sonde wurde nicht geladen: %2</translation>
    </message>
    <message>
        <source>it makes no toolkit</source>
        <translation>es liefert kein Toolkit</translation>
    </message>
</context>
</TS>
