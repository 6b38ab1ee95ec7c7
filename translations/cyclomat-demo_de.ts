<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows TCyclomat, a push button that clicks itself, with two examples: a story in pictures, and a walk through the *.ini files of the directory named by WINDIR (or of the sample directory that comes with the program).
Qt&apos;s own options, such as -platform, -style, -display and -reverse, work too (see --help-all).</source>
        <translation>Zeigt TCyclomat, einen Knopf, der sich selbst klickt, mit zwei Beispielen: einer Geschichte in Bildern und einem Gang durch die *.ini-Dateien des Ordners, den WINDIR nennt (oder des Beispielordners, der mit dem Programm kommt).
Auch die Optionen von Qt selbst, etwa -platform, -style, -display und -reverse, wirken (siehe --help-all).</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Weitere Informationen mit „%1 --help“.</translation>
    </message>
</context>
<context>
    <name>PlatformStart</name>
    <message>
        <source>cyclomat-demo needs a display: run it on a desktop, or under Xvfb with `xvfb-run -a cyclomat-demo`.
</source>
        <translation>cyclomat-demo braucht eine Anzeige: Starten Sie es auf einer Arbeitsfläche oder unter Xvfb mit „xvfb-run -a cyclomat-demo“.
</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>TCyclomat icon</source>
        <translation>TCyclomat-Symbol</translation>
    </message>
    <message>
        <source>Web address</source>
        <translation>Webadresse</translation>
    </message>
    <message>
        <source>About TCyclomat</source>
        <translation>Über TCyclomat</translation>
    </message>
    <message>
        <source>TCyclomat</source>
        <translation>TCyclomat</translation>
    </message>
    <message>
        <source>Looping button control</source>
        <translation>Knopf mit Klickschleife</translation>
    </message>
    <message>
        <source>version 1.01</source>
        <translation>Version 1.01</translation>
    </message>
    <message>
        <source>Written by the Cyclomat project</source>
        <translation>Geschrieben vom Cyclomat-Projekt</translation>
    </message>
    <message>
        <source>Contact: the Cyclomat project</source>
        <translation>Kontakt: das Cyclomat-Projekt</translation>
    </message>
    <message>
        <source>Web: the Cyclomat project pages</source>
        <translation>Web: die Seiten des Cyclomat-Projekts</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Cyclomat Demo</source>
        <translation>Cyclomat-Demo</translation>
    </message>
    <message>
        <source>Story</source>
        <translation>Geschichte</translation>
    </message>
    <message>
        <source>Rabbit</source>
        <translation>Hase</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>Fuchs</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>File text</source>
        <translation>Dateitext</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Readme</source>
        <translation>Liesmich</translation>
    </message>
    <message>
        <source>Hide text</source>
        <translation>Text ausblenden</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Erklären</translation>
    </message>
    <message>
        <source>End of story, see step count on Cyclomat</source>
        <translation>Ende der Geschichte, Schritte siehe Cyclomat</translation>
    </message>
    <message>
        <source>Exception lies in ambush.</source>
        <translation>Die Ausnahme liegt auf der Lauer.</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>File Text</source>
        <translation>Dateitext</translation>
    </message>
    <message>
        <source>A Story About Testing</source>
        <translation>Eine Geschichte übers Testen</translation>
    </message>
    <message>
        <source>Inspecting files</source>
        <translation>Dateien durchsehen</translation>
    </message>
    <message>
        <source>MyProgram</source>
        <translation>MeinProgramm</translation>
    </message>
    <message>
        <source>Exception Raised!</source>
        <translation>Ausnahme ausgelöst!</translation>
    </message>
    <message>
        <source>The Rabbit jumps one step right to the Fox</source>
        <translation>Der Hase springt einen Schritt nach rechts zum Fuchs</translation>
    </message>
    <message>
        <source>This is IterCountHint</source>
        <translation>Dies ist IterCountHint</translation>
    </message>
    <message>
        <source>This is IterStartHint</source>
        <translation>Dies ist IterStartHint</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Set initial state for both examples</source>
        <translation>Beide Beispiele in den Ausgangszustand setzen</translation>
    </message>
    <message>
        <source>Initial state</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>View next $WinDir\*.ini file</source>
        <translation>Nächste Datei $WinDir\*.ini zeigen</translation>
    </message>
    <message>
        <source>Inspect ...\*.ini</source>
        <translation>Ansehen ...\*.ini</translation>
    </message>
    <message>
        <source>Click Cyclomat&apos;s iterator panel to 
start/stop simulated button clicks loop.
Click Counter to resume/stop.

Right-click Cyclomat&apos;s iterator panel 
to invoke Property dialog box.

Ctrl+Right-click Cyclomats to 
trigger (hide and show) iterator panel.</source>
        <translation>Ein Klick auf Cyclomats Iteratorfeld 
startet/stoppt die simulierten Klicks.
Ein Klick auf den Zähler: weiter/stopp.

Ein Rechtsklick auf das Iteratorfeld 
öffnet den Eigenschaftendialog.

Strg+Rechtsklick auf einen Cyclomat 
blendet sein Iteratorfeld aus und ein.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Let me introduce you the TCyclomat component.
It is a standard button equipped with an additional iterating 
feature that allows to simulate a series of button clicks.  This 
feature may be particularly useful for debugging and testing.
The upper example shows how Cyclomat can be used for 
this purpose.
In other example the Cyclomat is used for automatically 
looking over the files.  When the file of interest is found you 
can stop the loop, examine the file and then proceed further.
In either case you can manually click the internal button.</source>
        <translation>Darf ich vorstellen: die Komponente TCyclomat.
Sie ist ein gewöhnlicher Knopf mit einer zusätzlichen Schleife, 
die eine Folge von Klicks auf den Knopf simuliert.  Das kann 
beim Debuggen und Testen besonders nützlich sein.
Das obere Beispiel zeigt, wie sich Cyclomat dafür 
einsetzen lässt.
Im anderen Beispiel sieht Cyclomat selbsttätig die Dateien 
durch.  Ist die gesuchte Datei gefunden, können Sie die 
Schleife anhalten, die Datei prüfen und dann weitermachen.
In beiden Fällen können Sie den inneren Knopf auch selbst klicken.</translation>
    </message>
    <message>
        <source>Show Readme</source>
        <translation>Liesmich zeigen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
</context>
</TS>
