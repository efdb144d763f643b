<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Appearance</name>
    <message>
        <source>Cannot load skin %1: not a regular file</source>
        <translation>Impossibile caricare il tema %1: non è un file normale</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>File non trovato: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Provare «%1 --help» per ulteriori informazioni.</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>Writes a sample presentation template into a folder and opens it with the desktop&apos;s presentation application.
Without options the window starts.</source>
        <translation>Scrive un modello di presentazione di esempio in una cartella e lo apre con il programma per presentazioni del desktop.
Senza opzioni si apre la finestra.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Mostra questa guida ed esce.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>Lists the templates: display name, file name.</source>
        <translation>Elenca i modelli: nome visualizzato, nome del file.</translation>
    </message>
    <message>
        <source>The folder --create writes into; it must exist.</source>
        <translation>La cartella in cui scrive --create; deve esistere.</translation>
    </message>
    <message>
        <source>With --create: writes the file, opens nothing.</source>
        <translation>Con --create: scrive il file senza aprire nulla.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso «%1».</translation>
    </message>
    <message>
        <source>--list and --create go one at a time.</source>
        <translation>--list e --create non possono essere usati insieme.</translation>
    </message>
    <message>
        <source>--folder and --no-open go with --create.</source>
        <translation>--folder e --no-open vanno usati con --create.</translation>
    </message>
    <message>
        <source>No template is named &apos;%1&apos;; --list shows them.</source>
        <translation>Nessun modello si chiama «%1»; --list li elenca.</translation>
    </message>
    <message>
        <source>%1 was already there and is kept as it is</source>
        <translation>%1 era già presente e resta com’è</translation>
    </message>
    <message>
        <source>cannot open %1: there is no display to show it on</source>
        <translation>impossibile aprire %1: non c’è alcuno schermo su cui mostrarlo</translation>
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
Codici di uscita:
  0  completato
  1  il comando non è riuscito: una cartella mancante, un file che non è stato
     possibile scrivere o aprire, nessuno schermo su cui aprirlo o una risposta
     che non è stato possibile scrivere sull’output standard
  2  una riga di comando errata: un’opzione sconosciuta o ripetuta, un modello
     sconosciuto, --create senza --folder
</translation>
    </message>
    <message>
        <source>The option &apos;--%1&apos; is given more than once.</source>
        <translation>L’opzione «--%1» è indicata più di una volta.</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>impossibile scrivere sull’output standard</translation>
    </message>
    <message>
        <source>no display to show the window on; &apos;%1 --help&apos; lists what works without one.</source>
        <translation>nessuno schermo su cui mostrare la finestra; «%1 --help» elenca ciò che funziona senza.</translation>
    </message>
    <message>
        <source>template</source>
        <comment>the value of --create, shown as &lt;template&gt;</comment>
        <translation>modello</translation>
    </message>
    <message>
        <source>folder</source>
        <comment>the value of --folder, shown as &lt;folder&gt;</comment>
        <translation>cartella</translation>
    </message>
    <message>
        <source>Writes &lt;%1&gt; (file name or display name, any case) into the folder given with --folder and opens it. A file already there is kept as it is and opened.</source>
        <translation>Scrive &lt;%1&gt; (nome del file o nome visualizzato, senza distinzione tra maiuscole e minuscole) nella cartella indicata con --folder e lo apre. Un file già presente viene lasciato invariato e aperto.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opzione sconosciuta «%1».</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Valore mancante dopo «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valore inatteso dopo «%1».</translation>
    </message>
    <message>
        <source>--create needs --folder &lt;%1&gt;.</source>
        <translation>--create richiede --folder &lt;%1&gt;.</translation>
    </message>
    <message>
        <source>cannot find the folder %1: the working folder it is relative to was removed or its path is too long; give the folder&apos;s full path</source>
        <translation>impossibile trovare la cartella %1: la cartella di lavoro a cui si riferisce è stata rimossa o il suo percorso è troppo lungo; indicare il percorso completo della cartella</translation>
    </message>
</context>
<context>
    <name>CreateCommand</name>
    <message>
        <source>%1 is not a file: a folder or a special file has that name. Please rename it or select another folder.</source>
        <translation>%1 non è un file: una cartella o un file speciale ha questo nome. Rinominarlo o selezionare un’altra cartella.</translation>
    </message>
    <message>
        <source>%1 is still being written by another copy of this program. Please try again in a moment.</source>
        <translation>%1 è ancora in scrittura da parte di un’altra istanza di questo programma. Riprovare tra un momento.</translation>
    </message>
    <message>
        <source>%1 was moved or replaced before it could be opened, so nothing was opened.</source>
        <translation>%1 è stato spostato o sostituito prima che potesse essere aperto, quindi non è stato aperto nulla.</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Invalid picture</source>
        <translation>Immagine non valida</translation>
    </message>
    <message>
        <source>Resource not found</source>
        <translation>Risorsa non trovata</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Chiamata di routine o argomento non validi</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Indice non incluso nell’intervallo</translation>
    </message>
    <message>
        <source>Object variable or With block variable not set</source>
        <translation>Variabile oggetto o variabile del blocco With non impostata</translation>
    </message>
</context>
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
        <translation>Indica con quali programmi per presentazioni i modelli funzionano meglio</translation>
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
    <message>
        <source>The settings could not be read from %1. The program starts with its defaults and leaves that file as it is, so changes made now are not remembered.</source>
        <translation>Non è stato possibile leggere le impostazioni da %1. Il programma si avvia con i valori predefiniti e lascia quel file com’è, quindi le modifiche fatte ora non verranno memorizzate.</translation>
    </message>
    <message>
        <source>The destination folder could not be stored in %1. It will not be remembered the next time the program starts.</source>
        <translation>Non è stato possibile salvare la cartella di destinazione in %1. Non resterà memorizzata per il prossimo avvio del programma.</translation>
    </message>
    <message>
        <source>Cannot store the settings in %1</source>
        <translation>Impossibile salvare le impostazioni in %1</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used: its name, or the name of a folder on its way, is not valid UTF-8 text. Please rename that folder or select another one.</source>
        <translation>Impossibile usare la cartella %1: il suo nome, o quello di una cartella nel suo percorso, non è testo UTF-8 valido. Rinominare quella cartella o selezionarne un’altra.</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>No application is registered for this file type</source>
        <translation>Nessuna applicazione è registrata per questo tipo di file</translation>
    </message>
    <message>
        <source>No application is registered to open %1 (type %2)</source>
        <translation>Nessuna applicazione è registrata per aprire %1 (tipo %2)</translation>
    </message>
    <message>
        <source>%1 cannot be started to open %2: its program %3 is not found</source>
        <translation>Impossibile avviare %1 per aprire %2: il programma %3 non è stato trovato</translation>
    </message>
    <message>
        <source>Cannot open %1: there is no such file</source>
        <translation>Impossibile aprire %1: il file non esiste</translation>
    </message>
    <message>
        <source>Cannot open %1: it is a folder, not a file</source>
        <translation>Impossibile aprire %1: è una cartella, non un file</translation>
    </message>
    <message>
        <source>Cannot open %1: it is not a regular file (a pipe, device, socket or broken link)</source>
        <translation>Impossibile aprire %1: non è un file normale (è una pipe, un dispositivo, un socket o un collegamento interrotto)</translation>
    </message>
    <message>
        <source>%1 could not be started to open %2: %3</source>
        <translation>Impossibile avviare %1 per aprire %2: %3</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>Impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>%1 (more than %2 bytes)</source>
        <translation>%1 (più di %2 byte)</translation>
    </message>
    <message>
        <source>the file became shorter while it was copied</source>
        <translation>il file si è accorciato durante la copia</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>Cannot examine %1: %2</source>
        <translation>Impossibile esaminare %1: %2</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Errore %1</translation>
    </message>
    <message>
        <source>a file was to be written while another write is under way: writes run one at a time</source>
        <translation>un file doveva essere scritto mentre un’altra scrittura era in corso: le scritture avvengono una alla volta</translation>
    </message>
    <message>
        <source>it names a folder, not a file</source>
        <translation>il percorso indica una cartella, non un file</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
</context>
</TS>
