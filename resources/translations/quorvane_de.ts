<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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
        <translation>Ordner, in dem die Präsentation gespeichert wird; geben Sie einen Pfad ein oder klicken Sie auf die Schaltfläche zum Durchsuchen</translation>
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
</context>
</TS>
