<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_419">
<context>
    <name>AboutAdvertsPage</name>
    <message>
        <source>About Adverts</source>
        <translation>Sobre anuncios</translation>
    </message>
    <message>
        <source>Adverts</source>
        <translation>Anuncios</translation>
    </message>
    <message>
        <source>Main Messenger Advert</source>
        <translation>Anuncio principal del Messenger</translation>
    </message>
    <message>
        <source>The Main Messenger Advert is the advert located in Yahoo Messenger&apos;s main window below the buddy list.</source>
        <translation>El anuncio principal del Messenger es el anuncio ubicado en la ventana principal de Yahoo Messenger, debajo de la lista de contactos.</translation>
    </message>
    <message>
        <source>Change Room Banner</source>
        <translation>Banner de cambio de sala</translation>
    </message>
    <message>
        <source>The Change Room Banner is the advert that is located on the left hand side of Yahoo Messenger&apos;s Join Room window.</source>
        <translation>El banner de cambio de sala es el anuncio ubicado en el lado izquierdo de la ventana &quot;Unirse a una sala&quot; de Yahoo Messenger.</translation>
    </message>
    <message>
        <source>Chat Room Advert</source>
        <translation>Anuncio de sala de chat</translation>
    </message>
    <message>
        <source>The Chat Room Advert is the advert located at the bottom of Yahoo Messenger&apos;s Chat Room window.</source>
        <translation>El anuncio de sala de chat es el anuncio ubicado en la parte inferior de la ventana de sala de chat de Yahoo Messenger.</translation>
    </message>
    <message>
        <source>Webcam Adverts</source>
        <translation>Anuncios de cámara web</translation>
    </message>
    <message>
        <source>The Webcam Adverts are the adverts that are located at the bottom of Yahoo Messenger&apos;s Webcam window(s).</source>
        <translation>Los anuncios de cámara web son los anuncios ubicados en la parte inferior de la(s) ventana(s) de cámara web de Yahoo Messenger.</translation>
    </message>
    <message>
        <source>Video Call Advert</source>
        <translation>Anuncio de videollamada</translation>
    </message>
    <message>
        <source>The Video Call Advert is the advert located in middle of Yahoo Messenger&apos;s Private Message window(s) when you first make a Video Call.</source>
        <translation>El anuncio de videollamada es el anuncio ubicado en el centro de la(s) ventana(s) de mensaje privado de Yahoo Messenger al iniciar una videollamada.</translation>
    </message>
    <message>
        <source>IM Statusbar Advert</source>
        <translation>Anuncio de barra de estado de MI</translation>
    </message>
    <message>
        <source>The IM Statusbar Advert is the advert that is located in the statusbar of Yahoo Messenger&apos;s Private Message window(s). This advert appears randomly for a short period of time.</source>
        <translation>El anuncio de barra de estado de MI es el anuncio ubicado en la barra de estado de la(s) ventana(s) de mensaje privado de Yahoo Messenger. Este anuncio aparece al azar durante poco tiempo.</translation>
    </message>
    <message>
        <source>Advert preview</source>
        <translation>Vista previa del anuncio</translation>
    </message>
</context>
<context>
    <name>AboutPage</name>
    <message>
        <source>Quellix is designed to remove and replace adverts found in Yahoo Messenger. Some adverts can be removed there are a few that cannot be. For the ones that cannot be removed a HTML Replacement File is created and saved. With the HTML Replacement File you can specify a background color. It can be a custom color or a color picked from your screen. This can help blend the adverts with the window they are in.</source>
        <translation>Quellix está diseñado para quitar y reemplazar los anuncios de Yahoo Messenger. Algunos anuncios se pueden quitar, pero hay unos pocos que no. Para los que no se pueden quitar, se crea y se guarda un archivo HTML sustituto. En el archivo HTML sustituto puede indicar un color de fondo: un color personalizado o un color tomado de su pantalla. Esto puede ayudar a que los anuncios se integren con la ventana en la que están.</translation>
    </message>
    <message>
        <source> &quot;AS IS&quot; </source>
        <translation> &quot;TAL CUAL&quot; </translation>
    </message>
    <message>
        <source>Modifying Yahoo! Messenger is a violation of the Yahoo! TOS. By using Quellix you agree that the author nor the hosting site(s) are not responsible for your action in the use of this software.</source>
        <translation>Modificar Yahoo! Messenger es una violación de las Condiciones del servicio de Yahoo!. Al usar Quellix, usted acepta que ni el autor ni el/los sitio(s) que lo alojan son responsables de lo que usted haga al usar este software.</translation>
    </message>
    <message>
        <source>Quellix logo</source>
        <translation>Logotipo de Quellix</translation>
    </message>
    <message>
        <source>Written by the Quellix developers</source>
        <translation>Escrito por los desarrolladores de Quellix</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Quellix web site</source>
        <translation>Sitio web de Quellix</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versión: </translation>
    </message>
</context>
<context>
    <name>AdvertsPage</name>
    <message>
        <source>Advert Options</source>
        <translation>Opciones de anuncios</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Remove Main Messenger Advert</source>
        <translation>Quitar anuncio principal del Messenger</translation>
    </message>
    <message>
        <source>Replace Change Room Banner</source>
        <translation>Reemplazar banner de cambio de sala</translation>
    </message>
    <message>
        <source>Remove Chat Room Advert</source>
        <translation>Quitar anuncio de sala de chat</translation>
    </message>
    <message>
        <source>Replace Webcam Adverts</source>
        <translation>Reemplazar anuncios de cámara web</translation>
    </message>
    <message>
        <source>Replace Video Call Advert</source>
        <translation>Reemplazar anuncio de videollamada</translation>
    </message>
    <message>
        <source>Remove IM Statusbar Advert</source>
        <translation>Quitar anuncio de barra de estado de MI</translation>
    </message>
    <message>
        <source>Other Options</source>
        <translation>Otras opciones</translation>
    </message>
    <message>
        <source>Enable Multiple Instances of Yahoo Messenger 11, 10, 9, or 8</source>
        <translation>Activar varias instancias de Yahoo Messenger 11, 10, 9 u 8</translation>
    </message>
    <message>
        <source>Disable &quot;Automatically start Yahoo Messenger&quot;</source>
        <translation>Desactivar &quot;Iniciar Yahoo Messenger automáticamente&quot;</translation>
    </message>
    <message>
        <source>Enable Smiley Search</source>
        <translation>Activar búsqueda de emoticones</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>Marcar todo</translation>
    </message>
    <message>
        <source>Edit HTML Replacement File</source>
        <translation>Editar archivo HTML sustituto</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Get colour from screen</source>
        <translation>Tomar color de la pantalla</translation>
    </message>
    <message>
        <source>Colour dropper</source>
        <translation>Cuentagotas</translation>
    </message>
    <message>
        <source>Get Color from Screen</source>
        <translation>Color de la pantalla</translation>
    </message>
    <message>
        <source>Yahoo Messenger folder</source>
        <translation>Carpeta de Yahoo Messenger</translation>
    </message>
    <message>
        <source>Yahoo Messenger Version:</source>
        <translation>Versión del Messenger:</translation>
    </message>
    <message>
        <source>Apply Options</source>
        <translation>Aplicar opciones</translation>
    </message>
</context>
<context>
    <name>CleanPage</name>
    <message>
        <source>Clean Options</source>
        <translation>Opciones de limpieza</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Restore Yahoo Messenger Backup</source>
        <translation>Restaurar respaldo de Yahoo Messenger</translation>
    </message>
    <message>
        <source>Remove HTML Replacement File</source>
        <translation>Eliminar archivo HTML sustituto</translation>
    </message>
    <message>
        <source>Restore All Yahoo UI Changes</source>
        <translation>Restaurar toda la interfaz de Yahoo</translation>
    </message>
    <message>
        <source>Installation Status</source>
        <translation>Estado de instalación</translation>
    </message>
    <message>
        <source>Apply Options</source>
        <translation>Aplicar opciones</translation>
    </message>
</context>
<context>
    <name>DonatePage</name>
    <message>
        <source>If you like Quellix and would like to help support it&apos;s future development then click the Donate button below. Once the Donation page is loaded you will be able to specify the amount you would like to donate.</source>
        <translation>Si le gusta Quellix y desea apoyar su desarrollo futuro, haga clic en el botón Donar de abajo. Cuando se cargue la página de donación, podrá indicar el monto que desea donar.</translation>
    </message>
    <message>
        <source>If you like Quellix and would like to help support it&apos;s future development then click the Donate button below. Once the Donation page is loaded you will be able to specify the amount you would like to donate.

</source>
        <translation>Si le gusta Quellix y desea apoyar su desarrollo futuro, haga clic en el botón Donar de abajo. Cuando se cargue la página de donación, podrá indicar el monto que desea donar.

</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Donar</translation>
    </message>
    <message>
        <source>Quellix web site</source>
        <translation>Sitio web de Quellix</translation>
    </message>
    <message>
        <source>This copy of Quellix takes no donations: it was built without an address to send them to.</source>
        <translation>Esta copia de Quellix no acepta donaciones: se compiló sin una dirección a la cual enviarlas.</translation>
    </message>
</context>
<context>
    <name>DownloadLine</name>
    <message>
        <source>Getting file information</source>
        <comment>getting-information</comment>
        <translation>Obteniendo información del archivo</translation>
    </message>
    <message>
        <source>Downloading file</source>
        <comment>downloading</comment>
        <translation>Descargando archivo</translation>
    </message>
    <message>
        <source>Downloading file using proxy server (%1:%2)</source>
        <comment>downloading-proxy</comment>
        <translation>Descargando archivo por proxy (%1:%2)</translation>
    </message>
    <message>
        <source>Failed: %1 %2</source>
        <comment>failed</comment>
        <translation>Falló: %1 %2</translation>
    </message>
    <message>
        <source>Failed: The server gave no usable size for the file</source>
        <comment>no-usable-size</comment>
        <translation>Falló: el servidor no indicó un tamaño utilizable</translation>
    </message>
    <message>
        <source>Failed: The server&apos;s file is not the signed installer (%1 bytes, signed %2)</source>
        <comment>not-signed-size</comment>
        <translation>Falló: el archivo del servidor no es el instalador firmado (%1 bytes; firmado: %2)</translation>
    </message>
</context>
<context>
    <name>FolderEdit</name>
    <message>
        <source>Select the folder where Yahoo Messenger is located.</source>
        <translation>Seleccione la carpeta donde se encuentra Yahoo Messenger.</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Other folder…</source>
        <translation>Otra carpeta…</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is outside every drive of the Wine prefix, so Yahoo Messenger cannot be there. Choose a folder on one of its drives, such as C:.</source>
        <translation>La carpeta &quot;%1&quot; está fuera de todas las unidades del prefijo de Wine, así que Yahoo Messenger no puede estar ahí. Elija una carpeta en una de sus unidades, como C:.</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>If you are not sure about something and need help you can click the Open Help Document button below. More then likely you might found what you are looking for there.</source>
        <translation>Si no está seguro de algo y necesita ayuda, haga clic en el botón Abrir documento de ayuda de abajo. Lo más probable es que allí encuentre lo que busca.</translation>
    </message>
    <message>
        <source>Open Help Document</source>
        <translation>Abrir documento de ayuda</translation>
    </message>
    <message>
        <source>If you want to manually check for an update then click the Check for Update button below.</source>
        <translation>Si desea buscar actualizaciones manualmente, haga clic en el botón Buscar actualizaciones de abajo.</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Quellix web site</source>
        <translation>Sitio web de Quellix</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help document</source>
        <translation>Documento de ayuda</translation>
    </message>
</context>
<context>
    <name>HtmlFileEditor</name>
    <message>
        <source> Edit HTML Replacement File</source>
        <translation> Editar archivo HTML sustituto</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Get colour from screen</source>
        <translation>Tomar color de la pantalla</translation>
    </message>
    <message>
        <source>Colour dropper</source>
        <translation>Cuentagotas</translation>
    </message>
    <message>
        <source>Get Color from Screen</source>
        <translation>Color de la pantalla</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <source>The HTML Replacement File does not exist yet.</source>
        <translation>El archivo HTML sustituto todavía no existe.</translation>
    </message>
    <message>
        <source>Choose a background color first, then save.</source>
        <translation>Primero elija un color de fondo y luego guarde.</translation>
    </message>
</context>
<context>
    <name>InstallationStatusWindow</name>
    <message>
        <source>Installation Status</source>
        <translation>Estado de instalación</translation>
    </message>
    <message>
        <source>Installation status</source>
        <translation>Estado de instalación</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Save Report…</source>
        <translation>Guardar…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Guardar informe</translation>
    </message>
    <message>
        <source>Quellix report.txt</source>
        <translation>Informe de Quellix.txt</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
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
        <translation>Anuncios</translation>
    </message>
    <message>
        <source>UI Options</source>
        <translation>Interfaz</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versiones</translation>
    </message>
    <message>
        <source>About Adverts</source>
        <translation>Sobre anuncios</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Donar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>This copy of Quellix does not check for updates: the package manager that installed it brings its new versions (on Debian: &quot;sudo apt update&quot;, then &quot;sudo apt upgrade&quot;).</source>
        <translation>Esta copia de Quellix no busca actualizaciones: el administrador de paquetes que la instaló le trae sus nuevas versiones (en Debian: &quot;sudo apt update&quot; y luego &quot;sudo apt upgrade&quot;).</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>No Wine prefix was found: install Yahoo Messenger with Wine, or set WINEPREFIX.</source>
        <comment>no-wine-prefix</comment>
        <translation>Sin prefijo de Wine: instale el Messenger con Wine o defina WINEPREFIX.</translation>
    </message>
    <message>
        <source>Yahoo Messenger was not found in the folder above: choose its folder with &quot;...&quot;.</source>
        <comment>not-in-folder</comment>
        <translation>Yahoo Messenger no está en la carpeta de arriba: elija su carpeta con &quot;...&quot;.</translation>
    </message>
    <message>
        <source>Nothing is registered, and YahooMessenger.exe is of no release Quellix knows.</source>
        <comment>unknown-release</comment>
        <translation>Nada registrado; Quellix no conoce la versión de YahooMessenger.exe.</translation>
    </message>
    <message>
        <source>Not registered: Quellix goes by YahooMessenger.exe&apos;s own version, %1.</source>
        <comment>not-registered</comment>
        <translation>Versión no registrada: Quellix usa la de YahooMessenger.exe, %1.</translation>
    </message>
    <message>
        <source>Yahoo Messenger was updated: apply the advert options again.</source>
        <comment>updated-since-apply</comment>
        <translation>Yahoo Messenger se actualizó: vuelva a aplicar las opciones de anuncios.</translation>
    </message>
</context>
<context>
    <name>OptionLists</name>
    <message>
        <source>Disable Multiple Instances of Yahoo Messenger 11, 10, 9, or 8</source>
        <translation>Desactivar varias instancias de Yahoo Messenger 11, 10, 9 u 8</translation>
    </message>
    <message>
        <source>Enable Multiple Instances of Yahoo Messenger 11, 10, 9, or 8</source>
        <translation>Activar varias instancias de Yahoo Messenger 11, 10, 9 u 8</translation>
    </message>
    <message>
        <source>Disable Smiley Search</source>
        <translation>Desactivar búsqueda de emoticones</translation>
    </message>
    <message>
        <source>Enable Smiley Search</source>
        <translation>Activar búsqueda de emoticones</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>Yahoo Messenger is not located at the path specified. Enter the correct path to Yahoo Messenger and try again.</source>
        <comment>not-located</comment>
        <translation>Yahoo Messenger no se encuentra en la ruta indicada. Ingrese la ruta correcta de Yahoo Messenger y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Yahoo Messenger is not located at the path specified. Enter the correct path to Yahoo Messenger in the Advert Options tab and try again.</source>
        <comment>not-located-for-clean</comment>
        <translation>Yahoo Messenger no se encuentra en la ruta indicada. Ingrese la ruta correcta de Yahoo Messenger en la pestaña Anuncios y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Yahoo Messenger is running. Close Yahoo Messenger and try again.</source>
        <comment>running</comment>
        <translation>Yahoo Messenger está en ejecución. Cierre Yahoo Messenger y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>You must select at least one option first.</source>
        <comment>nothing-ticked</comment>
        <translation>Primero debe seleccionar al menos una opción.</translation>
    </message>
    <message>
        <source>Another Quellix run is changing this installation. Nothing was changed.</source>
        <comment>another-run</comment>
        <translation>Otra ejecución de Quellix está cambiando esta instalación. No se cambió nada.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; lies in the Wine prefix %2, not in this one (%3): choose that installation, or work on that prefix. Nothing was changed.</source>
        <comment>foreign-folder</comment>
        <translation>La carpeta &quot;%1&quot; está en el prefijo de Wine %2, no en este (%3): elija esa instalación o trabaje en ese prefijo. No se cambió nada.</translation>
    </message>
    <message>
        <source>The YahooMessenger.exe in &quot;%1&quot; is version %2, but version %3 is registered: the adverts of one release would be removed at the places of another. Install Yahoo Messenger again, or choose the folder of the registered version. Nothing was changed.</source>
        <comment>mismatch</comment>
        <translation>El YahooMessenger.exe de &quot;%1&quot; es la versión %2, pero está registrada la versión %3: los anuncios de una versión se quitarían en los lugares de otra. Vuelva a instalar Yahoo Messenger o elija la carpeta de la versión registrada. No se cambió nada.</translation>
    </message>
    <message>
        <source>%1 Nothing was changed.</source>
        <comment>not-writable</comment>
        <translation>%1 No se cambió nada.</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; belongs to another release of Yahoo Messenger (%2) than the one installed (%3): Yahoo Messenger was reinstalled or updated after the backup was made, so nothing was changed.</source>
        <comment>backup-of-other-release</comment>
        <translation>El respaldo &quot;%1&quot; pertenece a otra versión de Yahoo Messenger (%2), no a la instalada (%3): Yahoo Messenger se reinstaló o se actualizó después de crear el respaldo, así que no se cambió nada.</translation>
    </message>
    <message>
        <source>The original of the skin file &quot;%1&quot; kept in &quot;%2&quot; is no longer the file this program kept, so nothing was changed.</source>
        <comment>kept-skin-changed</comment>
        <translation>El original del archivo de máscara &quot;%1&quot; conservado en &quot;%2&quot; ya no es el archivo que conservó este programa, así que no se cambió nada.</translation>
    </message>
    <message>
        <source>The original of the skin file &quot;%1&quot; was kept from another release of Yahoo Messenger, so nothing was changed.</source>
        <comment>skin-other-release</comment>
        <translation>El original del archivo de máscara &quot;%1&quot; se conservó de otra versión de Yahoo Messenger, así que no se cambió nada.</translation>
    </message>
    <message>
        <source>The original of the skin file &quot;%1&quot; was kept from another release of Yahoo Messenger (version %2), so nothing was changed.</source>
        <comment>skin-other-version</comment>
        <translation>El original del archivo de máscara &quot;%1&quot; se conservó de otra versión de Yahoo Messenger (versión %2), así que no se cambió nada.</translation>
    </message>
    <message>
        <source>The skin file &quot;%1&quot; could not be read, so nothing was changed.</source>
        <comment>skin-unreadable</comment>
        <translation>No se pudo leer el archivo de máscara &quot;%1&quot;, así que no se cambió nada.</translation>
    </message>
    <message>
        <source>The skin file &quot;%1&quot; is not one this program recognises, so nothing was changed.</source>
        <comment>skin-unrecognised</comment>
        <translation>Este programa no reconoce el archivo de máscara &quot;%1&quot;, así que no se cambió nada.</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; carries this program&apos;s patches: it is not Yahoo Messenger&apos;s original, so restoring it brings back only some of the adverts. Restore it anyway?</source>
        <comment>backup-carries-patches</comment>
        <translation>El respaldo &quot;%1&quot; tiene parches de este programa: no es el original de Yahoo Messenger, así que al restaurarlo solo vuelven algunos de los anuncios. ¿Desea restaurarlo de todos modos?</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; is of the installed release of Yahoo Messenger, but the installed YahooMessenger.exe also differs from it in places this program never changes: another program changed it, or it is damaged. Restore the backup over it anyway?</source>
        <comment>backup-changed-elsewhere</comment>
        <translation>El respaldo &quot;%1&quot; es de la versión instalada de Yahoo Messenger, pero el YahooMessenger.exe instalado también difiere de él en partes que este programa nunca cambia: otro programa lo cambió o está dañado. ¿Desea restaurar el respaldo sobre él de todos modos?</translation>
    </message>
    <message>
        <source>the messenger&apos;s settings key &quot;%1&quot; does not exist yet; start Yahoo Messenger once.</source>
        <comment>no-settings-key</comment>
        <translation>la clave de configuración &quot;%1&quot; del Messenger todavía no existe; inicie Yahoo Messenger una vez.</translation>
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
        <translation>Sitio web de Quellix</translation>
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
        <translation>Logotipo de Quellix</translation>
    </message>
    <message>
        <source>Checking for updates ...</source>
        <translation>Buscando actualizaciones...</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Yahoo Messenger Backup: Successfully Created</source>
        <comment>backup-created</comment>
        <translation>Respaldo de Yahoo Messenger: creado correctamente</translation>
    </message>
    <message>
        <source>Yahoo Messenger Backup: Unable to Create Backup</source>
        <comment>backup-not-created</comment>
        <translation>Respaldo de Yahoo Messenger: no se pudo crear el respaldo</translation>
    </message>
    <message>
        <source>Yahoo Messenger Backup: Original Backup Kept</source>
        <comment>backup-kept</comment>
        <translation>Respaldo de Yahoo Messenger: se conservó el respaldo original</translation>
    </message>
    <message>
        <source>Yahoo Messenger Backup: Not Created, Yahoo Messenger Already Carries Patches</source>
        <comment>backup-not-created-patched</comment>
        <translation>Respaldo de Yahoo Messenger: no se creó, Yahoo Messenger ya tiene parches</translation>
    </message>
    <message>
        <source>Yahoo Messenger Backup: Not Replaced, Yahoo Messenger Already Carries Patches</source>
        <comment>backup-not-replaced-patched</comment>
        <translation>Respaldo de Yahoo Messenger: no se reemplazó, Yahoo Messenger ya tiene parches</translation>
    </message>
    <message>
        <source>Yahoo Messenger Backup: Successfully Restored</source>
        <comment>backup-restored</comment>
        <translation>Respaldo de Yahoo Messenger: restaurado correctamente</translation>
    </message>
    <message>
        <source>Yahoo Messenger Backup: Unable to Restore</source>
        <comment>backup-not-restored</comment>
        <translation>Respaldo de Yahoo Messenger: no se pudo restaurar</translation>
    </message>
    <message>
        <source>Main Messenger Advert: Successfully Patched</source>
        <comment>main-advert-patched</comment>
        <translation>Anuncio principal del Messenger: parcheado correctamente</translation>
    </message>
    <message>
        <source>Main Messenger Advert: Already Patched</source>
        <comment>main-advert-already</comment>
        <translation>Anuncio principal del Messenger: ya parcheado</translation>
    </message>
    <message>
        <source>Change Room Banner: Successfully Patched</source>
        <comment>change-room-patched</comment>
        <translation>Banner de cambio de sala: parcheado correctamente</translation>
    </message>
    <message>
        <source>Change Room Banner: Not Found or Already Patched</source>
        <comment>change-room-not-patched</comment>
        <translation>Banner de cambio de sala: no encontrado o ya parcheado</translation>
    </message>
    <message>
        <source>Chat Room Advert: Successfully Patched</source>
        <comment>chat-room-patched</comment>
        <translation>Anuncio de sala de chat: parcheado correctamente</translation>
    </message>
    <message>
        <source>Chat Room Advert: Not Found or Already Patched</source>
        <comment>chat-room-not-patched</comment>
        <translation>Anuncio de sala de chat: no encontrado o ya parcheado</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad: Successfully Patched</source>
        <comment>webcam-patched</comment>
        <translation>Anuncio del visor de cámara web: parcheado correctamente</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad: Not Found or Already Patched</source>
        <comment>webcam-not-patched</comment>
        <translation>Anuncio del visor de cámara web: no encontrado o ya parcheado</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad Medium: Successfully Patched</source>
        <comment>webcam-medium-patched</comment>
        <translation>Anuncio mediano del visor de cámara web: parcheado correctamente</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad Medium: Not Found or Already Patched</source>
        <comment>webcam-medium-not-patched</comment>
        <translation>Anuncio mediano del visor de cámara web: no encontrado o ya parcheado</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad Big: Successfully Patched</source>
        <comment>webcam-big-patched</comment>
        <translation>Anuncio grande del visor de cámara web: parcheado correctamente</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad Big: Not Found or Already Patched</source>
        <comment>webcam-big-not-patched</comment>
        <translation>Anuncio grande del visor de cámara web: no encontrado o ya parcheado</translation>
    </message>
    <message>
        <source>Webcam Upload Ad: Successfully Patched</source>
        <comment>webcam-upload-patched</comment>
        <translation>Anuncio de envío de cámara web: parcheado correctamente</translation>
    </message>
    <message>
        <source>Webcam Upload Ad: Not Found or Already Patched</source>
        <comment>webcam-upload-not-patched</comment>
        <translation>Anuncio de envío de cámara web: no encontrado o ya parcheado</translation>
    </message>
    <message>
        <source>Video Call Advert: Successfully Patched</source>
        <comment>video-call-patched</comment>
        <translation>Anuncio de videollamada: parcheado correctamente</translation>
    </message>
    <message>
        <source>Video Call Advert: Not Found or Already Patched</source>
        <comment>video-call-not-patched</comment>
        <translation>Anuncio de videollamada: no encontrado o ya parcheado</translation>
    </message>
    <message>
        <source>Urls: Successfully Patched</source>
        <comment>urls-patched</comment>
        <translation>URL: parcheadas correctamente</translation>
    </message>
    <message>
        <source>Urls: Not Found or Already Patched</source>
        <comment>urls-not-patched</comment>
        <translation>URL: no encontradas o ya parcheadas</translation>
    </message>
    <message>
        <source>IM Statusbar Advert: Successfully Removed</source>
        <comment>im-statusbar-removed</comment>
        <translation>Anuncio de barra de estado de MI: quitado correctamente</translation>
    </message>
    <message>
        <source>HTML Replacement File: Already Exists</source>
        <comment>replacement-exists</comment>
        <translation>Archivo HTML sustituto: ya existe</translation>
    </message>
    <message>
        <source>HTML Replacement File: Successfully Saved</source>
        <comment>replacement-saved</comment>
        <translation>Archivo HTML sustituto: guardado correctamente</translation>
    </message>
    <message>
        <source>HTML Replacement File: Successfully Removed</source>
        <comment>replacement-removed</comment>
        <translation>Archivo HTML sustituto: eliminado correctamente</translation>
    </message>
    <message>
        <source>HTML Replacement File: Unable to Remove</source>
        <comment>replacement-not-removed</comment>
        <translation>Archivo HTML sustituto: no se pudo eliminar</translation>
    </message>
    <message>
        <source>Save: Successfully saved changes to Yahoo Messenger</source>
        <comment>saved</comment>
        <translation>Guardar: cambios guardados correctamente en Yahoo Messenger</translation>
    </message>
    <message>
        <source>Save: Cannot save, Yahoo Messenger is being used by another program</source>
        <comment>not-saved</comment>
        <translation>Guardar: no se puede guardar, otro programa está usando Yahoo Messenger</translation>
    </message>
    <message>
        <source>Multiple Instances: Successfully Disabled</source>
        <comment>multiple-instances-disabled</comment>
        <translation>Varias instancias: desactivadas correctamente</translation>
    </message>
    <message>
        <source>Multiple Instances: Successfully Enabled</source>
        <comment>multiple-instances-enabled</comment>
        <translation>Varias instancias: activadas correctamente</translation>
    </message>
    <message>
        <source>Auto Start: Successfully Disabled</source>
        <comment>auto-start-disabled</comment>
        <translation>Inicio automático: desactivado correctamente</translation>
    </message>
    <message>
        <source>Auto Start: Unable to Disable</source>
        <comment>auto-start-not-disabled</comment>
        <translation>Inicio automático: no se pudo desactivar</translation>
    </message>
    <message>
        <source>Smiley Search: Successfully Disabled</source>
        <comment>smiley-search-disabled</comment>
        <translation>Búsqueda de emoticones: desactivada correctamente</translation>
    </message>
    <message>
        <source>Smiley Search: Successfully Enabled</source>
        <comment>smiley-search-enabled</comment>
        <translation>Búsqueda de emoticones: activada correctamente</translation>
    </message>
    <message>
        <source>Insider Button: Successfully Removed</source>
        <comment>insider-removed</comment>
        <translation>Botón Insider: quitado correctamente</translation>
    </message>
    <message>
        <source>Email Button: Successfully Removed</source>
        <comment>email-removed</comment>
        <translation>Botón de correo: quitado correctamente</translation>
    </message>
    <message>
        <source>Mobile Button: Successfully Removed</source>
        <comment>mobile-removed</comment>
        <translation>Botón de celular: quitado correctamente</translation>
    </message>
    <message>
        <source>Voice Button: Successfully Removed</source>
        <comment>voice-removed</comment>
        <translation>Botón de voz: quitado correctamente</translation>
    </message>
    <message>
        <source>Contact Card: Successfully Removed</source>
        <comment>contact-card-removed</comment>
        <translation>Tarjeta de contacto: quitada correctamente</translation>
    </message>
    <message>
        <source>Plugins Toolbar: Successfully Removed</source>
        <comment>plugins-removed</comment>
        <translation>Barra de complementos: quitada correctamente</translation>
    </message>
    <message>
        <source>Contacts Tab: Successfully Removed</source>
        <comment>contacts-tab-removed</comment>
        <translation>Pestaña Contactos: quitada correctamente</translation>
    </message>
    <message>
        <source>YUpdates Tab: Successfully Removed</source>
        <comment>updates-tab-removed</comment>
        <translation>Pestaña YUpdates: quitada correctamente</translation>
    </message>
    <message>
        <source>System Notifications: Successfully Removed</source>
        <comment>notifications-removed</comment>
        <translation>Notificaciones del sistema: quitadas correctamente</translation>
    </message>
    <message>
        <source>Yahoo UI Options: Nothing to Restore</source>
        <comment>ui-nothing-to-restore</comment>
        <translation>Opciones de interfaz de Yahoo: nada que restaurar</translation>
    </message>
    <message>
        <source>Yahoo UI Options: Successfully Restored</source>
        <comment>ui-restored</comment>
        <translation>Opciones de interfaz de Yahoo: restauradas correctamente</translation>
    </message>
    <message>
        <source>Interrupted Run: Journal Unreadable, Removed</source>
        <comment>interrupted-journal-removed</comment>
        <translation>Ejecución interrumpida: registro ilegible, eliminado</translation>
    </message>
    <message>
        <source>Interrupted Run: Successfully Finished</source>
        <comment>interrupted-finished</comment>
        <translation>Ejecución interrumpida: terminada correctamente</translation>
    </message>
    <message>
        <source>Interrupted Run: Not Finished for %1, Changed Since or No Longer Staged</source>
        <comment>interrupted-not-finished</comment>
        <translation>Ejecución interrumpida: no terminada para %1, cambiados desde entonces o ya no preparados</translation>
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
        <translation>Carpeta: %1</translation>
    </message>
    <message>
        <source>Found by: %1</source>
        <comment>found-by</comment>
        <translation>Encontrada por: %1</translation>
    </message>
    <message>
        <source>Wine prefix: %1</source>
        <comment>wine-prefix</comment>
        <translation>Prefijo de Wine: %1</translation>
    </message>
    <message>
        <source>Wine prefix: %1 (%2)</source>
        <comment>wine-prefix-made-by</comment>
        <translation>Prefijo de Wine: %1 (%2)</translation>
    </message>
    <message>
        <source>Folder on this machine: %1</source>
        <comment>folder-here</comment>
        <translation>Carpeta en este equipo: %1</translation>
    </message>
    <message>
        <source>(on this machine: %1)</source>
        <comment>on-this-machine</comment>
        <translation>(en este equipo: %1)</translation>
    </message>
    <message>
        <source>Yahoo Messenger</source>
        <comment>messenger</comment>
        <translation>Yahoo Messenger</translation>
    </message>
    <message>
        <source>Version: none registered</source>
        <comment>version-none</comment>
        <translation>Versión: ninguna registrada</translation>
    </message>
    <message>
        <source>Version: %1 (supported; not registered: YahooMessenger.exe&apos;s own)</source>
        <comment>version-unregistered</comment>
        <translation>Versión: %1 (compatible; no registrada: la del propio YahooMessenger.exe)</translation>
    </message>
    <message>
        <source>Version: %1 (supported)</source>
        <comment>version-supported</comment>
        <translation>Versión: %1 (compatible)</translation>
    </message>
    <message>
        <source>Version: %1 (not supported)</source>
        <comment>version-not-supported</comment>
        <translation>Versión: %1 (no compatible)</translation>
    </message>
    <message>
        <source>Running: yes</source>
        <comment>running</comment>
        <translation>En ejecución: sí</translation>
    </message>
    <message>
        <source>Running: no</source>
        <comment>not-running</comment>
        <translation>En ejecución: no</translation>
    </message>
    <message>
        <source>YahooMessenger.exe: found</source>
        <comment>executable</comment>
        <translation>YahooMessenger.exe: encontrado</translation>
    </message>
    <message>
        <source>YahooMessenger.exe: found (file version %1)</source>
        <comment>executable-version</comment>
        <translation>YahooMessenger.exe: encontrado (versión del archivo %1)</translation>
    </message>
    <message>
        <source>YahooMessenger.exe: not found</source>
        <comment>no-executable</comment>
        <translation>YahooMessenger.exe: no encontrado</translation>
    </message>
    <message>
        <source>Mismatch: YahooMessenger.exe is version %1, but version %2 is registered; the advert options change nothing here until they agree</source>
        <comment>mismatch</comment>
        <translation>Versiones distintas: YahooMessenger.exe es la versión %1, pero está registrada la versión %2; las opciones de anuncios no cambian nada aquí hasta que coincidan</translation>
    </message>
    <message>
        <source>Adverts</source>
        <comment>adverts</comment>
        <translation>Anuncios</translation>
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
        <translation>Respaldo YahooMessenger.bak: %1</translation>
    </message>
    <message>
        <source>Made at: %1</source>
        <comment>backup-made-at</comment>
        <translation>Se creará en: %1</translation>
    </message>
    <message>
        <source>At: %1</source>
        <comment>backup-at</comment>
        <translation>Ubicación: %1</translation>
    </message>
    <message>
        <source>Left by an earlier version, not this installation&apos;s original: %1</source>
        <comment>earlier-backup</comment>
        <translation>Dejado por una versión anterior, no es el original de esta instalación: %1</translation>
    </message>
    <message>
        <source>HTML replacement file: present, background %1</source>
        <comment>html-present</comment>
        <translation>Archivo HTML sustituto: existe, color de fondo %1</translation>
    </message>
    <message>
        <source>HTML replacement file: present, background unknown</source>
        <comment>html-present-unknown</comment>
        <translation>Archivo HTML sustituto: existe, color de fondo desconocido</translation>
    </message>
    <message>
        <source>HTML replacement file: absent</source>
        <comment>html-absent</comment>
        <translation>Archivo HTML sustituto: no existe</translation>
    </message>
    <message>
        <source>Skins</source>
        <comment>skins</comment>
        <translation>Máscaras</translation>
    </message>
    <message>
        <source>%1; original kept</source>
        <comment>original-kept</comment>
        <translation>%1; se conservó el original</translation>
    </message>
    <message>
        <source>%1; original not kept</source>
        <comment>original-not-kept</comment>
        <translation>%1; no se conservó el original</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>settings</comment>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Multiple instances: %1</source>
        <comment>multiple-instances</comment>
        <translation>Varias instancias: %1</translation>
    </message>
    <message>
        <source>Start with Windows: %1</source>
        <comment>start-with-windows</comment>
        <translation>Iniciar con Windows: %1</translation>
    </message>
    <message>
        <source>Smiley search: %1</source>
        <comment>smiley-search</comment>
        <translation>Búsqueda de emoticones: %1</translation>
    </message>
    <message>
        <source>%1 (cannot be switched: %2)</source>
        <comment>unswitchable</comment>
        <translation>%1 (no se puede cambiar: %2)</translation>
    </message>
    <message>
        <source>Interrupted run, finished by the next run that changes anything:</source>
        <comment>interrupted</comment>
        <translation>Ejecución interrumpida; la terminará la próxima ejecución que cambie algo:</translation>
    </message>
    <message>
        <source>on</source>
        <comment>on</comment>
        <translation>sí</translation>
    </message>
    <message>
        <source>off</source>
        <comment>off</comment>
        <translation>no</translation>
    </message>
    <message>
        <source>removed</source>
        <comment>advert-removed</comment>
        <translation>quitado</translation>
    </message>
    <message>
        <source>present</source>
        <comment>advert-present</comment>
        <translation>presente</translation>
    </message>
    <message>
        <source>not found</source>
        <comment>advert-not-found</comment>
        <translation>no encontrado</translation>
    </message>
    <message>
        <source>absent</source>
        <comment>backup-absent</comment>
        <translation>no existe</translation>
    </message>
    <message>
        <source>the original of this release</source>
        <comment>backup-original</comment>
        <translation>el original de esta versión</translation>
    </message>
    <message>
        <source>of another release: Yahoo Messenger was reinstalled or updated after the backup was made; apply the advert options again</source>
        <comment>backup-other-release</comment>
        <translation>de otra versión: Yahoo Messenger se reinstaló o se actualizó después de crear el respaldo; vuelva a aplicar las opciones de anuncios</translation>
    </message>
    <message>
        <source>of this release, but the executable also differs from it where this program never writes (changed by another program, or damaged)</source>
        <comment>backup-changed-elsewhere</comment>
        <translation>de esta versión, pero el ejecutable también difiere de él en partes donde este programa nunca escribe (lo cambió otro programa o está dañado)</translation>
    </message>
    <message>
        <source>carries patches: it is not an original</source>
        <comment>backup-carries-patches</comment>
        <translation>tiene parches: no es un original</translation>
    </message>
    <message>
        <source>present, but YahooMessenger.exe was not found, so its release is unknown</source>
        <comment>backup-no-executable</comment>
        <translation>existe, pero no se encontró YahooMessenger.exe, así que se desconoce su versión</translation>
    </message>
    <message>
        <source>as installed</source>
        <comment>skin-as-installed</comment>
        <translation>como se instaló</translation>
    </message>
    <message>
        <source>changed by Quellix</source>
        <comment>skin-changed</comment>
        <translation>cambiada por Quellix</translation>
    </message>
    <message>
        <source>not recognised</source>
        <comment>skin-not-recognised</comment>
        <translation>no reconocida</translation>
    </message>
    <message>
        <source>missing</source>
        <comment>skin-missing</comment>
        <translation>falta</translation>
    </message>
    <message>
        <source>Main Messenger Advert</source>
        <comment>main</comment>
        <translation>Anuncio principal del Messenger</translation>
    </message>
    <message>
        <source>Change Room Banner</source>
        <comment>change-room</comment>
        <translation>Banner de cambio de sala</translation>
    </message>
    <message>
        <source>Chat Room Advert</source>
        <comment>chat-room</comment>
        <translation>Anuncio de sala de chat</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad</source>
        <comment>webcam</comment>
        <translation>Anuncio del visor de cámara web</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad Medium</source>
        <comment>webcam-medium</comment>
        <translation>Anuncio mediano del visor de cámara web</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad Big</source>
        <comment>webcam-big</comment>
        <translation>Anuncio grande del visor de cámara web</translation>
    </message>
    <message>
        <source>Webcam Upload Ad</source>
        <comment>webcam-upload</comment>
        <translation>Anuncio de envío de cámara web</translation>
    </message>
    <message>
        <source>Video Call Advert</source>
        <comment>video-call</comment>
        <translation>Anuncio de videollamada</translation>
    </message>
    <message>
        <source>Urls</source>
        <comment>urls</comment>
        <translation>URL</translation>
    </message>
    <message>
        <source>IM window</source>
        <comment>im-window</comment>
        <translation>Ventana de mensaje privado</translation>
    </message>
    <message>
        <source>Friend list</source>
        <comment>friend-list</comment>
        <translation>Lista de contactos</translation>
    </message>
    <message>
        <source>Contact card</source>
        <comment>contact-card</comment>
        <translation>Tarjeta de contacto</translation>
    </message>
    <message>
        <source>Insider Button</source>
        <comment>insider</comment>
        <translation>Botón Insider</translation>
    </message>
    <message>
        <source>Email Button</source>
        <comment>email</comment>
        <translation>Botón de correo</translation>
    </message>
    <message>
        <source>Mobile Button</source>
        <comment>mobile</comment>
        <translation>Botón de celular</translation>
    </message>
    <message>
        <source>Voice Button</source>
        <comment>voice</comment>
        <translation>Botón de voz</translation>
    </message>
    <message>
        <source>Contact Card</source>
        <comment>option-contact-card</comment>
        <translation>Tarjeta de contacto</translation>
    </message>
    <message>
        <source>Plugins Toolbar</source>
        <comment>plugins-toolbar</comment>
        <translation>Barra de complementos</translation>
    </message>
    <message>
        <source>Contacts Tab</source>
        <comment>contacts-tab</comment>
        <translation>Pestaña Contactos</translation>
    </message>
    <message>
        <source>YUpdates Tab</source>
        <comment>yupdates-tab</comment>
        <translation>Pestaña YUpdates</translation>
    </message>
    <message>
        <source>System Notifications</source>
        <comment>system-notifications</comment>
        <translation>Notificaciones del sistema</translation>
    </message>
</context>
<context>
    <name>StatusWindow</name>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Applying selected Options ...</source>
        <translation>Aplicando las opciones seleccionadas...</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Status lines</source>
        <translation>Líneas de estado</translation>
    </message>
    <message>
        <source>Load Yahoo Messenger after closing this window.</source>
        <translation>Iniciar Yahoo Messenger al cerrar esta ventana.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Applying Options Complete</source>
        <translation>Opciones aplicadas</translation>
    </message>
</context>
<context>
    <name>UiOptionsPage</name>
    <message>
        <source>Yahoo UI Options</source>
        <translation>Opciones de interfaz de Yahoo</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Remove Insider Button</source>
        <translation>Quitar botón Insider</translation>
    </message>
    <message>
        <source>Remove Email Button</source>
        <translation>Quitar botón de correo</translation>
    </message>
    <message>
        <source>Remove Mobile Button</source>
        <translation>Quitar botón de celular</translation>
    </message>
    <message>
        <source>Remove Voice Button</source>
        <translation>Quitar botón de voz</translation>
    </message>
    <message>
        <source>Remove Contact Card</source>
        <translation>Quitar tarjeta de contacto</translation>
    </message>
    <message>
        <source>Remove Plugins Toolbar</source>
        <translation>Quitar barra de complementos</translation>
    </message>
    <message>
        <source>Remove Contacts Tab</source>
        <translation>Quitar pestaña Contactos</translation>
    </message>
    <message>
        <source>Remove YUpdates Tab</source>
        <translation>Quitar pestaña YUpdates</translation>
    </message>
    <message>
        <source>Remove System Notifications</source>
        <translation>Quitar notificaciones del sistema</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>Marcar todo</translation>
    </message>
    <message>
        <source>All of the Yahoo UI Options are for Yahoo Messenger 11 and 10 only.</source>
        <translation>Opciones de interfaz de Yahoo: solo para Yahoo Messenger 11 y 10.</translation>
    </message>
    <message>
        <source>Yahoo Messenger folder</source>
        <translation>Carpeta de Yahoo Messenger</translation>
    </message>
    <message>
        <source>Yahoo Messenger Version:</source>
        <translation>Versión del Messenger:</translation>
    </message>
    <message>
        <source>Apply Options</source>
        <translation>Aplicar opciones</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Failed: </source>
        <translation>Falló: </translation>
    </message>
    <message>
        <source>The check for updates could not be made.
</source>
        <translation>No se pudo realizar la búsqueda de actualizaciones.
</translation>
    </message>
    <message>
        <source>There are no new versions available.</source>
        <translation>No hay versiones nuevas disponibles.</translation>
    </message>
    <message>
        <source>There are no advertised versions available.
Do you want to open the update web page?</source>
        <translation>No hay versiones publicadas disponibles.
¿Desea abrir la página web de actualizaciones?</translation>
    </message>
</context>
<context>
    <name>UpdateDownloadDialog</name>
    <message>
        <source>Download New Version</source>
        <translation>Descargar nueva versión</translation>
    </message>
    <message>
        <source>File :</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>Speed :</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>Status :</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Downloading file</source>
        <translation>Descargando archivo</translation>
    </message>
    <message>
        <source>Elapsed Time :</source>
        <translation>Transcurrido:</translation>
    </message>
    <message>
        <source>Remaining Time :</source>
        <translation>Tiempo restante:</translation>
    </message>
    <message>
        <source>Transfer :</source>
        <translation>Transferido:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Do you want to cancel the download?</source>
        <translation>¿Desea cancelar la descarga?</translation>
    </message>
    <message>
        <source>The update was not completed.</source>
        <translation>La actualización no se completó.</translation>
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
        <translation>Nueva versión disponible</translation>
    </message>
    <message>
        <source>Readme</source>
        <translation>Léame</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Open Web Page</source>
        <translation>Abrir página web</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Opens the web page: here Quellix is updated by its package or a new build, not by a Windows installer.</source>
        <translation>Abre la página web: aquí Quellix se actualiza con su paquete o con una nueva compilación, no con un instalador de Windows.</translation>
    </message>
    <message>
        <source>The downloaded file is corrupted.</source>
        <translation>El archivo descargado está dañado.</translation>
    </message>
    <message>
        <source>The application will close to start the update.</source>
        <translation>La aplicación se cerrará para iniciar la actualización.</translation>
    </message>
</context>
<context>
    <name>VersionsPage</name>
    <message>
        <source>Supported Versions</source>
        <translation>Versiones compatibles</translation>
    </message>
    <message>
        <source>Ym Versions</source>
        <translation>Versiones de Ym</translation>
    </message>
    <message>
        <source>Version Numbers</source>
        <translation>Números de versión</translation>
    </message>
    <message>
        <source>Offsets</source>
        <translation>Desplazamientos</translation>
    </message>
</context>
</TS>
