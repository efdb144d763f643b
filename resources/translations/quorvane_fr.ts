<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Appearance</name>
    <message>
        <source>Cannot load skin %1: not a regular file</source>
        <translation>Impossible de charger le thème %1&#xa0;: ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Fichier introuvable&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Essayez «&#xa0;%1 --help&#xa0;» pour plus d’informations.</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>impossible d’ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Writes a sample presentation template into a folder and opens it with the desktop&apos;s presentation application.
Without options the window starts.</source>
        <translation>Écrit dans un dossier un exemple de présentation tiré d’un modèle et l’ouvre avec le logiciel de présentation du bureau.
Sans option, la fenêtre du programme s’ouvre.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>Lists the templates: display name, file name.</source>
        <translation>Affiche la liste des modèles&#xa0;: nom affiché, nom de fichier.</translation>
    </message>
    <message>
        <source>The folder --create writes into; it must exist.</source>
        <translation>Le dossier dans lequel --create écrit&#xa0;; il doit exister.</translation>
    </message>
    <message>
        <source>With --create: writes the file, opens nothing.</source>
        <translation>Avec --create&#xa0;: écrit le fichier sans rien ouvrir.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--list and --create go one at a time.</source>
        <translation>--list et --create s’utilisent séparément.</translation>
    </message>
    <message>
        <source>--folder and --no-open go with --create.</source>
        <translation>--folder et --no-open ne s’utilisent qu’avec --create.</translation>
    </message>
    <message>
        <source>No template is named &apos;%1&apos;; --list shows them.</source>
        <translation>Aucun modèle ne s’appelle «&#xa0;%1&#xa0;»&#xa0;; --list les affiche.</translation>
    </message>
    <message>
        <source>%1 was already there and is kept as it is</source>
        <translation>%1 existait déjà et reste tel quel</translation>
    </message>
    <message>
        <source>cannot open %1: there is no display to show it on</source>
        <translation>impossible d’ouvrir %1&#xa0;: aucun affichage graphique disponible</translation>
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
Codes de retour&#xa0;:
  0  succès
  1  la commande a échoué&#xa0;: un dossier absent, un fichier qui n’a pas pu être
     écrit ou ouvert, aucun affichage graphique pour l’ouvrir ou une réponse
     qui n’a pas pu être écrite sur la sortie standard
  2  une ligne de commande erronée&#xa0;: une option inconnue ou répétée, un modèle
     inconnu, --create sans --folder
</translation>
    </message>
    <message>
        <source>The option &apos;--%1&apos; is given more than once.</source>
        <translation>L’option «&#xa0;--%1&#xa0;» est indiquée plusieurs fois.</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>impossible d’écrire sur la sortie standard</translation>
    </message>
    <message>
        <source>no display to show the window on; &apos;%1 --help&apos; lists what works without one.</source>
        <translation>aucun affichage graphique disponible pour la fenêtre&#xa0;; «&#xa0;%1 --help&#xa0;» indique ce qui fonctionne sans.</translation>
    </message>
    <message>
        <source>template</source>
        <comment>the value of --create, shown as &lt;template&gt;</comment>
        <translation>modèle</translation>
    </message>
    <message>
        <source>folder</source>
        <comment>the value of --folder, shown as &lt;folder&gt;</comment>
        <translation>dossier</translation>
    </message>
    <message>
        <source>Writes &lt;%1&gt; (file name or display name, any case) into the folder given with --folder and opens it. A file already there is kept as it is and opened.</source>
        <translation>Écrit &lt;%1&gt; (nom de fichier ou nom affiché, sans tenir compte de la casse) dans le dossier indiqué par --folder et l’ouvre. Un fichier déjà présent est conservé tel quel et ouvert.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Valeur manquante après «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valeur inattendue après «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--create needs --folder &lt;%1&gt;.</source>
        <translation>--create nécessite --folder &lt;%1&gt;.</translation>
    </message>
    <message>
        <source>cannot find the folder %1: the working folder it is relative to was removed or its path is too long; give the folder&apos;s full path</source>
        <translation>impossible de trouver le dossier %1&#xa0;: le dossier de travail auquel il se rapporte a été supprimé ou son chemin est trop long&#xa0;; indiquez le chemin complet du dossier</translation>
    </message>
</context>
<context>
    <name>CreateCommand</name>
    <message>
        <source>%1 is not a file: a folder or a special file has that name. Please rename it or select another folder.</source>
        <translation>%1 n’est pas un fichier&#xa0;: un dossier ou un fichier spécial porte ce nom. Veuillez le renommer ou choisir un autre dossier.</translation>
    </message>
    <message>
        <source>%1 is still being written by another copy of this program. Please try again in a moment.</source>
        <translation>%1 est encore en cours d’écriture par une autre instance de ce programme. Veuillez réessayer dans un instant.</translation>
    </message>
    <message>
        <source>%1 was moved or replaced before it could be opened, so nothing was opened.</source>
        <translation>%1 a été déplacé ou remplacé avant de pouvoir être ouvert&#xa0;; rien n’a été ouvert.</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Invalid picture</source>
        <translation>Image incorrecte</translation>
    </message>
    <message>
        <source>Resource not found</source>
        <translation>Ressource introuvable</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Argument ou appel de procédure incorrect</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>L’indice n’appartient pas à la sélection</translation>
    </message>
    <message>
        <source>Object variable or With block variable not set</source>
        <translation>Variable objet ou variable de bloc With non définie</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Creates a sample presentation from a template</source>
        <translation>Crée un exemple de présentation à partir d’un modèle</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Shows which presentation programs the templates suit best</source>
        <translation>Indique les logiciels de présentation auxquels les modèles conviennent le mieux</translation>
    </message>
    <message>
        <source>Save Presentations To This Folder</source>
        <translation>Enregistrer les présentations dans ce dossier</translation>
    </message>
    <message>
        <source>The folder the presentation is written to</source>
        <translation>Le dossier dans lequel la présentation est enregistrée</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>Dossier de destination</translation>
    </message>
    <message>
        <source>Folder the presentation is written to; type a path or press the browse button</source>
        <translation>Dossier dans lequel la présentation est enregistrée&#xa0;; saisissez un chemin ou cliquez sur le bouton Parcourir</translation>
    </message>
    <message>
        <source>Browse for folder</source>
        <translation>Parcourir les dossiers</translation>
    </message>
    <message>
        <source>Opens a folder picker to choose the destination folder</source>
        <translation>Ouvre un sélecteur de dossier pour choisir le dossier de destination</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Thumbnail of the selected template&apos;s first slide</source>
        <translation>Miniature de la première diapositive du modèle sélectionné</translation>
    </message>
    <message>
        <source>Start Creating Sample Presentation</source>
        <translation>Créer un exemple de présentation</translation>
    </message>
    <message>
        <source>Writes the selected template into the destination folder and opens it</source>
        <translation>Enregistre le modèle sélectionné dans le dossier de destination et l’ouvre</translation>
    </message>
    <message>
        <source>Presentations</source>
        <translation>Présentations</translation>
    </message>
    <message>
        <source>The templates; the selected one is previewed below</source>
        <translation>Les modèles&#xa0;; celui qui est sélectionné est affiché en aperçu ci-dessous</translation>
    </message>
    <message>
        <source>Preview of %1</source>
        <translation>Aperçu de %1</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Templates are made in PowerPoint 2007.<byte value="xd"/>
<byte value="xd"/>
For best compatibility result, you should have Powerpoint 2007 or later installed.</source>
        <translation>Les modèles ont été conçus avec PowerPoint 2007.<byte value="xd"/>
<byte value="xd"/>
Pour une compatibilité optimale, PowerPoint 2007 ou une version ultérieure doit être installé.</translation>
    </message>
    <message>
        <source>PowerPoint is not installed on this computer. You need to have it installed to use this software without error.</source>
        <translation>PowerPoint n’est pas installé sur cet ordinateur. Il est nécessaire pour utiliser ce logiciel sans erreur.</translation>
    </message>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>Le dossier n’existe pas. Veuillez choisir un autre dossier.</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Erreur d’application</translation>
    </message>
    <message>
        <source>Please email screenshot of this message to </source>
        <translation>Veuillez envoyer une capture d’écran de ce message par e-mail à </translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Veuillez choisir un dossier&#xa0;:</translation>
    </message>
    <message>
        <source>The settings could not be read from %1. The program starts with its defaults and leaves that file as it is, so changes made now are not remembered.</source>
        <translation>Les paramètres n’ont pas pu être lus depuis %1. Le programme démarre avec ses valeurs par défaut et laisse ce fichier tel quel&#xa0;; les modifications faites maintenant ne seront donc pas retenues.</translation>
    </message>
    <message>
        <source>The destination folder could not be stored in %1. It will not be remembered the next time the program starts.</source>
        <translation>Le dossier de destination n’a pas pu être enregistré dans %1. Il ne sera pas retenu au prochain démarrage du programme.</translation>
    </message>
    <message>
        <source>Cannot store the settings in %1</source>
        <translation>Impossible d’enregistrer les paramètres dans %1</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used: its name, or the name of a folder on its way, is not valid UTF-8 text. Please rename that folder or select another one.</source>
        <translation>Le dossier %1 ne peut pas être utilisé&#xa0;: son nom, ou celui d’un dossier de son chemin, n’est pas un texte UTF-8 valide. Veuillez renommer ce dossier ou en choisir un autre.</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>No application is registered for this file type</source>
        <translation>Aucune application n’est enregistrée pour ce type de fichier</translation>
    </message>
    <message>
        <source>No application is registered to open %1 (type %2)</source>
        <translation>Aucune application n’est enregistrée pour ouvrir %1 (type %2)</translation>
    </message>
    <message>
        <source>%1 cannot be started to open %2: its program %3 is not found</source>
        <translation>Impossible de lancer %1 pour ouvrir %2&#xa0;: son programme %3 est introuvable</translation>
    </message>
    <message>
        <source>Cannot open %1: there is no such file</source>
        <translation>Impossible d’ouvrir %1&#xa0;: ce fichier n’existe pas</translation>
    </message>
    <message>
        <source>Cannot open %1: it is a folder, not a file</source>
        <translation>Impossible d’ouvrir %1&#xa0;: c’est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>Cannot open %1: it is not a regular file (a pipe, device, socket or broken link)</source>
        <translation>Impossible d’ouvrir %1&#xa0;: ce n’est pas un fichier ordinaire (tube, périphérique, socket ou lien rompu)</translation>
    </message>
    <message>
        <source>%1 could not be started to open %2: %3</source>
        <translation>Impossible de lancer %1 pour ouvrir %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>Impossible d’ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>%1 (more than %2 bytes)</source>
        <translation>%1 (plus de %2&#xa0;octets)</translation>
    </message>
    <message>
        <source>the file became shorter while it was copied</source>
        <translation>le fichier a raccourci pendant la copie</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot examine %1: %2</source>
        <translation>Impossible d’examiner %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Erreur %1</translation>
    </message>
    <message>
        <source>a file was to be written while another write is under way: writes run one at a time</source>
        <translation>un fichier devait être écrit alors qu’une autre écriture est en cours : les écritures se font l’une après l’autre</translation>
    </message>
    <message>
        <source>it names a folder, not a file</source>
        <translation>le chemin désigne un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d’écrire %1&#xa0;: %2</translation>
    </message>
</context>
</TS>
