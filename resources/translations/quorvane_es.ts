<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Creates a sample presentation from a template</source>
        <translation>Crea una presentación de ejemplo a partir de una plantilla</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Shows which presentation programs the templates suit best</source>
        <translation>Indica con qué programas de presentaciones funcionan mejor las plantillas</translation>
    </message>
    <message>
        <source>Save Presentations To This Folder</source>
        <translation>Guardar las presentaciones en esta carpeta</translation>
    </message>
    <message>
        <source>The folder the presentation is written to</source>
        <translation>La carpeta en la que se guarda la presentación</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>Carpeta de destino</translation>
    </message>
    <message>
        <source>Folder the presentation is written to; type a path or press the browse button</source>
        <translation>Carpeta en la que se guarda la presentación; escriba una ruta o pulse el botón Examinar</translation>
    </message>
    <message>
        <source>Browse for folder</source>
        <translation>Examinar carpetas</translation>
    </message>
    <message>
        <source>Opens a folder picker to choose the destination folder</source>
        <translation>Abre un selector de carpetas para elegir la carpeta de destino</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Thumbnail of the selected template&apos;s first slide</source>
        <translation>Miniatura de la primera diapositiva de la plantilla seleccionada</translation>
    </message>
    <message>
        <source>Start Creating Sample Presentation</source>
        <translation>Crear presentación de ejemplo</translation>
    </message>
    <message>
        <source>Writes the selected template into the destination folder and opens it</source>
        <translation>Guarda la plantilla seleccionada en la carpeta de destino y la abre</translation>
    </message>
    <message>
        <source>Presentations</source>
        <translation>Presentaciones</translation>
    </message>
    <message>
        <source>The templates; the selected one is previewed below</source>
        <translation>Las plantillas; la seleccionada se muestra abajo en la vista previa</translation>
    </message>
    <message>
        <source>Preview of %1</source>
        <translation>Vista previa de %1</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Templates are made in PowerPoint 2007.<byte value="xd"/>
<byte value="xd"/>
For best compatibility result, you should have Powerpoint 2007 or later installed.</source>
        <translation>Las plantillas se crearon con PowerPoint 2007.<byte value="xd"/>
<byte value="xd"/>
Para obtener la mejor compatibilidad, debería tener instalado PowerPoint 2007 o una versión posterior.</translation>
    </message>
    <message>
        <source>PowerPoint is not installed on this computer. You need to have it installed to use this software without error.</source>
        <translation>PowerPoint no está instalado en este equipo. Necesita tenerlo instalado para usar este programa sin errores.</translation>
    </message>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>La carpeta no existe. Seleccione otra carpeta.</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Error de la aplicación</translation>
    </message>
    <message>
        <source>Please email screenshot of this message to </source>
        <translation>Envíe una captura de pantalla de este mensaje por correo electrónico a </translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Seleccione una carpeta:</translation>
    </message>
</context>
</TS>
