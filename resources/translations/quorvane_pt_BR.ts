<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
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
Para melhor compatibilidade, você deve ter o PowerPoint 2007 ou posterior instalado.</translation>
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
        <translation>Erro do aplicativo</translation>
    </message>
    <message>
        <source>Please email screenshot of this message to </source>
        <translation>Envie uma captura de tela desta mensagem por e-mail para </translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Selecione uma pasta:</translation>
    </message>
</context>
</TS>
