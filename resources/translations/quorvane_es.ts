<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Appearance</name>
    <message>
        <source>Cannot load skin %1: not a regular file</source>
        <translation>No se puede cargar el tema %1: no es un archivo normal</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>No se encontró el archivo: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Pruebe «%1 --help» para obtener más información.</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>no se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>Writes a sample presentation template into a folder and opens it with the desktop&apos;s presentation application.
Without options the window starts.</source>
        <translation>Escribe una plantilla de presentación de ejemplo en una carpeta y la abre con el programa de presentaciones del escritorio.
Sin opciones se abre la ventana.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <source>Lists the templates: display name, file name.</source>
        <translation>Muestra las plantillas: nombre visible, nombre de archivo.</translation>
    </message>
    <message>
        <source>The folder --create writes into; it must exist.</source>
        <translation>La carpeta en la que escribe --create; debe existir.</translation>
    </message>
    <message>
        <source>With --create: writes the file, opens nothing.</source>
        <translation>Con --create: escribe el archivo sin abrir nada.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>--list and --create go one at a time.</source>
        <translation>--list y --create no pueden usarse a la vez.</translation>
    </message>
    <message>
        <source>--folder and --no-open go with --create.</source>
        <translation>--folder y --no-open solo pueden usarse con --create.</translation>
    </message>
    <message>
        <source>No template is named &apos;%1&apos;; --list shows them.</source>
        <translation>No hay ninguna plantilla llamada «%1»; --list las muestra.</translation>
    </message>
    <message>
        <source>%1 was already there and is kept as it is</source>
        <translation>%1 ya existía y se conserva tal cual</translation>
    </message>
    <message>
        <source>cannot open %1: there is no display to show it on</source>
        <translation>no se puede abrir %1: no hay ninguna pantalla donde mostrarlo</translation>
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
Códigos de salida:
  0  correcto
  1  la orden ha fallado: una carpeta que no existe, un archivo que no se pudo
     escribir o abrir, ninguna pantalla donde abrirlo o una respuesta que no
     se pudo escribir en la salida estándar
  2  una línea de órdenes incorrecta: una opción desconocida o repetida, una
     plantilla desconocida, --create sin --folder
</translation>
    </message>
    <message>
        <source>The option &apos;--%1&apos; is given more than once.</source>
        <translation>La opción «--%1» se ha indicado más de una vez.</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>no se puede escribir en la salida estándar</translation>
    </message>
    <message>
        <source>no display to show the window on; &apos;%1 --help&apos; lists what works without one.</source>
        <translation>no hay ninguna pantalla donde mostrar la ventana; «%1 --help» indica lo que funciona sin ella.</translation>
    </message>
    <message>
        <source>template</source>
        <comment>the value of --create, shown as &lt;template&gt;</comment>
        <translation>plantilla</translation>
    </message>
    <message>
        <source>folder</source>
        <comment>the value of --folder, shown as &lt;folder&gt;</comment>
        <translation>carpeta</translation>
    </message>
    <message>
        <source>Writes &lt;%1&gt; (file name or display name, any case) into the folder given with --folder and opens it. A file already there is kept as it is and opened.</source>
        <translation>Escribe &lt;%1&gt; (nombre de archivo o nombre visible, sin distinguir mayúsculas) en la carpeta indicada con --folder y abre el archivo. Un archivo que ya existe se conserva tal cual y se abre.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida «%1».</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Falta un valor después de «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperado después de «%1».</translation>
    </message>
    <message>
        <source>--create needs --folder &lt;%1&gt;.</source>
        <translation>--create requiere --folder &lt;%1&gt;.</translation>
    </message>
    <message>
        <source>cannot find the folder %1: the working folder it is relative to was removed or its path is too long; give the folder&apos;s full path</source>
        <translation>no se puede encontrar la carpeta %1: la carpeta de trabajo de la que depende se ha eliminado o su ruta es demasiado larga; indique la ruta completa de la carpeta</translation>
    </message>
</context>
<context>
    <name>CreateCommand</name>
    <message>
        <source>%1 is not a file: a folder or a special file has that name. Please rename it or select another folder.</source>
        <translation>%1 no es un archivo: una carpeta o un archivo especial tiene ese nombre. Cámbiele el nombre o seleccione otra carpeta.</translation>
    </message>
    <message>
        <source>%1 is still being written by another copy of this program. Please try again in a moment.</source>
        <translation>Otra instancia de este programa todavía está escribiendo %1. Vuelva a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>%1 was moved or replaced before it could be opened, so nothing was opened.</source>
        <translation>%1 se movió o se reemplazó antes de poder abrirse, así que no se abrió nada.</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Invalid picture</source>
        <translation>Imagen no válida</translation>
    </message>
    <message>
        <source>Resource not found</source>
        <translation>No se encontró el recurso</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Llamada a procedimiento o argumento no válidos</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>El subíndice está fuera del intervalo</translation>
    </message>
    <message>
        <source>Object variable or With block variable not set</source>
        <translation>Variable de objeto o variable de bloque With no establecida</translation>
    </message>
</context>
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
        <translation>Error de aplicación</translation>
    </message>
    <message>
        <source>Please email screenshot of this message to </source>
        <translation>Envíe una captura de pantalla de este mensaje por correo electrónico a </translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Seleccione una carpeta:</translation>
    </message>
    <message>
        <source>The settings could not be read from %1. The program starts with its defaults and leaves that file as it is, so changes made now are not remembered.</source>
        <translation>No se pudo leer la configuración de %1. El programa se inicia con sus valores predeterminados y deja ese archivo tal cual, por lo que los cambios que haga ahora no se recordarán.</translation>
    </message>
    <message>
        <source>The destination folder could not be stored in %1. It will not be remembered the next time the program starts.</source>
        <translation>No se pudo guardar la carpeta de destino en %1. No se recordará la próxima vez que se inicie el programa.</translation>
    </message>
    <message>
        <source>Cannot store the settings in %1</source>
        <translation>No se puede guardar la configuración en %1</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used: its name, or the name of a folder on its way, is not valid UTF-8 text. Please rename that folder or select another one.</source>
        <translation>No se puede usar la carpeta %1: su nombre, o el de una carpeta de su ruta, no es texto UTF-8 válido. Cambie el nombre de esa carpeta o seleccione otra.</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>No application is registered for this file type</source>
        <translation>No hay ninguna aplicación registrada para este tipo de archivo</translation>
    </message>
    <message>
        <source>No application is registered to open %1 (type %2)</source>
        <translation>No hay ninguna aplicación registrada para abrir %1 (tipo %2)</translation>
    </message>
    <message>
        <source>%1 cannot be started to open %2: its program %3 is not found</source>
        <translation>No se puede iniciar %1 para abrir %2: no se encuentra su programa %3</translation>
    </message>
    <message>
        <source>Cannot open %1: there is no such file</source>
        <translation>No se puede abrir %1: el archivo no existe</translation>
    </message>
    <message>
        <source>Cannot open %1: it is a folder, not a file</source>
        <translation>No se puede abrir %1: es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>Cannot open %1: it is not a regular file (a pipe, device, socket or broken link)</source>
        <translation>No se puede abrir %1: no es un archivo normal (es una tubería, un dispositivo, un socket o un enlace roto)</translation>
    </message>
    <message>
        <source>%1 could not be started to open %2: %3</source>
        <translation>No se pudo iniciar %1 para abrir %2: %3</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>No se pudo abrir %1: %2</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>No se encontró el archivo</translation>
    </message>
    <message>
        <source>%1 (more than %2 bytes)</source>
        <translation>%1 (más de %2 bytes)</translation>
    </message>
    <message>
        <source>the file became shorter while it was copied</source>
        <translation>el archivo se acortó mientras se copiaba</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>Cannot examine %1: %2</source>
        <translation>No se puede examinar %1: %2</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Error %1</translation>
    </message>
    <message>
        <source>a file was to be written while another write is under way: writes run one at a time</source>
        <translation>se iba a escribir un archivo mientras otra escritura estaba en curso: las escrituras se hacen de una en una</translation>
    </message>
    <message>
        <source>it names a folder, not a file</source>
        <translation>la ruta indica una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
</context>
</TS>
