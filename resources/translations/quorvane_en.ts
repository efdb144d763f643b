<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Appearance</name>
    <message>
        <source>Cannot load skin %1: not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes a sample presentation template into a folder and opens it with the desktop&apos;s presentation application.
Without options the window starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists the templates: display name, file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder --create writes into; it must exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --create: writes the file, opens nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--list and --create go one at a time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--folder and --no-open go with --create.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No template is named &apos;%1&apos;; --list shows them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was already there and is kept as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open %1: there is no display to show it on</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The option &apos;--%1&apos; is given more than once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no display to show the window on; &apos;%1 --help&apos; lists what works without one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>template</source>
        <comment>the value of --create, shown as &lt;template&gt;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>folder</source>
        <comment>the value of --folder, shown as &lt;folder&gt;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes &lt;%1&gt; (file name or display name, any case) into the folder given with --folder and opens it. A file already there is kept as it is and opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--create needs --folder &lt;%1&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot find the folder %1: the working folder it is relative to was removed or its path is too long; give the folder&apos;s full path</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CreateCommand</name>
    <message>
        <source>%1 is not a file: a folder or a special file has that name. Please rename it or select another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is still being written by another copy of this program. Please try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was moved or replaced before it could be opened, so nothing was opened.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Invalid picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resource not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object variable or With block variable not set</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Creates a sample presentation from a template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows which presentation programs the templates suit best</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Presentations To This Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder the presentation is written to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder the presentation is written to; type a path or press the browse button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse for folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens a folder picker to choose the destination folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thumbnail of the selected template&apos;s first slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Creating Sample Presentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the selected template into the destination folder and opens it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presentations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The templates; the selected one is previewed below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview of %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Templates are made in PowerPoint 2007.<byte value="xd"/>
<byte value="xd"/>
For best compatibility result, you should have Powerpoint 2007 or later installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PowerPoint is not installed on this computer. You need to have it installed to use this software without error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please email screenshot of this message to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be read from %1. The program starts with its defaults and leaves that file as it is, so changes made now are not remembered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The destination folder could not be stored in %1. It will not be remembered the next time the program starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot store the settings in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 cannot be used: its name, or the name of a folder on its way, is not valid UTF-8 text. Please rename that folder or select another one.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>No application is registered for this file type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No application is registered to open %1 (type %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be started to open %2: its program %3 is not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open %1: there is no such file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open %1: it is a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open %1: it is not a regular file (a pipe, device, socket or broken link)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be started to open %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (more than %2 bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file became shorter while it was copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot examine %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a file was to be written while another write is under way: writes run one at a time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it names a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
