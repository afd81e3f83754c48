<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutAdvertsPage</name>
    <message>
        <source>About Adverts</source>
        <translation>Sobre anúncios</translation>
    </message>
    <message>
        <source>Adverts</source>
        <translation>Anúncios</translation>
    </message>
    <message>
        <source>Main Messenger Advert</source>
        <translation>Anúncio principal do Messenger</translation>
    </message>
    <message>
        <source>The Main Messenger Advert is the advert located in Yahoo Messenger&apos;s main window below the buddy list.</source>
        <translation>O anúncio principal do Messenger é o anúncio que fica na janela principal do Yahoo Messenger, abaixo da lista de contatos.</translation>
    </message>
    <message>
        <source>Change Room Banner</source>
        <translation>Banner de troca de sala</translation>
    </message>
    <message>
        <source>The Change Room Banner is the advert that is located on the left hand side of Yahoo Messenger&apos;s Join Room window.</source>
        <translation>O banner de troca de sala é o anúncio que fica no lado esquerdo da janela &quot;Entrar na sala&quot; do Yahoo Messenger.</translation>
    </message>
    <message>
        <source>Chat Room Advert</source>
        <translation>Anúncio da sala de bate-papo</translation>
    </message>
    <message>
        <source>The Chat Room Advert is the advert located at the bottom of Yahoo Messenger&apos;s Chat Room window.</source>
        <translation>O anúncio da sala de bate-papo é o anúncio que fica na parte inferior da janela da sala de bate-papo do Yahoo Messenger.</translation>
    </message>
    <message>
        <source>Webcam Adverts</source>
        <translation>Anúncios da webcam</translation>
    </message>
    <message>
        <source>The Webcam Adverts are the adverts that are located at the bottom of Yahoo Messenger&apos;s Webcam window(s).</source>
        <translation>Os anúncios da webcam são os anúncios que ficam na parte inferior da(s) janela(s) de webcam do Yahoo Messenger.</translation>
    </message>
    <message>
        <source>Video Call Advert</source>
        <translation>Anúncio da videochamada</translation>
    </message>
    <message>
        <source>The Video Call Advert is the advert located in middle of Yahoo Messenger&apos;s Private Message window(s) when you first make a Video Call.</source>
        <translation>O anúncio da videochamada é o anúncio que fica no meio da(s) janela(s) de conversa do Yahoo Messenger quando você inicia uma videochamada.</translation>
    </message>
    <message>
        <source>IM Statusbar Advert</source>
        <translation>Anúncio da barra de status da conversa</translation>
    </message>
    <message>
        <source>The IM Statusbar Advert is the advert that is located in the statusbar of Yahoo Messenger&apos;s Private Message window(s). This advert appears randomly for a short period of time.</source>
        <translation>O anúncio da barra de status da conversa é o anúncio que fica na barra de status da(s) janela(s) de conversa do Yahoo Messenger. Este anúncio aparece em momentos aleatórios, por pouco tempo.</translation>
    </message>
    <message>
        <source>Advert preview</source>
        <translation>Visualização do anúncio</translation>
    </message>
</context>
<context>
    <name>AboutPage</name>
    <message>
        <source>Quellix is designed to remove and replace adverts found in Yahoo Messenger. Some adverts can be removed there are a few that cannot be. For the ones that cannot be removed a HTML Replacement File is created and saved. With the HTML Replacement File you can specify a background color. It can be a custom color or a color picked from your screen. This can help blend the adverts with the window they are in.</source>
        <translation>O Quellix foi feito para remover e substituir os anúncios do Yahoo Messenger. Alguns anúncios podem ser removidos, mas alguns não podem. Para estes, é criado e salvo um arquivo HTML substituto. No arquivo HTML substituto você pode escolher uma cor de fundo. Pode ser uma cor personalizada ou uma cor capturada da sua tela. Isso ajuda os anúncios a combinar com a janela em que estão.</translation>
    </message>
    <message>
        <source> &quot;AS IS&quot; </source>
        <translation> &quot;COMO ESTÁ&quot; </translation>
    </message>
    <message>
        <source>Modifying Yahoo! Messenger is a violation of the Yahoo! TOS. By using Quellix you agree that the author nor the hosting site(s) are not responsible for your action in the use of this software.</source>
        <translation>Modificar o Yahoo! Messenger viola os Termos de Serviço do Yahoo!. Ao usar o Quellix, você concorda que nem o autor nem o(s) site(s) de hospedagem são responsáveis pelos seus atos no uso deste software.</translation>
    </message>
    <message>
        <source>Quellix logo</source>
        <translation>Logotipo do Quellix</translation>
    </message>
    <message>
        <source>Written by the Quellix developers</source>
        <translation>Escrito pelos desenvolvedores do Quellix</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versão:</translation>
    </message>
    <message>
        <source>Quellix web site</source>
        <translation>Site do Quellix</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versão: </translation>
    </message>
</context>
<context>
    <name>AdvertsPage</name>
    <message>
        <source>Advert Options</source>
        <translation>Opções de anúncios</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Remove Main Messenger Advert</source>
        <translation>Remover anúncio principal do Messenger</translation>
    </message>
    <message>
        <source>Replace Change Room Banner</source>
        <translation>Substituir banner de troca de sala</translation>
    </message>
    <message>
        <source>Remove Chat Room Advert</source>
        <translation>Remover anúncio da sala de bate-papo</translation>
    </message>
    <message>
        <source>Replace Webcam Adverts</source>
        <translation>Substituir anúncios da webcam</translation>
    </message>
    <message>
        <source>Replace Video Call Advert</source>
        <translation>Substituir anúncio da videochamada</translation>
    </message>
    <message>
        <source>Remove IM Statusbar Advert</source>
        <translation>Remover anúncio da barra de status da conversa</translation>
    </message>
    <message>
        <source>Other Options</source>
        <translation>Outras opções</translation>
    </message>
    <message>
        <source>Enable Multiple Instances of Yahoo Messenger 11, 10, 9, or 8</source>
        <translation>Ativar várias instâncias do Yahoo Messenger 11, 10, 9 ou 8</translation>
    </message>
    <message>
        <source>Disable &quot;Automatically start Yahoo Messenger&quot;</source>
        <translation>Desativar &quot;Iniciar o Yahoo Messenger automaticamente&quot;</translation>
    </message>
    <message>
        <source>Enable Smiley Search</source>
        <translation>Ativar busca de emoticons</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>Marcar tudo</translation>
    </message>
    <message>
        <source>Edit HTML Replacement File</source>
        <translation>Editar arquivo HTML substituto</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <source>Get colour from screen</source>
        <translation>Capturar cor da tela</translation>
    </message>
    <message>
        <source>Colour dropper</source>
        <translation>Conta-gotas</translation>
    </message>
    <message>
        <source>Get Color from Screen</source>
        <translation>Capturar cor da tela</translation>
    </message>
    <message>
        <source>Yahoo Messenger folder</source>
        <translation>Pasta do Yahoo Messenger</translation>
    </message>
    <message>
        <source>Yahoo Messenger Version:</source>
        <translation>Versão do Messenger:</translation>
    </message>
    <message>
        <source>Apply Options</source>
        <translation>Aplicar opções</translation>
    </message>
</context>
<context>
    <name>CleanPage</name>
    <message>
        <source>Clean Options</source>
        <translation>Opções de limpeza</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Restore Yahoo Messenger Backup</source>
        <translation>Restaurar backup do Yahoo Messenger</translation>
    </message>
    <message>
        <source>Remove HTML Replacement File</source>
        <translation>Remover arquivo HTML substituto</translation>
    </message>
    <message>
        <source>Restore All Yahoo UI Changes</source>
        <translation>Restaurar a interface original do Yahoo</translation>
    </message>
    <message>
        <source>Installation Status</source>
        <translation>Status da instalação</translation>
    </message>
    <message>
        <source>Apply Options</source>
        <translation>Aplicar opções</translation>
    </message>
</context>
<context>
    <name>DonatePage</name>
    <message>
        <source>If you like Quellix and would like to help support it&apos;s future development then click the Donate button below. Once the Donation page is loaded you will be able to specify the amount you would like to donate.</source>
        <translation>Se você gosta do Quellix e quer ajudar no seu desenvolvimento futuro, clique no botão &quot;Doar&quot; abaixo. Quando a página de doação abrir, você poderá informar o valor que deseja doar.</translation>
    </message>
    <message>
        <source>If you like Quellix and would like to help support it&apos;s future development then click the Donate button below. Once the Donation page is loaded you will be able to specify the amount you would like to donate.

</source>
        <translation>Se você gosta do Quellix e quer ajudar no seu desenvolvimento futuro, clique no botão &quot;Doar&quot; abaixo. Quando a página de doação abrir, você poderá informar o valor que deseja doar.

</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Doar</translation>
    </message>
    <message>
        <source>Quellix web site</source>
        <translation>Site do Quellix</translation>
    </message>
    <message>
        <source>This copy of Quellix takes no donations: it was built without an address to send them to.</source>
        <translation>Esta cópia do Quellix não aceita doações: ela foi compilada sem um endereço para onde enviá-las.</translation>
    </message>
</context>
<context>
    <name>DownloadLine</name>
    <message>
        <source>Getting file information</source>
        <comment>getting-information</comment>
        <translation>Obtendo informações do arquivo</translation>
    </message>
    <message>
        <source>Downloading file</source>
        <comment>downloading</comment>
        <translation>Baixando arquivo</translation>
    </message>
    <message>
        <source>Downloading file using proxy server (%1:%2)</source>
        <comment>downloading-proxy</comment>
        <translation>Baixando arquivo pelo servidor proxy (%1:%2)</translation>
    </message>
    <message>
        <source>Failed: %1 %2</source>
        <comment>failed</comment>
        <translation>Falha: %1 %2</translation>
    </message>
    <message>
        <source>Failed: The server gave no usable size for the file</source>
        <comment>no-usable-size</comment>
        <translation>Falha: o servidor não informou um tamanho válido para o arquivo</translation>
    </message>
    <message>
        <source>Failed: The server&apos;s file is not the signed installer (%1 bytes, signed %2)</source>
        <comment>not-signed-size</comment>
        <translation>Falha: o arquivo do servidor não é o instalador assinado (%1 bytes, o assinado tem %2)</translation>
    </message>
</context>
<context>
    <name>FolderEdit</name>
    <message>
        <source>Select the folder where Yahoo Messenger is located.</source>
        <translation>Selecione a pasta onde está o Yahoo Messenger.</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Other folder…</source>
        <translation>Outra pasta…</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is outside every drive of the Wine prefix, so Yahoo Messenger cannot be there. Choose a folder on one of its drives, such as C:.</source>
        <translation>A pasta &quot;%1&quot; está fora de todas as unidades do prefixo do Wine, então o Yahoo Messenger não pode estar nela. Escolha uma pasta em uma das unidades dele, como C:.</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>If you are not sure about something and need help you can click the Open Help Document button below. More then likely you might found what you are looking for there.</source>
        <translation>Se você tiver alguma dúvida e precisar de ajuda, clique no botão &quot;Abrir documento de ajuda&quot; abaixo. Provavelmente você encontrará lá o que procura.</translation>
    </message>
    <message>
        <source>Open Help Document</source>
        <translation>Abrir documento de ajuda</translation>
    </message>
    <message>
        <source>If you want to manually check for an update then click the Check for Update button below.</source>
        <translation>Se quiser verificar manualmente se há uma atualização, clique no botão &quot;Verificar atualização&quot; abaixo.</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Verificar atualização</translation>
    </message>
    <message>
        <source>Quellix web site</source>
        <translation>Site do Quellix</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help document</source>
        <translation>Documento de ajuda</translation>
    </message>
</context>
<context>
    <name>HtmlFileEditor</name>
    <message>
        <source> Edit HTML Replacement File</source>
        <translation> Editar arquivo HTML substituto</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <source>Get colour from screen</source>
        <translation>Capturar cor da tela</translation>
    </message>
    <message>
        <source>Colour dropper</source>
        <translation>Conta-gotas</translation>
    </message>
    <message>
        <source>Get Color from Screen</source>
        <translation>Capturar cor da tela</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Visualização</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Salvar alterações</translation>
    </message>
    <message>
        <source>The HTML Replacement File does not exist yet.</source>
        <translation>O arquivo HTML substituto ainda não existe.</translation>
    </message>
    <message>
        <source>Choose a background color first, then save.</source>
        <translation>Escolha primeiro uma cor de fundo e depois salve.</translation>
    </message>
</context>
<context>
    <name>InstallationStatusWindow</name>
    <message>
        <source>Installation Status</source>
        <translation>Status da instalação</translation>
    </message>
    <message>
        <source>Installation status</source>
        <translation>Status da instalação</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Recarregar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Save Report…</source>
        <translation>Salvar…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Salvar relatório</translation>
    </message>
    <message>
        <source>Quellix report.txt</source>
        <translation>Relatório do Quellix.txt</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Arquivos de texto (*.txt)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quellix</source>
        <translation>Quellix</translation>
    </message>
    <message>
        <source>Adverts Options</source>
        <translation>Anúncios</translation>
    </message>
    <message>
        <source>UI Options</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versões</translation>
    </message>
    <message>
        <source>About Adverts</source>
        <translation>Sobre anúncios</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Doar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Procurando…</translation>
    </message>
    <message>
        <source>This copy of Quellix does not check for updates: the package manager that installed it brings its new versions (on Debian: &quot;sudo apt update&quot;, then &quot;sudo apt upgrade&quot;).</source>
        <translation>Esta cópia do Quellix não verifica atualizações: o gerenciador de pacotes que a instalou traz as novas versões (no Debian: &quot;sudo apt update&quot; e depois &quot;sudo apt upgrade&quot;).</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>No Wine prefix was found: install Yahoo Messenger with Wine, or set WINEPREFIX.</source>
        <comment>no-wine-prefix</comment>
        <translation>Sem prefixo do Wine: instale o Yahoo Messenger no Wine ou defina WINEPREFIX.</translation>
    </message>
    <message>
        <source>Yahoo Messenger was not found in the folder above: choose its folder with &quot;...&quot;.</source>
        <comment>not-in-folder</comment>
        <translation>O Yahoo Messenger não está na pasta acima: escolha a pasta dele com &quot;...&quot;.</translation>
    </message>
    <message>
        <source>Nothing is registered, and YahooMessenger.exe is of no release Quellix knows.</source>
        <comment>unknown-release</comment>
        <translation>Nada registrado, e o Quellix não conhece a versão do YahooMessenger.exe.</translation>
    </message>
    <message>
        <source>Not registered: Quellix goes by YahooMessenger.exe&apos;s own version, %1.</source>
        <comment>not-registered</comment>
        <translation>Não registrado: o Quellix usa a versão do YahooMessenger.exe, %1.</translation>
    </message>
    <message>
        <source>Yahoo Messenger was updated: apply the advert options again.</source>
        <comment>updated-since-apply</comment>
        <translation>O Yahoo Messenger foi atualizado: aplique as opções de anúncios de novo.</translation>
    </message>
</context>
<context>
    <name>OptionLists</name>
    <message>
        <source>Disable Multiple Instances of Yahoo Messenger 11, 10, 9, or 8</source>
        <translation>Desativar várias instâncias do Yahoo Messenger 11, 10, 9 ou 8</translation>
    </message>
    <message>
        <source>Enable Multiple Instances of Yahoo Messenger 11, 10, 9, or 8</source>
        <translation>Ativar várias instâncias do Yahoo Messenger 11, 10, 9 ou 8</translation>
    </message>
    <message>
        <source>Disable Smiley Search</source>
        <translation>Desativar busca de emoticons</translation>
    </message>
    <message>
        <source>Enable Smiley Search</source>
        <translation>Ativar busca de emoticons</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>Yahoo Messenger is not located at the path specified. Enter the correct path to Yahoo Messenger and try again.</source>
        <comment>not-located</comment>
        <translation>O Yahoo Messenger não está no caminho informado. Informe o caminho correto do Yahoo Messenger e tente novamente.</translation>
    </message>
    <message>
        <source>Yahoo Messenger is not located at the path specified. Enter the correct path to Yahoo Messenger in the Advert Options tab and try again.</source>
        <comment>not-located-for-clean</comment>
        <translation>O Yahoo Messenger não está no caminho informado. Informe o caminho correto do Yahoo Messenger na guia &quot;Anúncios&quot; e tente novamente.</translation>
    </message>
    <message>
        <source>Yahoo Messenger is running. Close Yahoo Messenger and try again.</source>
        <comment>running</comment>
        <translation>O Yahoo Messenger está em execução. Feche o Yahoo Messenger e tente novamente.</translation>
    </message>
    <message>
        <source>You must select at least one option first.</source>
        <comment>nothing-ticked</comment>
        <translation>Você precisa selecionar pelo menos uma opção primeiro.</translation>
    </message>
    <message>
        <source>Another Quellix run is changing this installation. Nothing was changed.</source>
        <comment>another-run</comment>
        <translation>Outra execução do Quellix está alterando esta instalação. Nada foi alterado.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; lies in the Wine prefix %2, not in this one (%3): choose that installation, or work on that prefix. Nothing was changed.</source>
        <comment>foreign-folder</comment>
        <translation>A pasta &quot;%1&quot; fica no prefixo do Wine %2, não neste (%3): escolha essa instalação ou trabalhe com esse prefixo. Nada foi alterado.</translation>
    </message>
    <message>
        <source>The YahooMessenger.exe in &quot;%1&quot; is version %2, but version %3 is registered: the adverts of one release would be removed at the places of another. Install Yahoo Messenger again, or choose the folder of the registered version. Nothing was changed.</source>
        <comment>mismatch</comment>
        <translation>O YahooMessenger.exe em &quot;%1&quot; é da versão %2, mas a versão %3 está registrada: os anúncios de uma versão seriam removidos nos locais de outra. Instale o Yahoo Messenger novamente ou escolha a pasta da versão registrada. Nada foi alterado.</translation>
    </message>
    <message>
        <source>%1 Nothing was changed.</source>
        <comment>not-writable</comment>
        <translation>%1 Nada foi alterado.</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; belongs to another release of Yahoo Messenger (%2) than the one installed (%3): Yahoo Messenger was reinstalled or updated after the backup was made, so nothing was changed.</source>
        <comment>backup-of-other-release</comment>
        <translation>O backup &quot;%1&quot; pertence a outra versão do Yahoo Messenger (%2), não à instalada (%3): o Yahoo Messenger foi reinstalado ou atualizado depois que o backup foi feito, então nada foi alterado.</translation>
    </message>
    <message>
        <source>The original of the skin file &quot;%1&quot; kept in &quot;%2&quot; is no longer the file this program kept, so nothing was changed.</source>
        <comment>kept-skin-changed</comment>
        <translation>O original do arquivo de skin &quot;%1&quot; guardado em &quot;%2&quot; não é mais o arquivo que este programa guardou, então nada foi alterado.</translation>
    </message>
    <message>
        <source>The original of the skin file &quot;%1&quot; was kept from another release of Yahoo Messenger, so nothing was changed.</source>
        <comment>skin-other-release</comment>
        <translation>O original do arquivo de skin &quot;%1&quot; foi guardado de outra versão do Yahoo Messenger, então nada foi alterado.</translation>
    </message>
    <message>
        <source>The original of the skin file &quot;%1&quot; was kept from another release of Yahoo Messenger (version %2), so nothing was changed.</source>
        <comment>skin-other-version</comment>
        <translation>O original do arquivo de skin &quot;%1&quot; foi guardado de outra versão do Yahoo Messenger (versão %2), então nada foi alterado.</translation>
    </message>
    <message>
        <source>The skin file &quot;%1&quot; could not be read, so nothing was changed.</source>
        <comment>skin-unreadable</comment>
        <translation>Não foi possível ler o arquivo de skin &quot;%1&quot;, então nada foi alterado.</translation>
    </message>
    <message>
        <source>The skin file &quot;%1&quot; is not one this program recognises, so nothing was changed.</source>
        <comment>skin-unrecognised</comment>
        <translation>Este programa não reconhece o arquivo de skin &quot;%1&quot;, então nada foi alterado.</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; carries this program&apos;s patches: it is not Yahoo Messenger&apos;s original, so restoring it brings back only some of the adverts. Restore it anyway?</source>
        <comment>backup-carries-patches</comment>
        <translation>O backup &quot;%1&quot; tem patches deste programa: não é o original do Yahoo Messenger, então restaurá-lo traz de volta só alguns dos anúncios. Restaurar mesmo assim?</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; is of the installed release of Yahoo Messenger, but the installed YahooMessenger.exe also differs from it in places this program never changes: another program changed it, or it is damaged. Restore the backup over it anyway?</source>
        <comment>backup-changed-elsewhere</comment>
        <translation>O backup &quot;%1&quot; é da versão instalada do Yahoo Messenger, mas o YahooMessenger.exe instalado também difere dele em locais que este programa nunca altera: outro programa o alterou, ou ele está danificado. Restaurar o backup por cima dele mesmo assim?</translation>
    </message>
    <message>
        <source>the messenger&apos;s settings key &quot;%1&quot; does not exist yet; start Yahoo Messenger once.</source>
        <comment>no-settings-key</comment>
        <translation>a chave de configurações &quot;%1&quot; do Messenger ainda não existe; inicie o Yahoo Messenger uma vez.</translation>
    </message>
</context>
<context>
    <name>Sentence</name>
    <message>
        <source>%1, %2</source>
        <comment>list</comment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>SiteLink</name>
    <message>
        <source>Quellix web site</source>
        <translation>Site do Quellix</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Quellix</source>
        <translation>Quellix</translation>
    </message>
    <message>
        <source>Quellix logo</source>
        <translation>Logotipo do Quellix</translation>
    </message>
    <message>
        <source>Checking for updates ...</source>
        <translation>Verificando atualizações ...</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Yahoo Messenger Backup: Successfully Created</source>
        <comment>backup-created</comment>
        <translation>Backup do Yahoo Messenger: criado com sucesso</translation>
    </message>
    <message>
        <source>Yahoo Messenger Backup: Unable to Create Backup</source>
        <comment>backup-not-created</comment>
        <translation>Backup do Yahoo Messenger: não foi possível criar o backup</translation>
    </message>
    <message>
        <source>Yahoo Messenger Backup: Original Backup Kept</source>
        <comment>backup-kept</comment>
        <translation>Backup do Yahoo Messenger: backup original mantido</translation>
    </message>
    <message>
        <source>Yahoo Messenger Backup: Not Created, Yahoo Messenger Already Carries Patches</source>
        <comment>backup-not-created-patched</comment>
        <translation>Backup do Yahoo Messenger: não criado, o Yahoo Messenger já tem patches</translation>
    </message>
    <message>
        <source>Yahoo Messenger Backup: Not Replaced, Yahoo Messenger Already Carries Patches</source>
        <comment>backup-not-replaced-patched</comment>
        <translation>Backup do Yahoo Messenger: não substituído, o Yahoo Messenger já tem patches</translation>
    </message>
    <message>
        <source>Yahoo Messenger Backup: Successfully Restored</source>
        <comment>backup-restored</comment>
        <translation>Backup do Yahoo Messenger: restaurado com sucesso</translation>
    </message>
    <message>
        <source>Yahoo Messenger Backup: Unable to Restore</source>
        <comment>backup-not-restored</comment>
        <translation>Backup do Yahoo Messenger: não foi possível restaurar</translation>
    </message>
    <message>
        <source>Main Messenger Advert: Successfully Patched</source>
        <comment>main-advert-patched</comment>
        <translation>Anúncio principal do Messenger: patch aplicado com sucesso</translation>
    </message>
    <message>
        <source>Main Messenger Advert: Already Patched</source>
        <comment>main-advert-already</comment>
        <translation>Anúncio principal do Messenger: patch já aplicado</translation>
    </message>
    <message>
        <source>Change Room Banner: Successfully Patched</source>
        <comment>change-room-patched</comment>
        <translation>Banner de troca de sala: patch aplicado com sucesso</translation>
    </message>
    <message>
        <source>Change Room Banner: Not Found or Already Patched</source>
        <comment>change-room-not-patched</comment>
        <translation>Banner de troca de sala: não encontrado ou patch já aplicado</translation>
    </message>
    <message>
        <source>Chat Room Advert: Successfully Patched</source>
        <comment>chat-room-patched</comment>
        <translation>Anúncio da sala de bate-papo: patch aplicado com sucesso</translation>
    </message>
    <message>
        <source>Chat Room Advert: Not Found or Already Patched</source>
        <comment>chat-room-not-patched</comment>
        <translation>Anúncio da sala de bate-papo: não encontrado ou patch já aplicado</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad: Successfully Patched</source>
        <comment>webcam-patched</comment>
        <translation>Anúncio do visualizador de webcam: patch aplicado com sucesso</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad: Not Found or Already Patched</source>
        <comment>webcam-not-patched</comment>
        <translation>Anúncio do visualizador de webcam: não encontrado ou patch já aplicado</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad Medium: Successfully Patched</source>
        <comment>webcam-medium-patched</comment>
        <translation>Anúncio médio do visualizador de webcam: patch aplicado com sucesso</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad Medium: Not Found or Already Patched</source>
        <comment>webcam-medium-not-patched</comment>
        <translation>Anúncio médio do visualizador de webcam: não encontrado ou patch já aplicado</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad Big: Successfully Patched</source>
        <comment>webcam-big-patched</comment>
        <translation>Anúncio grande do visualizador de webcam: patch aplicado com sucesso</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad Big: Not Found or Already Patched</source>
        <comment>webcam-big-not-patched</comment>
        <translation>Anúncio grande do visualizador de webcam: não encontrado ou patch já aplicado</translation>
    </message>
    <message>
        <source>Webcam Upload Ad: Successfully Patched</source>
        <comment>webcam-upload-patched</comment>
        <translation>Anúncio de envio da webcam: patch aplicado com sucesso</translation>
    </message>
    <message>
        <source>Webcam Upload Ad: Not Found or Already Patched</source>
        <comment>webcam-upload-not-patched</comment>
        <translation>Anúncio de envio da webcam: não encontrado ou patch já aplicado</translation>
    </message>
    <message>
        <source>Video Call Advert: Successfully Patched</source>
        <comment>video-call-patched</comment>
        <translation>Anúncio da videochamada: patch aplicado com sucesso</translation>
    </message>
    <message>
        <source>Video Call Advert: Not Found or Already Patched</source>
        <comment>video-call-not-patched</comment>
        <translation>Anúncio da videochamada: não encontrado ou patch já aplicado</translation>
    </message>
    <message>
        <source>Urls: Successfully Patched</source>
        <comment>urls-patched</comment>
        <translation>URLs: patch aplicado com sucesso</translation>
    </message>
    <message>
        <source>Urls: Not Found or Already Patched</source>
        <comment>urls-not-patched</comment>
        <translation>URLs: não encontradas ou patch já aplicado</translation>
    </message>
    <message>
        <source>IM Statusbar Advert: Successfully Removed</source>
        <comment>im-statusbar-removed</comment>
        <translation>Anúncio da barra de status da conversa: removido com sucesso</translation>
    </message>
    <message>
        <source>HTML Replacement File: Already Exists</source>
        <comment>replacement-exists</comment>
        <translation>Arquivo HTML substituto: já existe</translation>
    </message>
    <message>
        <source>HTML Replacement File: Successfully Saved</source>
        <comment>replacement-saved</comment>
        <translation>Arquivo HTML substituto: salvo com sucesso</translation>
    </message>
    <message>
        <source>HTML Replacement File: Successfully Removed</source>
        <comment>replacement-removed</comment>
        <translation>Arquivo HTML substituto: removido com sucesso</translation>
    </message>
    <message>
        <source>HTML Replacement File: Unable to Remove</source>
        <comment>replacement-not-removed</comment>
        <translation>Arquivo HTML substituto: não foi possível remover</translation>
    </message>
    <message>
        <source>Save: Successfully saved changes to Yahoo Messenger</source>
        <comment>saved</comment>
        <translation>Salvar: alterações no Yahoo Messenger salvas com sucesso</translation>
    </message>
    <message>
        <source>Save: Cannot save, Yahoo Messenger is being used by another program</source>
        <comment>not-saved</comment>
        <translation>Salvar: não é possível salvar, o Yahoo Messenger está sendo usado por outro programa</translation>
    </message>
    <message>
        <source>Multiple Instances: Successfully Disabled</source>
        <comment>multiple-instances-disabled</comment>
        <translation>Várias instâncias: desativadas com sucesso</translation>
    </message>
    <message>
        <source>Multiple Instances: Successfully Enabled</source>
        <comment>multiple-instances-enabled</comment>
        <translation>Várias instâncias: ativadas com sucesso</translation>
    </message>
    <message>
        <source>Auto Start: Successfully Disabled</source>
        <comment>auto-start-disabled</comment>
        <translation>Início automático: desativado com sucesso</translation>
    </message>
    <message>
        <source>Auto Start: Unable to Disable</source>
        <comment>auto-start-not-disabled</comment>
        <translation>Início automático: não foi possível desativar</translation>
    </message>
    <message>
        <source>Smiley Search: Successfully Disabled</source>
        <comment>smiley-search-disabled</comment>
        <translation>Busca de emoticons: desativada com sucesso</translation>
    </message>
    <message>
        <source>Smiley Search: Successfully Enabled</source>
        <comment>smiley-search-enabled</comment>
        <translation>Busca de emoticons: ativada com sucesso</translation>
    </message>
    <message>
        <source>Insider Button: Successfully Removed</source>
        <comment>insider-removed</comment>
        <translation>Botão Insider: removido com sucesso</translation>
    </message>
    <message>
        <source>Email Button: Successfully Removed</source>
        <comment>email-removed</comment>
        <translation>Botão E-mail: removido com sucesso</translation>
    </message>
    <message>
        <source>Mobile Button: Successfully Removed</source>
        <comment>mobile-removed</comment>
        <translation>Botão Celular: removido com sucesso</translation>
    </message>
    <message>
        <source>Voice Button: Successfully Removed</source>
        <comment>voice-removed</comment>
        <translation>Botão Voz: removido com sucesso</translation>
    </message>
    <message>
        <source>Contact Card: Successfully Removed</source>
        <comment>contact-card-removed</comment>
        <translation>Cartão de contato: removido com sucesso</translation>
    </message>
    <message>
        <source>Plugins Toolbar: Successfully Removed</source>
        <comment>plugins-removed</comment>
        <translation>Barra de plug-ins: removida com sucesso</translation>
    </message>
    <message>
        <source>Contacts Tab: Successfully Removed</source>
        <comment>contacts-tab-removed</comment>
        <translation>Guia Contatos: removida com sucesso</translation>
    </message>
    <message>
        <source>YUpdates Tab: Successfully Removed</source>
        <comment>updates-tab-removed</comment>
        <translation>Guia YUpdates: removida com sucesso</translation>
    </message>
    <message>
        <source>System Notifications: Successfully Removed</source>
        <comment>notifications-removed</comment>
        <translation>Notificações do sistema: removidas com sucesso</translation>
    </message>
    <message>
        <source>Yahoo UI Options: Nothing to Restore</source>
        <comment>ui-nothing-to-restore</comment>
        <translation>Opções da interface do Yahoo: nada para restaurar</translation>
    </message>
    <message>
        <source>Yahoo UI Options: Successfully Restored</source>
        <comment>ui-restored</comment>
        <translation>Opções da interface do Yahoo: restauradas com sucesso</translation>
    </message>
    <message>
        <source>Interrupted Run: Journal Unreadable, Removed</source>
        <comment>interrupted-journal-removed</comment>
        <translation>Execução interrompida: registro ilegível, removido</translation>
    </message>
    <message>
        <source>Interrupted Run: Successfully Finished</source>
        <comment>interrupted-finished</comment>
        <translation>Execução interrompida: concluída com sucesso</translation>
    </message>
    <message>
        <source>Interrupted Run: Not Finished for %1, Changed Since or No Longer Staged</source>
        <comment>interrupted-not-finished</comment>
        <translation>Execução interrompida: não concluída para %1, alterado(s) desde então ou não mais preparado(s)</translation>
    </message>
</context>
<context>
    <name>StatusReport</name>
    <message>
        <source>Quellix %1</source>
        <comment>program</comment>
        <translation>Quellix %1</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <comment>folder</comment>
        <translation>Pasta: %1</translation>
    </message>
    <message>
        <source>Found by: %1</source>
        <comment>found-by</comment>
        <translation>Encontrada por: %1</translation>
    </message>
    <message>
        <source>Wine prefix: %1</source>
        <comment>wine-prefix</comment>
        <translation>Prefixo do Wine: %1</translation>
    </message>
    <message>
        <source>Wine prefix: %1 (%2)</source>
        <comment>wine-prefix-made-by</comment>
        <translation>Prefixo do Wine: %1 (%2)</translation>
    </message>
    <message>
        <source>Folder on this machine: %1</source>
        <comment>folder-here</comment>
        <translation>Pasta neste computador: %1</translation>
    </message>
    <message>
        <source>(on this machine: %1)</source>
        <comment>on-this-machine</comment>
        <translation>(neste computador: %1)</translation>
    </message>
    <message>
        <source>Yahoo Messenger</source>
        <comment>messenger</comment>
        <translation>Yahoo Messenger</translation>
    </message>
    <message>
        <source>Version: none registered</source>
        <comment>version-none</comment>
        <translation>Versão: nenhuma registrada</translation>
    </message>
    <message>
        <source>Version: %1 (supported; not registered: YahooMessenger.exe&apos;s own)</source>
        <comment>version-unregistered</comment>
        <translation>Versão: %1 (compatível; não registrada: a do próprio YahooMessenger.exe)</translation>
    </message>
    <message>
        <source>Version: %1 (supported)</source>
        <comment>version-supported</comment>
        <translation>Versão: %1 (compatível)</translation>
    </message>
    <message>
        <source>Version: %1 (not supported)</source>
        <comment>version-not-supported</comment>
        <translation>Versão: %1 (não compatível)</translation>
    </message>
    <message>
        <source>Running: yes</source>
        <comment>running</comment>
        <translation>Em execução: sim</translation>
    </message>
    <message>
        <source>Running: no</source>
        <comment>not-running</comment>
        <translation>Em execução: não</translation>
    </message>
    <message>
        <source>YahooMessenger.exe: found</source>
        <comment>executable</comment>
        <translation>YahooMessenger.exe: encontrado</translation>
    </message>
    <message>
        <source>YahooMessenger.exe: found (file version %1)</source>
        <comment>executable-version</comment>
        <translation>YahooMessenger.exe: encontrado (versão do arquivo %1)</translation>
    </message>
    <message>
        <source>YahooMessenger.exe: not found</source>
        <comment>no-executable</comment>
        <translation>YahooMessenger.exe: não encontrado</translation>
    </message>
    <message>
        <source>Mismatch: YahooMessenger.exe is version %1, but version %2 is registered; the advert options change nothing here until they agree</source>
        <comment>mismatch</comment>
        <translation>Divergência: o YahooMessenger.exe é da versão %1, mas a versão %2 está registrada; as opções de anúncios não alteram nada aqui até que as versões coincidam</translation>
    </message>
    <message>
        <source>Adverts</source>
        <comment>adverts</comment>
        <translation>Anúncios</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>item</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <comment>item-options</comment>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>Backup YahooMessenger.bak: %1</source>
        <comment>backup</comment>
        <translation>Backup YahooMessenger.bak: %1</translation>
    </message>
    <message>
        <source>Made at: %1</source>
        <comment>backup-made-at</comment>
        <translation>Local de criação: %1</translation>
    </message>
    <message>
        <source>At: %1</source>
        <comment>backup-at</comment>
        <translation>Local: %1</translation>
    </message>
    <message>
        <source>Left by an earlier version, not this installation&apos;s original: %1</source>
        <comment>earlier-backup</comment>
        <translation>Deixado por uma versão anterior, não é o original desta instalação: %1</translation>
    </message>
    <message>
        <source>HTML replacement file: present, background %1</source>
        <comment>html-present</comment>
        <translation>Arquivo HTML substituto: presente, cor de fundo %1</translation>
    </message>
    <message>
        <source>HTML replacement file: present, background unknown</source>
        <comment>html-present-unknown</comment>
        <translation>Arquivo HTML substituto: presente, cor de fundo desconhecida</translation>
    </message>
    <message>
        <source>HTML replacement file: absent</source>
        <comment>html-absent</comment>
        <translation>Arquivo HTML substituto: ausente</translation>
    </message>
    <message>
        <source>Skins</source>
        <comment>skins</comment>
        <translation>Skins</translation>
    </message>
    <message>
        <source>%1; original kept</source>
        <comment>original-kept</comment>
        <translation>%1; original guardado</translation>
    </message>
    <message>
        <source>%1; original not kept</source>
        <comment>original-not-kept</comment>
        <translation>%1; original não guardado</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>settings</comment>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Multiple instances: %1</source>
        <comment>multiple-instances</comment>
        <translation>Várias instâncias: %1</translation>
    </message>
    <message>
        <source>Start with Windows: %1</source>
        <comment>start-with-windows</comment>
        <translation>Iniciar com o Windows: %1</translation>
    </message>
    <message>
        <source>Smiley search: %1</source>
        <comment>smiley-search</comment>
        <translation>Busca de emoticons: %1</translation>
    </message>
    <message>
        <source>%1 (cannot be switched: %2)</source>
        <comment>unswitchable</comment>
        <translation>%1 (não é possível alterar: %2)</translation>
    </message>
    <message>
        <source>Interrupted run, finished by the next run that changes anything:</source>
        <comment>interrupted</comment>
        <translation>Execução interrompida, a ser concluída pela próxima execução que alterar algo:</translation>
    </message>
    <message>
        <source>on</source>
        <comment>on</comment>
        <translation>sim</translation>
    </message>
    <message>
        <source>off</source>
        <comment>off</comment>
        <translation>não</translation>
    </message>
    <message>
        <source>removed</source>
        <comment>advert-removed</comment>
        <translation>removido</translation>
    </message>
    <message>
        <source>present</source>
        <comment>advert-present</comment>
        <translation>presente</translation>
    </message>
    <message>
        <source>not found</source>
        <comment>advert-not-found</comment>
        <translation>não encontrado</translation>
    </message>
    <message>
        <source>absent</source>
        <comment>backup-absent</comment>
        <translation>ausente</translation>
    </message>
    <message>
        <source>the original of this release</source>
        <comment>backup-original</comment>
        <translation>o original desta versão</translation>
    </message>
    <message>
        <source>of another release: Yahoo Messenger was reinstalled or updated after the backup was made; apply the advert options again</source>
        <comment>backup-other-release</comment>
        <translation>de outra versão: o Yahoo Messenger foi reinstalado ou atualizado depois que o backup foi feito; aplique as opções de anúncios de novo</translation>
    </message>
    <message>
        <source>of this release, but the executable also differs from it where this program never writes (changed by another program, or damaged)</source>
        <comment>backup-changed-elsewhere</comment>
        <translation>desta versão, mas o executável também difere dele onde este programa nunca grava (alterado por outro programa ou danificado)</translation>
    </message>
    <message>
        <source>carries patches: it is not an original</source>
        <comment>backup-carries-patches</comment>
        <translation>tem patches: não é um original</translation>
    </message>
    <message>
        <source>present, but YahooMessenger.exe was not found, so its release is unknown</source>
        <comment>backup-no-executable</comment>
        <translation>presente, mas o YahooMessenger.exe não foi encontrado, então a versão dele é desconhecida</translation>
    </message>
    <message>
        <source>as installed</source>
        <comment>skin-as-installed</comment>
        <translation>como na instalação</translation>
    </message>
    <message>
        <source>changed by Quellix</source>
        <comment>skin-changed</comment>
        <translation>com alterações do Quellix</translation>
    </message>
    <message>
        <source>not recognised</source>
        <comment>skin-not-recognised</comment>
        <translation>não reconhecido</translation>
    </message>
    <message>
        <source>missing</source>
        <comment>skin-missing</comment>
        <translation>ausente</translation>
    </message>
    <message>
        <source>Main Messenger Advert</source>
        <comment>main</comment>
        <translation>Anúncio principal do Messenger</translation>
    </message>
    <message>
        <source>Change Room Banner</source>
        <comment>change-room</comment>
        <translation>Banner de troca de sala</translation>
    </message>
    <message>
        <source>Chat Room Advert</source>
        <comment>chat-room</comment>
        <translation>Anúncio da sala de bate-papo</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad</source>
        <comment>webcam</comment>
        <translation>Anúncio do visualizador de webcam</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad Medium</source>
        <comment>webcam-medium</comment>
        <translation>Anúncio médio do visualizador de webcam</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad Big</source>
        <comment>webcam-big</comment>
        <translation>Anúncio grande do visualizador de webcam</translation>
    </message>
    <message>
        <source>Webcam Upload Ad</source>
        <comment>webcam-upload</comment>
        <translation>Anúncio de envio da webcam</translation>
    </message>
    <message>
        <source>Video Call Advert</source>
        <comment>video-call</comment>
        <translation>Anúncio da videochamada</translation>
    </message>
    <message>
        <source>Urls</source>
        <comment>urls</comment>
        <translation>URLs</translation>
    </message>
    <message>
        <source>IM window</source>
        <comment>im-window</comment>
        <translation>Janela de conversa</translation>
    </message>
    <message>
        <source>Friend list</source>
        <comment>friend-list</comment>
        <translation>Lista de contatos</translation>
    </message>
    <message>
        <source>Contact card</source>
        <comment>contact-card</comment>
        <translation>Cartão de contato</translation>
    </message>
    <message>
        <source>Insider Button</source>
        <comment>insider</comment>
        <translation>Botão Insider</translation>
    </message>
    <message>
        <source>Email Button</source>
        <comment>email</comment>
        <translation>Botão E-mail</translation>
    </message>
    <message>
        <source>Mobile Button</source>
        <comment>mobile</comment>
        <translation>Botão Celular</translation>
    </message>
    <message>
        <source>Voice Button</source>
        <comment>voice</comment>
        <translation>Botão Voz</translation>
    </message>
    <message>
        <source>Contact Card</source>
        <comment>option-contact-card</comment>
        <translation>Cartão de contato</translation>
    </message>
    <message>
        <source>Plugins Toolbar</source>
        <comment>plugins-toolbar</comment>
        <translation>Barra de plug-ins</translation>
    </message>
    <message>
        <source>Contacts Tab</source>
        <comment>contacts-tab</comment>
        <translation>Guia Contatos</translation>
    </message>
    <message>
        <source>YUpdates Tab</source>
        <comment>yupdates-tab</comment>
        <translation>Guia YUpdates</translation>
    </message>
    <message>
        <source>System Notifications</source>
        <comment>system-notifications</comment>
        <translation>Notificações do sistema</translation>
    </message>
</context>
<context>
    <name>StatusWindow</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Applying selected Options ...</source>
        <translation>Aplicando as opções selecionadas ...</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Status lines</source>
        <translation>Linhas de status</translation>
    </message>
    <message>
        <source>Load Yahoo Messenger after closing this window.</source>
        <translation>Abrir o Yahoo Messenger após fechar esta janela.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Applying Options Complete</source>
        <translation>Aplicação das opções concluída</translation>
    </message>
</context>
<context>
    <name>UiOptionsPage</name>
    <message>
        <source>Yahoo UI Options</source>
        <translation>Opções da interface do Yahoo</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Remove Insider Button</source>
        <translation>Remover botão Insider</translation>
    </message>
    <message>
        <source>Remove Email Button</source>
        <translation>Remover botão E-mail</translation>
    </message>
    <message>
        <source>Remove Mobile Button</source>
        <translation>Remover botão Celular</translation>
    </message>
    <message>
        <source>Remove Voice Button</source>
        <translation>Remover botão Voz</translation>
    </message>
    <message>
        <source>Remove Contact Card</source>
        <translation>Remover cartão de contato</translation>
    </message>
    <message>
        <source>Remove Plugins Toolbar</source>
        <translation>Remover barra de plug-ins</translation>
    </message>
    <message>
        <source>Remove Contacts Tab</source>
        <translation>Remover guia Contatos</translation>
    </message>
    <message>
        <source>Remove YUpdates Tab</source>
        <translation>Remover guia YUpdates</translation>
    </message>
    <message>
        <source>Remove System Notifications</source>
        <translation>Remover notificações do sistema</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>Marcar tudo</translation>
    </message>
    <message>
        <source>All of the Yahoo UI Options are for Yahoo Messenger 11 and 10 only.</source>
        <translation>Todas estas opções são só para o Yahoo Messenger 11 e 10.</translation>
    </message>
    <message>
        <source>Yahoo Messenger folder</source>
        <translation>Pasta do Yahoo Messenger</translation>
    </message>
    <message>
        <source>Yahoo Messenger Version:</source>
        <translation>Versão do Messenger:</translation>
    </message>
    <message>
        <source>Apply Options</source>
        <translation>Aplicar opções</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Failed: </source>
        <translation>Falha: </translation>
    </message>
    <message>
        <source>The check for updates could not be made.
</source>
        <translation>Não foi possível verificar se há atualizações.
</translation>
    </message>
    <message>
        <source>There are no new versions available.</source>
        <translation>Não há novas versões disponíveis.</translation>
    </message>
    <message>
        <source>There are no advertised versions available.
Do you want to open the update web page?</source>
        <translation>Não há versões publicadas disponíveis.
Deseja abrir a página da web de atualização?</translation>
    </message>
</context>
<context>
    <name>UpdateDownloadDialog</name>
    <message>
        <source>Download New Version</source>
        <translation>Baixar nova versão</translation>
    </message>
    <message>
        <source>File :</source>
        <translation>Arquivo:</translation>
    </message>
    <message>
        <source>Speed :</source>
        <translation>Velocidade:</translation>
    </message>
    <message>
        <source>Status :</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Downloading file</source>
        <translation>Baixando arquivo</translation>
    </message>
    <message>
        <source>Elapsed Time :</source>
        <translation>Tempo decorrido:</translation>
    </message>
    <message>
        <source>Remaining Time :</source>
        <translation>Tempo restante:</translation>
    </message>
    <message>
        <source>Transfer :</source>
        <translation>Transferência:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Do you want to cancel the download?</source>
        <translation>Deseja cancelar o download?</translation>
    </message>
    <message>
        <source>The update was not completed.</source>
        <translation>A atualização não foi concluída.</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <extracomment>%1 of %2 bytes transferred, %3 per cent</extracomment>
        <translation>%1 de %2 (%3%)</translation>
    </message>
    <message>
        <source>%1/sec</source>
        <translation>%1/s</translation>
    </message>
</context>
<context>
    <name>UpdateOfferDialog</name>
    <message>
        <source>New Version Available</source>
        <translation>Nova versão disponível</translation>
    </message>
    <message>
        <source>Readme</source>
        <translation>Leia-me</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Open Web Page</source>
        <translation>Abrir página da web</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Opens the web page: here Quellix is updated by its package or a new build, not by a Windows installer.</source>
        <translation>Abre a página da web: aqui o Quellix é atualizado pelo seu pacote ou por uma nova compilação, não por um instalador do Windows.</translation>
    </message>
    <message>
        <source>The downloaded file is corrupted.</source>
        <translation>O arquivo baixado está corrompido.</translation>
    </message>
    <message>
        <source>The application will close to start the update.</source>
        <translation>O programa será fechado para iniciar a atualização.</translation>
    </message>
</context>
<context>
    <name>VersionsPage</name>
    <message>
        <source>Supported Versions</source>
        <translation>Versões compatíveis</translation>
    </message>
    <message>
        <source>Ym Versions</source>
        <translation>Versões do Ym</translation>
    </message>
    <message>
        <source>Version Numbers</source>
        <translation>Números de versão</translation>
    </message>
    <message>
        <source>Offsets</source>
        <translation>Deslocamentos</translation>
    </message>
</context>
</TS>
