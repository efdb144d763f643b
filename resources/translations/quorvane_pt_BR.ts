<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Appearance</name>
    <message>
        <source>Cannot load skin %1: not a regular file</source>
        <translation>Não é possível carregar o tema %1: não é um arquivo comum</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Arquivo não encontrado: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Tente “%1 --help” para mais informações.</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>não é possível abrir %1: %2</translation>
    </message>
    <message>
        <source>Writes a sample presentation template into a folder and opens it with the desktop&apos;s presentation application.
Without options the window starts.</source>
        <translation>Salva um modelo de apresentação de exemplo em uma pasta e o abre com o aplicativo de apresentações da área de trabalho.
Sem opções, a janela é aberta.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Mostra esta ajuda e encerra.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Mostra a versão e encerra.</translation>
    </message>
    <message>
        <source>Lists the templates: display name, file name.</source>
        <translation>Lista os modelos: nome de exibição, nome do arquivo.</translation>
    </message>
    <message>
        <source>The folder --create writes into; it must exist.</source>
        <translation>A pasta em que --create salva; ela precisa existir.</translation>
    </message>
    <message>
        <source>With --create: writes the file, opens nothing.</source>
        <translation>Com --create: salva o arquivo sem abrir nada.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado “%1”.</translation>
    </message>
    <message>
        <source>--list and --create go one at a time.</source>
        <translation>--list e --create não podem ser usados juntos.</translation>
    </message>
    <message>
        <source>--folder and --no-open go with --create.</source>
        <translation>--folder e --no-open só podem ser usados com --create.</translation>
    </message>
    <message>
        <source>No template is named &apos;%1&apos;; --list shows them.</source>
        <translation>Nenhum modelo se chama “%1”; --list mostra todos.</translation>
    </message>
    <message>
        <source>%1 was already there and is kept as it is</source>
        <translation>%1 já existia e foi mantido como está</translation>
    </message>
    <message>
        <source>cannot open %1: there is no display to show it on</source>
        <translation>não é possível abrir %1: não há nenhuma tela para mostrá-lo</translation>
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
Códigos de saída:
  0  concluído
  1  o comando falhou: uma pasta inexistente, um arquivo que não pôde ser
     salvo ou aberto, nenhuma tela para abri-lo ou uma resposta que não pôde
     ser escrita na saída padrão
  2  uma linha de comando incorreta: uma opção desconhecida ou repetida, um
     modelo desconhecido, --create sem --folder
</translation>
    </message>
    <message>
        <source>The option &apos;--%1&apos; is given more than once.</source>
        <translation>A opção “--%1” foi informada mais de uma vez.</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>não é possível escrever na saída padrão</translation>
    </message>
    <message>
        <source>no display to show the window on; &apos;%1 --help&apos; lists what works without one.</source>
        <translation>não há nenhuma tela para mostrar a janela; “%1 --help” lista o que funciona sem ela.</translation>
    </message>
    <message>
        <source>template</source>
        <comment>the value of --create, shown as &lt;template&gt;</comment>
        <translation>modelo</translation>
    </message>
    <message>
        <source>folder</source>
        <comment>the value of --folder, shown as &lt;folder&gt;</comment>
        <translation>pasta</translation>
    </message>
    <message>
        <source>Writes &lt;%1&gt; (file name or display name, any case) into the folder given with --folder and opens it. A file already there is kept as it is and opened.</source>
        <translation>Salva &lt;%1&gt; (nome do arquivo ou nome de exibição, sem diferenciar maiúsculas) na pasta indicada com --folder e o abre. Um arquivo que já existe é mantido como está e aberto.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opção desconhecida “%1”.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Falta um valor depois de “%1”.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperado depois de “%1”.</translation>
    </message>
    <message>
        <source>--create needs --folder &lt;%1&gt;.</source>
        <translation>--create exige --folder &lt;%1&gt;.</translation>
    </message>
    <message>
        <source>cannot find the folder %1: the working folder it is relative to was removed or its path is too long; give the folder&apos;s full path</source>
        <translation>não é possível encontrar a pasta %1: a pasta de trabalho à qual ela se refere foi removida ou seu caminho é longo demais; informe o caminho completo da pasta</translation>
    </message>
</context>
<context>
    <name>CreateCommand</name>
    <message>
        <source>%1 is not a file: a folder or a special file has that name. Please rename it or select another folder.</source>
        <translation>%1 não é um arquivo: uma pasta ou um arquivo especial tem esse nome. Renomeie-o ou selecione outra pasta.</translation>
    </message>
    <message>
        <source>%1 is still being written by another copy of this program. Please try again in a moment.</source>
        <translation>%1 ainda está sendo gravado por outra instância deste programa. Tente novamente em instantes.</translation>
    </message>
    <message>
        <source>%1 was moved or replaced before it could be opened, so nothing was opened.</source>
        <translation>%1 foi movido ou substituído antes de poder ser aberto, então nada foi aberto.</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Invalid picture</source>
        <translation>Imagem inválida</translation>
    </message>
    <message>
        <source>Resource not found</source>
        <translation>Recurso não encontrado</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Chamada de procedimento ou argumento inválido</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Subscrito fora do intervalo</translation>
    </message>
    <message>
        <source>Object variable or With block variable not set</source>
        <translation>Variável de objeto ou variável de bloco With não definida</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Creates a sample presentation from a template</source>
        <translation>Cria uma apresentação de exemplo a partir de um modelo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Shows which presentation programs the templates suit best</source>
        <translation>Mostra com quais programas de apresentação os modelos funcionam melhor</translation>
    </message>
    <message>
        <source>Save Presentations To This Folder</source>
        <translation>Salvar apresentações nesta pasta</translation>
    </message>
    <message>
        <source>The folder the presentation is written to</source>
        <translation>A pasta em que a apresentação é salva</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>Pasta de destino</translation>
    </message>
    <message>
        <source>Folder the presentation is written to; type a path or press the browse button</source>
        <translation>Pasta em que a apresentação é salva; digite um caminho ou clique no botão Procurar</translation>
    </message>
    <message>
        <source>Browse for folder</source>
        <translation>Procurar pasta</translation>
    </message>
    <message>
        <source>Opens a folder picker to choose the destination folder</source>
        <translation>Abre um seletor de pastas para escolher a pasta de destino</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Visualização</translation>
    </message>
    <message>
        <source>Thumbnail of the selected template&apos;s first slide</source>
        <translation>Miniatura do primeiro slide do modelo selecionado</translation>
    </message>
    <message>
        <source>Start Creating Sample Presentation</source>
        <translation>Criar apresentação de exemplo</translation>
    </message>
    <message>
        <source>Writes the selected template into the destination folder and opens it</source>
        <translation>Salva o modelo selecionado na pasta de destino e o abre</translation>
    </message>
    <message>
        <source>Presentations</source>
        <translation>Apresentações</translation>
    </message>
    <message>
        <source>The templates; the selected one is previewed below</source>
        <translation>Os modelos; o selecionado aparece na visualização abaixo</translation>
    </message>
    <message>
        <source>Preview of %1</source>
        <translation>Visualização de %1</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Templates are made in PowerPoint 2007.<byte value="xd"/>
<byte value="xd"/>
For best compatibility result, you should have Powerpoint 2007 or later installed.</source>
        <translation>Os modelos foram feitos no PowerPoint 2007.<byte value="xd"/>
<byte value="xd"/>
Para melhor compatibilidade, recomenda-se ter o PowerPoint 2007 ou posterior instalado.</translation>
    </message>
    <message>
        <source>PowerPoint is not installed on this computer. You need to have it installed to use this software without error.</source>
        <translation>O PowerPoint não está instalado neste computador. Você precisa instalá-lo para usar este software sem erros.</translation>
    </message>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>A pasta não existe. Selecione outra pasta.</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Erro de aplicativo</translation>
    </message>
    <message>
        <source>Please email screenshot of this message to </source>
        <translation>Envie uma captura de tela desta mensagem por e-mail para </translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Selecione uma pasta:</translation>
    </message>
    <message>
        <source>The settings could not be read from %1. The program starts with its defaults and leaves that file as it is, so changes made now are not remembered.</source>
        <translation>Não foi possível ler as configurações de %1. O programa inicia com os valores padrão e deixa esse arquivo como está; por isso, as alterações feitas agora não serão lembradas.</translation>
    </message>
    <message>
        <source>The destination folder could not be stored in %1. It will not be remembered the next time the program starts.</source>
        <translation>Não foi possível salvar a pasta de destino em %1. Ela não será lembrada na próxima vez que o programa for iniciado.</translation>
    </message>
    <message>
        <source>Cannot store the settings in %1</source>
        <translation>Não é possível salvar as configurações em %1</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used: its name, or the name of a folder on its way, is not valid UTF-8 text. Please rename that folder or select another one.</source>
        <translation>Não é possível usar a pasta %1: o nome dela, ou o de uma pasta em seu caminho, não é um texto UTF-8 válido. Renomeie essa pasta ou selecione outra.</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>No application is registered for this file type</source>
        <translation>Nenhum aplicativo está registrado para este tipo de arquivo</translation>
    </message>
    <message>
        <source>No application is registered to open %1 (type %2)</source>
        <translation>Nenhum aplicativo está registrado para abrir %1 (tipo %2)</translation>
    </message>
    <message>
        <source>%1 cannot be started to open %2: its program %3 is not found</source>
        <translation>Não é possível iniciar %1 para abrir %2: o programa %3 não foi encontrado</translation>
    </message>
    <message>
        <source>Cannot open %1: there is no such file</source>
        <translation>Não é possível abrir %1: o arquivo não existe</translation>
    </message>
    <message>
        <source>Cannot open %1: it is a folder, not a file</source>
        <translation>Não é possível abrir %1: é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>Cannot open %1: it is not a regular file (a pipe, device, socket or broken link)</source>
        <translation>Não é possível abrir %1: não é um arquivo comum (é um pipe, dispositivo, socket ou link quebrado)</translation>
    </message>
    <message>
        <source>%1 could not be started to open %2: %3</source>
        <translation>Não foi possível iniciar %1 para abrir %2: %3</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>Não foi possível abrir %1: %2</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>%1 (more than %2 bytes)</source>
        <translation>%1 (mais de %2 bytes)</translation>
    </message>
    <message>
        <source>the file became shorter while it was copied</source>
        <translation>o arquivo ficou menor enquanto era copiado</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>Cannot examine %1: %2</source>
        <translation>Não é possível examinar %1: %2</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Erro %1</translation>
    </message>
    <message>
        <source>a file was to be written while another write is under way: writes run one at a time</source>
        <translation>um arquivo seria gravado enquanto outra gravação estava em andamento: as gravações são feitas uma de cada vez</translation>
    </message>
    <message>
        <source>it names a folder, not a file</source>
        <translation>o caminho indica uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Não é possível gravar %1: %2</translation>
    </message>
</context>
</TS>
