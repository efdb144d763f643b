<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Creates a sample presentation from a template</source>
        <translation>Crea una presentazione di esempio da un modello</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Shows which presentation programs the templates suit best</source>
        <translation>Indica con quali programmi di presentazione i modelli funzionano meglio</translation>
    </message>
    <message>
        <source>Save Presentations To This Folder</source>
        <translation>Salva le presentazioni in questa cartella</translation>
    </message>
    <message>
        <source>The folder the presentation is written to</source>
        <translation>La cartella in cui viene salvata la presentazione</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>Cartella di destinazione</translation>
    </message>
    <message>
        <source>Folder the presentation is written to; type a path or press the browse button</source>
        <translation>Cartella in cui viene salvata la presentazione; digitare un percorso o premere il pulsante Sfoglia</translation>
    </message>
    <message>
        <source>Browse for folder</source>
        <translation>Sfoglia cartelle</translation>
    </message>
    <message>
        <source>Opens a folder picker to choose the destination folder</source>
        <translation>Apre una finestra per scegliere la cartella di destinazione</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Thumbnail of the selected template&apos;s first slide</source>
        <translation>Miniatura della prima diapositiva del modello selezionato</translation>
    </message>
    <message>
        <source>Start Creating Sample Presentation</source>
        <translation>Crea presentazione di esempio</translation>
    </message>
    <message>
        <source>Writes the selected template into the destination folder and opens it</source>
        <translation>Salva il modello selezionato nella cartella di destinazione e lo apre</translation>
    </message>
    <message>
        <source>Presentations</source>
        <translation>Presentazioni</translation>
    </message>
    <message>
        <source>The templates; the selected one is previewed below</source>
        <translation>I modelli; quello selezionato è mostrato in anteprima qui sotto</translation>
    </message>
    <message>
        <source>Preview of %1</source>
        <translation>Anteprima di %1</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Templates are made in PowerPoint 2007.<byte value="xd"/>
<byte value="xd"/>
For best compatibility result, you should have Powerpoint 2007 or later installed.</source>
        <translation>I modelli sono stati realizzati con PowerPoint 2007.<byte value="xd"/>
<byte value="xd"/>
Per la migliore compatibilità è consigliabile avere installato PowerPoint 2007 o una versione successiva.</translation>
    </message>
    <message>
        <source>PowerPoint is not installed on this computer. You need to have it installed to use this software without error.</source>
        <translation>PowerPoint non è installato su questo computer. È necessario installarlo per usare questo programma senza errori.</translation>
    </message>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>La cartella non esiste. Selezionare un’altra cartella.</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Errore dell’applicazione</translation>
    </message>
    <message>
        <source>Please email screenshot of this message to </source>
        <translation>Inviare una schermata di questo messaggio via e-mail a </translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Selezionare una cartella:</translation>
    </message>
</context>
</TS>
