<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Appearance</name>
    <message>
        <source>Cannot load skin %1: not a regular file</source>
        <translation>Der Skin %1 kann nicht geladen werden: keine reguläre Datei</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>„%1 --help“ liefert weitere Informationen.</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Writes a sample presentation template into a folder and opens it with the desktop&apos;s presentation application.
Without options the window starts.</source>
        <translation>Schreibt eine Beispiel-Präsentationsvorlage in einen Ordner und öffnet sie mit dem Präsentationsprogramm des Desktops.
Ohne Optionen öffnet sich das Programmfenster.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Zeigt diese Hilfe an und beendet das Programm.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Zeigt die Version an und beendet das Programm.</translation>
    </message>
    <message>
        <source>Lists the templates: display name, file name.</source>
        <translation>Listet die Vorlagen auf: Anzeigename, Dateiname.</translation>
    </message>
    <message>
        <source>The folder --create writes into; it must exist.</source>
        <translation>Der Ordner, in den --create schreibt; er muss existieren.</translation>
    </message>
    <message>
        <source>With --create: writes the file, opens nothing.</source>
        <translation>Mit --create: schreibt die Datei, öffnet nichts.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>--list and --create go one at a time.</source>
        <translation>--list und --create können nicht zusammen angegeben werden.</translation>
    </message>
    <message>
        <source>--folder and --no-open go with --create.</source>
        <translation>--folder und --no-open gehören zu --create.</translation>
    </message>
    <message>
        <source>No template is named &apos;%1&apos;; --list shows them.</source>
        <translation>Es gibt keine Vorlage namens „%1“; --list zeigt alle an.</translation>
    </message>
    <message>
        <source>%1 was already there and is kept as it is</source>
        <translation>%1 ist bereits vorhanden und bleibt unverändert</translation>
    </message>
    <message>
        <source>cannot open %1: there is no display to show it on</source>
        <translation>%1 kann nicht geöffnet werden: keine grafische Anzeige erreichbar</translation>
    </message>
    <message>
        <source>
Exit status:
  0  done
  1  the command failed: a missing folder, a file that could not be written
     or opened, no display to open it on, or an answer that could not be
     written to standard output
  2  a wrong command line: an unknown or repeated option, an unknown
     template, --create without --folder
</source>
        <translation>
Rückgabewert:
  0  erledigt
  1  der Befehl ist fehlgeschlagen: ein fehlender Ordner, eine Datei, die nicht
     geschrieben oder geöffnet werden konnte, keine grafische Anzeige zum
     Öffnen oder eine Antwort, die nicht in die Standardausgabe geschrieben
     werden konnte
  2  eine falsche Befehlszeile: eine unbekannte oder wiederholte Option, eine
     unbekannte Vorlage, --create ohne --folder
</translation>
    </message>
    <message>
        <source>The option &apos;--%1&apos; is given more than once.</source>
        <translation>Die Option „--%1“ wurde mehrfach angegeben.</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>in die Standardausgabe kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>no display to show the window on; &apos;%1 --help&apos; lists what works without one.</source>
        <translation>keine grafische Anzeige für das Fenster erreichbar; „%1 --help“ zeigt, was ohne Anzeige geht.</translation>
    </message>
    <message>
        <source>template</source>
        <comment>the value of --create, shown as &lt;template&gt;</comment>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>folder</source>
        <comment>the value of --folder, shown as &lt;folder&gt;</comment>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Writes &lt;%1&gt; (file name or display name, any case) into the folder given with --folder and opens it. A file already there is kept as it is and opened.</source>
        <translation>Schreibt &lt;%1&gt; (Dateiname oder Anzeigename, Groß- und Kleinschreibung beliebig) in den mit --folder angegebenen Ordner und öffnet die Datei. Eine dort bereits vorhandene Datei bleibt unverändert und wird geöffnet.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Fehlender Wert nach „%1“.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Unerwarteter Wert nach „%1“.</translation>
    </message>
    <message>
        <source>--create needs --folder &lt;%1&gt;.</source>
        <translation>--create erfordert --folder &lt;%1&gt;.</translation>
    </message>
    <message>
        <source>cannot find the folder %1: the working folder it is relative to was removed or its path is too long; give the folder&apos;s full path</source>
        <translation>der Ordner %1 kann nicht gefunden werden: Der Arbeitsordner, auf den er sich bezieht, wurde entfernt oder sein Pfad ist zu lang; geben Sie den vollständigen Pfad des Ordners an</translation>
    </message>
</context>
<context>
    <name>CreateCommand</name>
    <message>
        <source>%1 is not a file: a folder or a special file has that name. Please rename it or select another folder.</source>
        <translation>%1 ist keine Datei: Ein Ordner oder eine Spezialdatei trägt diesen Namen. Bitte benennen Sie ihn um oder wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>%1 is still being written by another copy of this program. Please try again in a moment.</source>
        <translation>%1 wird noch von einer anderen Instanz dieses Programms geschrieben. Bitte versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>%1 was moved or replaced before it could be opened, so nothing was opened.</source>
        <translation>%1 wurde verschoben oder ersetzt, bevor die Datei geöffnet werden konnte; es wurde nichts geöffnet.</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Invalid picture</source>
        <translation>Ungültiges Bild</translation>
    </message>
    <message>
        <source>Resource not found</source>
        <translation>Ressource nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Ungültiger Prozeduraufruf oder ungültiges Argument</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Index außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>Object variable or With block variable not set</source>
        <translation>Objektvariable oder With-Blockvariable nicht festgelegt</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Creates a sample presentation from a template</source>
        <translation>Erstellt eine Beispielpräsentation aus einer Vorlage</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Shows which presentation programs the templates suit best</source>
        <translation>Zeigt, zu welchen Präsentationsprogrammen die Vorlagen am besten passen</translation>
    </message>
    <message>
        <source>Save Presentations To This Folder</source>
        <translation>Präsentationen in diesem Ordner speichern</translation>
    </message>
    <message>
        <source>The folder the presentation is written to</source>
        <translation>Der Ordner, in dem die Präsentation gespeichert wird</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>Zielordner</translation>
    </message>
    <message>
        <source>Folder the presentation is written to; type a path or press the browse button</source>
        <translation>Ordner, in dem die Präsentation gespeichert wird; geben Sie einen Pfad ein oder klicken Sie auf „Ordner auswählen“</translation>
    </message>
    <message>
        <source>Browse for folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Opens a folder picker to choose the destination folder</source>
        <translation>Öffnet eine Ordnerauswahl, um den Zielordner zu wählen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Thumbnail of the selected template&apos;s first slide</source>
        <translation>Miniaturansicht der ersten Folie der ausgewählten Vorlage</translation>
    </message>
    <message>
        <source>Start Creating Sample Presentation</source>
        <translation>Beispielpräsentation erstellen</translation>
    </message>
    <message>
        <source>Writes the selected template into the destination folder and opens it</source>
        <translation>Speichert die ausgewählte Vorlage im Zielordner und öffnet sie</translation>
    </message>
    <message>
        <source>Presentations</source>
        <translation>Präsentationen</translation>
    </message>
    <message>
        <source>The templates; the selected one is previewed below</source>
        <translation>Die Vorlagen; die ausgewählte wird darunter in der Vorschau gezeigt</translation>
    </message>
    <message>
        <source>Preview of %1</source>
        <translation>Vorschau von %1</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Templates are made in PowerPoint 2007.<byte value="xd"/>
<byte value="xd"/>
For best compatibility result, you should have Powerpoint 2007 or later installed.</source>
        <translation>Die Vorlagen wurden mit PowerPoint 2007 erstellt.<byte value="xd"/>
<byte value="xd"/>
Für die beste Kompatibilität sollte PowerPoint 2007 oder neuer installiert sein.</translation>
    </message>
    <message>
        <source>PowerPoint is not installed on this computer. You need to have it installed to use this software without error.</source>
        <translation>PowerPoint ist auf diesem Computer nicht installiert. Sie benötigen es, um diese Software fehlerfrei zu verwenden.</translation>
    </message>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>Der Ordner existiert nicht. Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Anwendungsfehler</translation>
    </message>
    <message>
        <source>Please email screenshot of this message to </source>
        <translation>Bitte senden Sie ein Bildschirmfoto dieser Meldung per E-Mail an </translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Bitte einen Ordner auswählen:</translation>
    </message>
    <message>
        <source>The settings could not be read from %1. The program starts with its defaults and leaves that file as it is, so changes made now are not remembered.</source>
        <translation>Die Einstellungen konnten nicht aus %1 gelesen werden. Das Programm startet mit seinen Standardeinstellungen und lässt diese Datei unverändert; Änderungen werden daher nicht gespeichert.</translation>
    </message>
    <message>
        <source>The destination folder could not be stored in %1. It will not be remembered the next time the program starts.</source>
        <translation>Der Zielordner konnte nicht in %1 gespeichert werden. Beim nächsten Start ist er nicht mehr eingetragen.</translation>
    </message>
    <message>
        <source>Cannot store the settings in %1</source>
        <translation>Die Einstellungen können nicht in %1 gespeichert werden</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used: its name, or the name of a folder on its way, is not valid UTF-8 text. Please rename that folder or select another one.</source>
        <translation>Der Ordner %1 kann nicht verwendet werden: Sein Name oder der Name eines Ordners auf seinem Pfad ist kein gültiger UTF-8-Text. Bitte benennen Sie diesen Ordner um oder wählen Sie einen anderen.</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>No application is registered for this file type</source>
        <translation>Für diesen Dateityp ist keine Anwendung registriert</translation>
    </message>
    <message>
        <source>No application is registered to open %1 (type %2)</source>
        <translation>Zum Öffnen von %1 ist keine Anwendung registriert (Typ %2)</translation>
    </message>
    <message>
        <source>%1 cannot be started to open %2: its program %3 is not found</source>
        <translation>%1 kann nicht gestartet werden, um %2 zu öffnen: Das Programm %3 wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Cannot open %1: there is no such file</source>
        <translation>%1 kann nicht geöffnet werden: Die Datei existiert nicht</translation>
    </message>
    <message>
        <source>Cannot open %1: it is a folder, not a file</source>
        <translation>%1 kann nicht geöffnet werden: Es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>Cannot open %1: it is not a regular file (a pipe, device, socket or broken link)</source>
        <translation>%1 kann nicht geöffnet werden: Es ist keine reguläre Datei (sondern eine Pipe, ein Gerät, ein Socket oder eine defekte Verknüpfung)</translation>
    </message>
    <message>
        <source>%1 could not be started to open %2: %3</source>
        <translation>%1 konnte nicht gestartet werden, um %2 zu öffnen: %3</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>%1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>%1 (more than %2 bytes)</source>
        <translation>%1 (mehr als %2 Byte)</translation>
    </message>
    <message>
        <source>the file became shorter while it was copied</source>
        <translation>die Datei ist beim Kopieren kürzer geworden</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot examine %1: %2</source>
        <translation>%1 kann nicht geprüft werden: %2</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Fehler %1</translation>
    </message>
    <message>
        <source>a file was to be written while another write is under way: writes run one at a time</source>
        <translation>eine Datei sollte geschrieben werden, während ein anderer Schreibvorgang noch läuft: Schreibvorgänge laufen nacheinander</translation>
    </message>
    <message>
        <source>it names a folder, not a file</source>
        <translation>der Pfad bezeichnet einen Ordner, keine Datei</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
</TS>
