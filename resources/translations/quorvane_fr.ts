<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Creates a sample presentation from a template</source>
        <translation>Crée une présentation d’exemple à partir d’un modèle</translation>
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
        <translation>Dossier dans lequel la présentation est enregistrée ; saisissez un chemin ou cliquez sur le bouton Parcourir</translation>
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
        <translation>Créer une présentation d’exemple</translation>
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
        <translation>Les modèles ; celui qui est sélectionné est affiché en aperçu ci-dessous</translation>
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
        <translation>Erreur de l’application</translation>
    </message>
    <message>
        <source>Please email screenshot of this message to </source>
        <translation>Veuillez envoyer une capture d’écran de ce message par e-mail à </translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Veuillez choisir un dossier :</translation>
    </message>
</context>
</TS>
