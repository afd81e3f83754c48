<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fil">
<context>
    <name>AboutAdvertsPage</name>
    <message>
        <source>About Adverts</source>
        <translation>Ukol sa ad</translation>
    </message>
    <message>
        <source>Adverts</source>
        <translation>Mga ad</translation>
    </message>
    <message>
        <source>Main Messenger Advert</source>
        <translation>Pangunahing Ad ng Messenger</translation>
    </message>
    <message>
        <source>The Main Messenger Advert is the advert located in Yahoo Messenger&apos;s main window below the buddy list.</source>
        <translation>Ang Pangunahing Ad ng Messenger ay ang ad sa pangunahing window ng Yahoo Messenger, sa ibaba ng buddy list.</translation>
    </message>
    <message>
        <source>Change Room Banner</source>
        <translation>Banner ng Change Room</translation>
    </message>
    <message>
        <source>The Change Room Banner is the advert that is located on the left hand side of Yahoo Messenger&apos;s Join Room window.</source>
        <translation>Ang Banner ng Change Room ay ang ad sa kaliwang bahagi ng window ng Join Room ng Yahoo Messenger.</translation>
    </message>
    <message>
        <source>Chat Room Advert</source>
        <translation>Ad ng Chat Room</translation>
    </message>
    <message>
        <source>The Chat Room Advert is the advert located at the bottom of Yahoo Messenger&apos;s Chat Room window.</source>
        <translation>Ang Ad ng Chat Room ay ang ad sa ibaba ng window ng Chat Room ng Yahoo Messenger.</translation>
    </message>
    <message>
        <source>Webcam Adverts</source>
        <translation>Mga Ad ng Webcam</translation>
    </message>
    <message>
        <source>The Webcam Adverts are the adverts that are located at the bottom of Yahoo Messenger&apos;s Webcam window(s).</source>
        <translation>Ang Mga Ad ng Webcam ay ang mga ad sa ibaba ng (mga) window ng Webcam ng Yahoo Messenger.</translation>
    </message>
    <message>
        <source>Video Call Advert</source>
        <translation>Ad ng Video Call</translation>
    </message>
    <message>
        <source>The Video Call Advert is the advert located in middle of Yahoo Messenger&apos;s Private Message window(s) when you first make a Video Call.</source>
        <translation>Ang Ad ng Video Call ay ang ad sa gitna ng (mga) window ng Private Message ng Yahoo Messenger kapag una kang nag-video call.</translation>
    </message>
    <message>
        <source>IM Statusbar Advert</source>
        <translation>Ad sa Status Bar ng IM</translation>
    </message>
    <message>
        <source>The IM Statusbar Advert is the advert that is located in the statusbar of Yahoo Messenger&apos;s Private Message window(s). This advert appears randomly for a short period of time.</source>
        <translation>Ang Ad sa Status Bar ng IM ay ang ad sa status bar ng (mga) window ng Private Message ng Yahoo Messenger. Lumalabas ang ad na ito nang random sa maikling sandali.</translation>
    </message>
    <message>
        <source>Advert preview</source>
        <translation>Silip sa ad</translation>
    </message>
</context>
<context>
    <name>AboutPage</name>
    <message>
        <source>Quellix is designed to remove and replace adverts found in Yahoo Messenger. Some adverts can be removed there are a few that cannot be. For the ones that cannot be removed a HTML Replacement File is created and saved. With the HTML Replacement File you can specify a background color. It can be a custom color or a color picked from your screen. This can help blend the adverts with the window they are in.</source>
        <translation>Ginawa ang Quellix para alisin at palitan ang mga ad sa Yahoo Messenger. May mga ad na naaalis, at may ilang hindi. Para sa mga hindi maalis, gumagawa at nagse-save ito ng Pamalit na HTML File. Sa Pamalit na HTML File, maaari kang pumili ng kulay ng likuran. Maaari itong sariling kulay o kulay na kinuha sa iyong screen. Makatutulong ito para humalo ang mga ad sa window na kinalalagyan nila.</translation>
    </message>
    <message>
        <source> &quot;AS IS&quot; </source>
        <translation> &quot;KUNG ANO ITO&quot; </translation>
    </message>
    <message>
        <source>Modifying Yahoo! Messenger is a violation of the Yahoo! TOS. By using Quellix you agree that the author nor the hosting site(s) are not responsible for your action in the use of this software.</source>
        <translation>Labag sa Tuntunin ng Serbisyo ng Yahoo! ang pagbabago sa Yahoo! Messenger. Sa paggamit ng Quellix, sumasang-ayon kang walang pananagutan ang may-akda at ang (mga) site na nagho-host nito sa iyong ginagawa sa paggamit nito.</translation>
    </message>
    <message>
        <source>Quellix logo</source>
        <translation>Logo ng Quellix</translation>
    </message>
    <message>
        <source>Written by the Quellix developers</source>
        <translation>Isinulat ng mga developer ng Quellix</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Bersyon:</translation>
    </message>
    <message>
        <source>Quellix web site</source>
        <translation>Web site ng Quellix</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Bersyon: </translation>
    </message>
</context>
<context>
    <name>AdvertsPage</name>
    <message>
        <source>Advert Options</source>
        <translation>Mga opsyon sa ad</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Mga opsyon</translation>
    </message>
    <message>
        <source>Remove Main Messenger Advert</source>
        <translation>Alisin ang Pangunahing Ad ng Messenger</translation>
    </message>
    <message>
        <source>Replace Change Room Banner</source>
        <translation>Palitan ang Banner ng Change Room</translation>
    </message>
    <message>
        <source>Remove Chat Room Advert</source>
        <translation>Alisin ang Ad ng Chat Room</translation>
    </message>
    <message>
        <source>Replace Webcam Adverts</source>
        <translation>Palitan ang Mga Ad ng Webcam</translation>
    </message>
    <message>
        <source>Replace Video Call Advert</source>
        <translation>Palitan ang Ad ng Video Call</translation>
    </message>
    <message>
        <source>Remove IM Statusbar Advert</source>
        <translation>Alisin ang Ad sa Status Bar ng IM</translation>
    </message>
    <message>
        <source>Other Options</source>
        <translation>Iba pang opsyon</translation>
    </message>
    <message>
        <source>Enable Multiple Instances of Yahoo Messenger 11, 10, 9, or 8</source>
        <translation>I-enable ang maraming instance ng Yahoo Messenger 11, 10, 9, o 8</translation>
    </message>
    <message>
        <source>Disable &quot;Automatically start Yahoo Messenger&quot;</source>
        <translation>I-disable ang &quot;Automatically start Yahoo Messenger&quot;</translation>
    </message>
    <message>
        <source>Enable Smiley Search</source>
        <translation>I-enable ang paghahanap ng smiley</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>I-check lahat</translation>
    </message>
    <message>
        <source>Edit HTML Replacement File</source>
        <translation>I-edit ang Pamalit na HTML File</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Kulay ng likuran</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Kulay ng likuran</translation>
    </message>
    <message>
        <source>Get colour from screen</source>
        <translation>Kunin ang kulay sa screen</translation>
    </message>
    <message>
        <source>Colour dropper</source>
        <translation>Pangkuha ng kulay</translation>
    </message>
    <message>
        <source>Get Color from Screen</source>
        <translation>Kulay mula sa screen</translation>
    </message>
    <message>
        <source>Yahoo Messenger folder</source>
        <translation>Folder ng Yahoo Messenger</translation>
    </message>
    <message>
        <source>Yahoo Messenger Version:</source>
        <translation>Bersyon ng Messenger:</translation>
    </message>
    <message>
        <source>Apply Options</source>
        <translation>Ilapat ang mga opsyon</translation>
    </message>
</context>
<context>
    <name>CleanPage</name>
    <message>
        <source>Clean Options</source>
        <translation>Mga opsyon sa paglilinis</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Mga opsyon</translation>
    </message>
    <message>
        <source>Restore Yahoo Messenger Backup</source>
        <translation>Ibalik ang backup ng Yahoo Messenger</translation>
    </message>
    <message>
        <source>Remove HTML Replacement File</source>
        <translation>Alisin ang Pamalit na HTML File</translation>
    </message>
    <message>
        <source>Restore All Yahoo UI Changes</source>
        <translation>Ibalik lahat ng pagbabago sa Yahoo UI</translation>
    </message>
    <message>
        <source>Installation Status</source>
        <translation>Status ng installation</translation>
    </message>
    <message>
        <source>Apply Options</source>
        <translation>Ilapat ang mga opsyon</translation>
    </message>
</context>
<context>
    <name>DonatePage</name>
    <message>
        <source>If you like Quellix and would like to help support it&apos;s future development then click the Donate button below. Once the Donation page is loaded you will be able to specify the amount you would like to donate.</source>
        <translation>Kung gusto mo ang Quellix at nais mong tumulong sa pagpapaunlad nito, i-click ang button na &quot;Mag-donate&quot; sa ibaba. Pagbukas ng page ng donasyon, maaari mong ilagay ang halagang nais mong i-donate.</translation>
    </message>
    <message>
        <source>If you like Quellix and would like to help support it&apos;s future development then click the Donate button below. Once the Donation page is loaded you will be able to specify the amount you would like to donate.

</source>
        <translation>Kung gusto mo ang Quellix at nais mong tumulong sa pagpapaunlad nito, i-click ang button na &quot;Mag-donate&quot; sa ibaba. Pagbukas ng page ng donasyon, maaari mong ilagay ang halagang nais mong i-donate.

</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Mag-donate</translation>
    </message>
    <message>
        <source>Quellix web site</source>
        <translation>Web site ng Quellix</translation>
    </message>
    <message>
        <source>This copy of Quellix takes no donations: it was built without an address to send them to.</source>
        <translation>Hindi tumatanggap ng donasyon ang kopyang ito ng Quellix: binuo ito nang walang address na mapagpapadalhan ng mga ito.</translation>
    </message>
</context>
<context>
    <name>DownloadLine</name>
    <message>
        <source>Getting file information</source>
        <comment>getting-information</comment>
        <translation>Kinukuha ang impormasyon ng file</translation>
    </message>
    <message>
        <source>Downloading file</source>
        <comment>downloading</comment>
        <translation>Dina-download ang file</translation>
    </message>
    <message>
        <source>Downloading file using proxy server (%1:%2)</source>
        <comment>downloading-proxy</comment>
        <translation>Dina-download gamit ang proxy server (%1:%2)</translation>
    </message>
    <message>
        <source>Failed: %1 %2</source>
        <comment>failed</comment>
        <translation>Nabigo: %1 %2</translation>
    </message>
    <message>
        <source>Failed: The server gave no usable size for the file</source>
        <comment>no-usable-size</comment>
        <translation>Nabigo: Walang magagamit na laki ng file mula sa server</translation>
    </message>
    <message>
        <source>Failed: The server&apos;s file is not the signed installer (%1 bytes, signed %2)</source>
        <comment>not-signed-size</comment>
        <translation>Nabigo: Hindi ang naka-sign na installer ang file ng server (%1 bytes, naka-sign: %2)</translation>
    </message>
</context>
<context>
    <name>FolderEdit</name>
    <message>
        <source>Select the folder where Yahoo Messenger is located.</source>
        <translation>Piliin ang folder kung nasaan ang Yahoo Messenger.</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Mag-browse</translation>
    </message>
    <message>
        <source>Other folder…</source>
        <translation>Ibang folder…</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is outside every drive of the Wine prefix, so Yahoo Messenger cannot be there. Choose a folder on one of its drives, such as C:.</source>
        <translation>Ang folder na &quot;%1&quot; ay nasa labas ng lahat ng drive ng Wine prefix, kaya hindi maaaring naroon ang Yahoo Messenger. Pumili ng folder sa isa sa mga drive nito, gaya ng C:.</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>If you are not sure about something and need help you can click the Open Help Document button below. More then likely you might found what you are looking for there.</source>
        <translation>Kung hindi ka sigurado sa isang bagay at kailangan mo ng tulong, i-click ang button na &quot;Buksan ang dokumento ng tulong&quot; sa ibaba. Malamang na makikita mo roon ang hinahanap mo.</translation>
    </message>
    <message>
        <source>Open Help Document</source>
        <translation>Buksan ang dokumento ng tulong</translation>
    </message>
    <message>
        <source>If you want to manually check for an update then click the Check for Update button below.</source>
        <translation>Kung gusto mong maghanap ng update nang mano-mano, i-click ang button na &quot;Maghanap ng update&quot; sa ibaba.</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Maghanap ng update</translation>
    </message>
    <message>
        <source>Quellix web site</source>
        <translation>Web site ng Quellix</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help document</source>
        <translation>Dokumento ng tulong</translation>
    </message>
</context>
<context>
    <name>HtmlFileEditor</name>
    <message>
        <source> Edit HTML Replacement File</source>
        <translation> I-edit ang Pamalit na HTML File</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Kulay ng likuran</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Kulay ng likuran</translation>
    </message>
    <message>
        <source>Get colour from screen</source>
        <translation>Kunin ang kulay sa screen</translation>
    </message>
    <message>
        <source>Colour dropper</source>
        <translation>Pangkuha ng kulay</translation>
    </message>
    <message>
        <source>Get Color from Screen</source>
        <translation>Kulay mula sa screen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Silip</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>I-save ang pagbabago</translation>
    </message>
    <message>
        <source>The HTML Replacement File does not exist yet.</source>
        <translation>Wala pang Pamalit na HTML File.</translation>
    </message>
    <message>
        <source>Choose a background color first, then save.</source>
        <translation>Pumili muna ng kulay ng likuran, saka i-save.</translation>
    </message>
</context>
<context>
    <name>InstallationStatusWindow</name>
    <message>
        <source>Installation Status</source>
        <translation>Status ng installation</translation>
    </message>
    <message>
        <source>Installation status</source>
        <translation>Status ng installation</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>I-refresh</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyahin</translation>
    </message>
    <message>
        <source>Save Report…</source>
        <translation>I-save ang ulat…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Isara</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>I-save ang ulat</translation>
    </message>
    <message>
        <source>Quellix report.txt</source>
        <translation>Ulat ng Quellix.txt</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Mga text file (*.txt)</translation>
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
        <translation>Opsyon sa ad</translation>
    </message>
    <message>
        <source>UI Options</source>
        <translation>Opsyon sa UI</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Bersyon</translation>
    </message>
    <message>
        <source>About Adverts</source>
        <translation>Ukol sa ad</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Donasyon</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Ukol</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Tulong</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Linisin</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Naghahanap…</translation>
    </message>
    <message>
        <source>This copy of Quellix does not check for updates: the package manager that installed it brings its new versions (on Debian: &quot;sudo apt update&quot;, then &quot;sudo apt upgrade&quot;).</source>
        <translation>Hindi naghahanap ng update ang kopyang ito ng Quellix: ang package manager na nag-install nito ang nagdadala ng mga bagong bersyon nito (sa Debian: &quot;sudo apt update&quot;, saka &quot;sudo apt upgrade&quot;).</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>No Wine prefix was found: install Yahoo Messenger with Wine, or set WINEPREFIX.</source>
        <comment>no-wine-prefix</comment>
        <translation>Walang Wine prefix: i-install ang Yahoo Messenger sa Wine, o i-set ang WINEPREFIX.</translation>
    </message>
    <message>
        <source>Yahoo Messenger was not found in the folder above: choose its folder with &quot;...&quot;.</source>
        <comment>not-in-folder</comment>
        <translation>Wala ang Yahoo Messenger sa folder sa itaas: piliin ang folder nito gamit ang &quot;...&quot;.</translation>
    </message>
    <message>
        <source>Nothing is registered, and YahooMessenger.exe is of no release Quellix knows.</source>
        <comment>unknown-release</comment>
        <translation>Walang nakarehistro, at hindi kilala ng Quellix ang bersyon ng YahooMessenger.exe.</translation>
    </message>
    <message>
        <source>Not registered: Quellix goes by YahooMessenger.exe&apos;s own version, %1.</source>
        <comment>not-registered</comment>
        <translation>Hindi nakarehistro: sariling bersyon ng YahooMessenger.exe ang gamit, %1.</translation>
    </message>
    <message>
        <source>Yahoo Messenger was updated: apply the advert options again.</source>
        <comment>updated-since-apply</comment>
        <translation>Na-update ang Yahoo Messenger: ilapat muli ang mga opsyon sa ad.</translation>
    </message>
</context>
<context>
    <name>OptionLists</name>
    <message>
        <source>Disable Multiple Instances of Yahoo Messenger 11, 10, 9, or 8</source>
        <translation>I-disable ang maraming instance ng Yahoo Messenger 11, 10, 9, o 8</translation>
    </message>
    <message>
        <source>Enable Multiple Instances of Yahoo Messenger 11, 10, 9, or 8</source>
        <translation>I-enable ang maraming instance ng Yahoo Messenger 11, 10, 9, o 8</translation>
    </message>
    <message>
        <source>Disable Smiley Search</source>
        <translation>I-disable ang paghahanap ng smiley</translation>
    </message>
    <message>
        <source>Enable Smiley Search</source>
        <translation>I-enable ang paghahanap ng smiley</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>Yahoo Messenger is not located at the path specified. Enter the correct path to Yahoo Messenger and try again.</source>
        <comment>not-located</comment>
        <translation>Wala ang Yahoo Messenger sa tinukoy na path. Ilagay ang tamang path ng Yahoo Messenger at subukang muli.</translation>
    </message>
    <message>
        <source>Yahoo Messenger is not located at the path specified. Enter the correct path to Yahoo Messenger in the Advert Options tab and try again.</source>
        <comment>not-located-for-clean</comment>
        <translation>Wala ang Yahoo Messenger sa tinukoy na path. Ilagay ang tamang path ng Yahoo Messenger sa tab na &quot;Opsyon sa ad&quot; at subukang muli.</translation>
    </message>
    <message>
        <source>Yahoo Messenger is running. Close Yahoo Messenger and try again.</source>
        <comment>running</comment>
        <translation>Tumatakbo ang Yahoo Messenger. Isara ang Yahoo Messenger at subukang muli.</translation>
    </message>
    <message>
        <source>You must select at least one option first.</source>
        <comment>nothing-ticked</comment>
        <translation>Pumili muna ng kahit isang opsyon.</translation>
    </message>
    <message>
        <source>Another Quellix run is changing this installation. Nothing was changed.</source>
        <comment>another-run</comment>
        <translation>May ibang paglalapat ng Quellix na nagbabago sa installation na ito. Walang binago.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; lies in the Wine prefix %2, not in this one (%3): choose that installation, or work on that prefix. Nothing was changed.</source>
        <comment>foreign-folder</comment>
        <translation>Ang folder na &quot;%1&quot; ay nasa Wine prefix na %2, hindi sa prefix na ito (%3): piliin ang installation na iyon, o gamitin ang prefix na iyon. Walang binago.</translation>
    </message>
    <message>
        <source>The YahooMessenger.exe in &quot;%1&quot; is version %2, but version %3 is registered: the adverts of one release would be removed at the places of another. Install Yahoo Messenger again, or choose the folder of the registered version. Nothing was changed.</source>
        <comment>mismatch</comment>
        <translation>Bersyon %2 ang YahooMessenger.exe sa &quot;%1&quot;, pero bersyon %3 ang nakarehistro: aalisin ang mga ad ng isang bersyon sa mga puwesto ng ibang bersyon. I-install muli ang Yahoo Messenger, o piliin ang folder ng nakarehistrong bersyon. Walang binago.</translation>
    </message>
    <message>
        <source>%1 Nothing was changed.</source>
        <comment>not-writable</comment>
        <translation>%1 Walang binago.</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; belongs to another release of Yahoo Messenger (%2) than the one installed (%3): Yahoo Messenger was reinstalled or updated after the backup was made, so nothing was changed.</source>
        <comment>backup-of-other-release</comment>
        <translation>Ang backup na &quot;%1&quot; ay sa ibang bersyon ng Yahoo Messenger (%2), hindi sa naka-install (%3): in-install muli o na-update ang Yahoo Messenger matapos gawin ang backup, kaya walang binago.</translation>
    </message>
    <message>
        <source>The original of the skin file &quot;%1&quot; kept in &quot;%2&quot; is no longer the file this program kept, so nothing was changed.</source>
        <comment>kept-skin-changed</comment>
        <translation>Ang orihinal ng skin file na &quot;%1&quot; na nakatago sa &quot;%2&quot; ay hindi na ang file na itinago ng program na ito, kaya walang binago.</translation>
    </message>
    <message>
        <source>The original of the skin file &quot;%1&quot; was kept from another release of Yahoo Messenger, so nothing was changed.</source>
        <comment>skin-other-release</comment>
        <translation>Ang orihinal ng skin file na &quot;%1&quot; ay itinago mula sa ibang bersyon ng Yahoo Messenger, kaya walang binago.</translation>
    </message>
    <message>
        <source>The original of the skin file &quot;%1&quot; was kept from another release of Yahoo Messenger (version %2), so nothing was changed.</source>
        <comment>skin-other-version</comment>
        <translation>Ang orihinal ng skin file na &quot;%1&quot; ay itinago mula sa ibang bersyon ng Yahoo Messenger (bersyon %2), kaya walang binago.</translation>
    </message>
    <message>
        <source>The skin file &quot;%1&quot; could not be read, so nothing was changed.</source>
        <comment>skin-unreadable</comment>
        <translation>Hindi mabasa ang skin file na &quot;%1&quot;, kaya walang binago.</translation>
    </message>
    <message>
        <source>The skin file &quot;%1&quot; is not one this program recognises, so nothing was changed.</source>
        <comment>skin-unrecognised</comment>
        <translation>Hindi kilala ng program na ito ang skin file na &quot;%1&quot;, kaya walang binago.</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; carries this program&apos;s patches: it is not Yahoo Messenger&apos;s original, so restoring it brings back only some of the adverts. Restore it anyway?</source>
        <comment>backup-carries-patches</comment>
        <translation>May mga patch ng program na ito ang backup na &quot;%1&quot;: hindi ito ang orihinal ng Yahoo Messenger, kaya kapag ibinalik ito, ilan lang sa mga ad ang babalik. Ibalik pa rin ito?</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; is of the installed release of Yahoo Messenger, but the installed YahooMessenger.exe also differs from it in places this program never changes: another program changed it, or it is damaged. Restore the backup over it anyway?</source>
        <comment>backup-changed-elsewhere</comment>
        <translation>Ang backup na &quot;%1&quot; ay sa naka-install na bersyon ng Yahoo Messenger, pero iba rin dito ang naka-install na YahooMessenger.exe sa mga bahaging hindi kailanman binabago ng program na ito: binago ito ng ibang program, o sira ito. Ibalik pa rin ang backup kapalit nito?</translation>
    </message>
    <message>
        <source>the messenger&apos;s settings key &quot;%1&quot; does not exist yet; start Yahoo Messenger once.</source>
        <comment>no-settings-key</comment>
        <translation>wala pa ang settings key na &quot;%1&quot; ng messenger; buksan muna nang isang beses ang Yahoo Messenger.</translation>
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
        <translation>Web site ng Quellix</translation>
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
        <translation>Logo ng Quellix</translation>
    </message>
    <message>
        <source>Checking for updates ...</source>
        <translation>Naghahanap ng update ...</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Yahoo Messenger Backup: Successfully Created</source>
        <comment>backup-created</comment>
        <translation>Backup ng Yahoo Messenger: Matagumpay na nagawa</translation>
    </message>
    <message>
        <source>Yahoo Messenger Backup: Unable to Create Backup</source>
        <comment>backup-not-created</comment>
        <translation>Backup ng Yahoo Messenger: Hindi makagawa ng backup</translation>
    </message>
    <message>
        <source>Yahoo Messenger Backup: Original Backup Kept</source>
        <comment>backup-kept</comment>
        <translation>Backup ng Yahoo Messenger: Pinanatili ang orihinal na backup</translation>
    </message>
    <message>
        <source>Yahoo Messenger Backup: Not Created, Yahoo Messenger Already Carries Patches</source>
        <comment>backup-not-created-patched</comment>
        <translation>Backup ng Yahoo Messenger: Hindi nagawa, may mga patch na ang Yahoo Messenger</translation>
    </message>
    <message>
        <source>Yahoo Messenger Backup: Not Replaced, Yahoo Messenger Already Carries Patches</source>
        <comment>backup-not-replaced-patched</comment>
        <translation>Backup ng Yahoo Messenger: Hindi pinalitan, may mga patch na ang Yahoo Messenger</translation>
    </message>
    <message>
        <source>Yahoo Messenger Backup: Successfully Restored</source>
        <comment>backup-restored</comment>
        <translation>Backup ng Yahoo Messenger: Matagumpay na naibalik</translation>
    </message>
    <message>
        <source>Yahoo Messenger Backup: Unable to Restore</source>
        <comment>backup-not-restored</comment>
        <translation>Backup ng Yahoo Messenger: Hindi maibalik</translation>
    </message>
    <message>
        <source>Main Messenger Advert: Successfully Patched</source>
        <comment>main-advert-patched</comment>
        <translation>Pangunahing Ad ng Messenger: Matagumpay na na-patch</translation>
    </message>
    <message>
        <source>Main Messenger Advert: Already Patched</source>
        <comment>main-advert-already</comment>
        <translation>Pangunahing Ad ng Messenger: Na-patch na</translation>
    </message>
    <message>
        <source>Change Room Banner: Successfully Patched</source>
        <comment>change-room-patched</comment>
        <translation>Banner ng Change Room: Matagumpay na na-patch</translation>
    </message>
    <message>
        <source>Change Room Banner: Not Found or Already Patched</source>
        <comment>change-room-not-patched</comment>
        <translation>Banner ng Change Room: Hindi nakita o na-patch na</translation>
    </message>
    <message>
        <source>Chat Room Advert: Successfully Patched</source>
        <comment>chat-room-patched</comment>
        <translation>Ad ng Chat Room: Matagumpay na na-patch</translation>
    </message>
    <message>
        <source>Chat Room Advert: Not Found or Already Patched</source>
        <comment>chat-room-not-patched</comment>
        <translation>Ad ng Chat Room: Hindi nakita o na-patch na</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad: Successfully Patched</source>
        <comment>webcam-patched</comment>
        <translation>Ad ng Webcam Viewer: Matagumpay na na-patch</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad: Not Found or Already Patched</source>
        <comment>webcam-not-patched</comment>
        <translation>Ad ng Webcam Viewer: Hindi nakita o na-patch na</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad Medium: Successfully Patched</source>
        <comment>webcam-medium-patched</comment>
        <translation>Katamtamang Ad ng Webcam Viewer: Matagumpay na na-patch</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad Medium: Not Found or Already Patched</source>
        <comment>webcam-medium-not-patched</comment>
        <translation>Katamtamang Ad ng Webcam Viewer: Hindi nakita o na-patch na</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad Big: Successfully Patched</source>
        <comment>webcam-big-patched</comment>
        <translation>Malaking Ad ng Webcam Viewer: Matagumpay na na-patch</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad Big: Not Found or Already Patched</source>
        <comment>webcam-big-not-patched</comment>
        <translation>Malaking Ad ng Webcam Viewer: Hindi nakita o na-patch na</translation>
    </message>
    <message>
        <source>Webcam Upload Ad: Successfully Patched</source>
        <comment>webcam-upload-patched</comment>
        <translation>Ad ng Webcam Upload: Matagumpay na na-patch</translation>
    </message>
    <message>
        <source>Webcam Upload Ad: Not Found or Already Patched</source>
        <comment>webcam-upload-not-patched</comment>
        <translation>Ad ng Webcam Upload: Hindi nakita o na-patch na</translation>
    </message>
    <message>
        <source>Video Call Advert: Successfully Patched</source>
        <comment>video-call-patched</comment>
        <translation>Ad ng Video Call: Matagumpay na na-patch</translation>
    </message>
    <message>
        <source>Video Call Advert: Not Found or Already Patched</source>
        <comment>video-call-not-patched</comment>
        <translation>Ad ng Video Call: Hindi nakita o na-patch na</translation>
    </message>
    <message>
        <source>Urls: Successfully Patched</source>
        <comment>urls-patched</comment>
        <translation>Mga URL: Matagumpay na na-patch</translation>
    </message>
    <message>
        <source>Urls: Not Found or Already Patched</source>
        <comment>urls-not-patched</comment>
        <translation>Mga URL: Hindi nakita o na-patch na</translation>
    </message>
    <message>
        <source>IM Statusbar Advert: Successfully Removed</source>
        <comment>im-statusbar-removed</comment>
        <translation>Ad sa Status Bar ng IM: Matagumpay na naalis</translation>
    </message>
    <message>
        <source>HTML Replacement File: Already Exists</source>
        <comment>replacement-exists</comment>
        <translation>Pamalit na HTML File: Mayroon na</translation>
    </message>
    <message>
        <source>HTML Replacement File: Successfully Saved</source>
        <comment>replacement-saved</comment>
        <translation>Pamalit na HTML File: Matagumpay na na-save</translation>
    </message>
    <message>
        <source>HTML Replacement File: Successfully Removed</source>
        <comment>replacement-removed</comment>
        <translation>Pamalit na HTML File: Matagumpay na naalis</translation>
    </message>
    <message>
        <source>HTML Replacement File: Unable to Remove</source>
        <comment>replacement-not-removed</comment>
        <translation>Pamalit na HTML File: Hindi maalis</translation>
    </message>
    <message>
        <source>Save: Successfully saved changes to Yahoo Messenger</source>
        <comment>saved</comment>
        <translation>Pag-save: Matagumpay na na-save ang mga pagbabago sa Yahoo Messenger</translation>
    </message>
    <message>
        <source>Save: Cannot save, Yahoo Messenger is being used by another program</source>
        <comment>not-saved</comment>
        <translation>Pag-save: Hindi ma-save, ginagamit ng ibang program ang Yahoo Messenger</translation>
    </message>
    <message>
        <source>Multiple Instances: Successfully Disabled</source>
        <comment>multiple-instances-disabled</comment>
        <translation>Maraming instance: Matagumpay na na-disable</translation>
    </message>
    <message>
        <source>Multiple Instances: Successfully Enabled</source>
        <comment>multiple-instances-enabled</comment>
        <translation>Maraming instance: Matagumpay na na-enable</translation>
    </message>
    <message>
        <source>Auto Start: Successfully Disabled</source>
        <comment>auto-start-disabled</comment>
        <translation>Kusang pagsimula: Matagumpay na na-disable</translation>
    </message>
    <message>
        <source>Auto Start: Unable to Disable</source>
        <comment>auto-start-not-disabled</comment>
        <translation>Kusang pagsimula: Hindi ma-disable</translation>
    </message>
    <message>
        <source>Smiley Search: Successfully Disabled</source>
        <comment>smiley-search-disabled</comment>
        <translation>Paghahanap ng smiley: Matagumpay na na-disable</translation>
    </message>
    <message>
        <source>Smiley Search: Successfully Enabled</source>
        <comment>smiley-search-enabled</comment>
        <translation>Paghahanap ng smiley: Matagumpay na na-enable</translation>
    </message>
    <message>
        <source>Insider Button: Successfully Removed</source>
        <comment>insider-removed</comment>
        <translation>Insider button: Matagumpay na naalis</translation>
    </message>
    <message>
        <source>Email Button: Successfully Removed</source>
        <comment>email-removed</comment>
        <translation>Email button: Matagumpay na naalis</translation>
    </message>
    <message>
        <source>Mobile Button: Successfully Removed</source>
        <comment>mobile-removed</comment>
        <translation>Mobile button: Matagumpay na naalis</translation>
    </message>
    <message>
        <source>Voice Button: Successfully Removed</source>
        <comment>voice-removed</comment>
        <translation>Voice button: Matagumpay na naalis</translation>
    </message>
    <message>
        <source>Contact Card: Successfully Removed</source>
        <comment>contact-card-removed</comment>
        <translation>Contact card: Matagumpay na naalis</translation>
    </message>
    <message>
        <source>Plugins Toolbar: Successfully Removed</source>
        <comment>plugins-removed</comment>
        <translation>Toolbar ng plug-ins: Matagumpay na naalis</translation>
    </message>
    <message>
        <source>Contacts Tab: Successfully Removed</source>
        <comment>contacts-tab-removed</comment>
        <translation>Contacts tab: Matagumpay na naalis</translation>
    </message>
    <message>
        <source>YUpdates Tab: Successfully Removed</source>
        <comment>updates-tab-removed</comment>
        <translation>YUpdates tab: Matagumpay na naalis</translation>
    </message>
    <message>
        <source>System Notifications: Successfully Removed</source>
        <comment>notifications-removed</comment>
        <translation>Mga abiso ng system: Matagumpay na naalis</translation>
    </message>
    <message>
        <source>Yahoo UI Options: Nothing to Restore</source>
        <comment>ui-nothing-to-restore</comment>
        <translation>Mga opsyon sa Yahoo UI: Walang maibabalik</translation>
    </message>
    <message>
        <source>Yahoo UI Options: Successfully Restored</source>
        <comment>ui-restored</comment>
        <translation>Mga opsyon sa Yahoo UI: Matagumpay na naibalik</translation>
    </message>
    <message>
        <source>Interrupted Run: Journal Unreadable, Removed</source>
        <comment>interrupted-journal-removed</comment>
        <translation>Naputol na paglalapat: Hindi mabasa ang journal, inalis ito</translation>
    </message>
    <message>
        <source>Interrupted Run: Successfully Finished</source>
        <comment>interrupted-finished</comment>
        <translation>Naputol na paglalapat: Matagumpay na natapos</translation>
    </message>
    <message>
        <source>Interrupted Run: Not Finished for %1, Changed Since or No Longer Staged</source>
        <comment>interrupted-not-finished</comment>
        <translation>Naputol na paglalapat: Hindi natapos para sa %1, nabago mula noon o hindi na nakahanda</translation>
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
        <translation>Folder: %1</translation>
    </message>
    <message>
        <source>Found by: %1</source>
        <comment>found-by</comment>
        <translation>Nakita ng: %1</translation>
    </message>
    <message>
        <source>Wine prefix: %1</source>
        <comment>wine-prefix</comment>
        <translation>Wine prefix: %1</translation>
    </message>
    <message>
        <source>Wine prefix: %1 (%2)</source>
        <comment>wine-prefix-made-by</comment>
        <translation>Wine prefix: %1 (%2)</translation>
    </message>
    <message>
        <source>Folder on this machine: %1</source>
        <comment>folder-here</comment>
        <translation>Folder sa computer na ito: %1</translation>
    </message>
    <message>
        <source>(on this machine: %1)</source>
        <comment>on-this-machine</comment>
        <translation>(sa computer na ito: %1)</translation>
    </message>
    <message>
        <source>Yahoo Messenger</source>
        <comment>messenger</comment>
        <translation>Yahoo Messenger</translation>
    </message>
    <message>
        <source>Version: none registered</source>
        <comment>version-none</comment>
        <translation>Bersyon: walang nakarehistro</translation>
    </message>
    <message>
        <source>Version: %1 (supported; not registered: YahooMessenger.exe&apos;s own)</source>
        <comment>version-unregistered</comment>
        <translation>Bersyon: %1 (suportado; hindi nakarehistro: sarili ng YahooMessenger.exe)</translation>
    </message>
    <message>
        <source>Version: %1 (supported)</source>
        <comment>version-supported</comment>
        <translation>Bersyon: %1 (suportado)</translation>
    </message>
    <message>
        <source>Version: %1 (not supported)</source>
        <comment>version-not-supported</comment>
        <translation>Bersyon: %1 (hindi suportado)</translation>
    </message>
    <message>
        <source>Running: yes</source>
        <comment>running</comment>
        <translation>Tumatakbo: oo</translation>
    </message>
    <message>
        <source>Running: no</source>
        <comment>not-running</comment>
        <translation>Tumatakbo: hindi</translation>
    </message>
    <message>
        <source>YahooMessenger.exe: found</source>
        <comment>executable</comment>
        <translation>YahooMessenger.exe: nakita</translation>
    </message>
    <message>
        <source>YahooMessenger.exe: found (file version %1)</source>
        <comment>executable-version</comment>
        <translation>YahooMessenger.exe: nakita (bersyon ng file %1)</translation>
    </message>
    <message>
        <source>YahooMessenger.exe: not found</source>
        <comment>no-executable</comment>
        <translation>YahooMessenger.exe: hindi nakita</translation>
    </message>
    <message>
        <source>Mismatch: YahooMessenger.exe is version %1, but version %2 is registered; the advert options change nothing here until they agree</source>
        <comment>mismatch</comment>
        <translation>Hindi tugma: bersyon %1 ang YahooMessenger.exe, pero bersyon %2 ang nakarehistro; walang babaguhin dito ang mga opsyon sa ad hangga&apos;t hindi sila tugma</translation>
    </message>
    <message>
        <source>Adverts</source>
        <comment>adverts</comment>
        <translation>Mga ad</translation>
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
        <translation>Backup na YahooMessenger.bak: %1</translation>
    </message>
    <message>
        <source>Made at: %1</source>
        <comment>backup-made-at</comment>
        <translation>Gagawin sa: %1</translation>
    </message>
    <message>
        <source>At: %1</source>
        <comment>backup-at</comment>
        <translation>Nasa: %1</translation>
    </message>
    <message>
        <source>Left by an earlier version, not this installation&apos;s original: %1</source>
        <comment>earlier-backup</comment>
        <translation>Iniwan ng naunang bersyon, hindi orihinal ng installation na ito: %1</translation>
    </message>
    <message>
        <source>HTML replacement file: present, background %1</source>
        <comment>html-present</comment>
        <translation>Pamalit na HTML File: mayroon, kulay ng likuran %1</translation>
    </message>
    <message>
        <source>HTML replacement file: present, background unknown</source>
        <comment>html-present-unknown</comment>
        <translation>Pamalit na HTML File: mayroon, hindi alam ang kulay ng likuran</translation>
    </message>
    <message>
        <source>HTML replacement file: absent</source>
        <comment>html-absent</comment>
        <translation>Pamalit na HTML File: wala</translation>
    </message>
    <message>
        <source>Skins</source>
        <comment>skins</comment>
        <translation>Mga skin</translation>
    </message>
    <message>
        <source>%1; original kept</source>
        <comment>original-kept</comment>
        <translation>%1; nakatago ang orihinal</translation>
    </message>
    <message>
        <source>%1; original not kept</source>
        <comment>original-not-kept</comment>
        <translation>%1; hindi nakatago ang orihinal</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>settings</comment>
        <translation>Mga setting</translation>
    </message>
    <message>
        <source>Multiple instances: %1</source>
        <comment>multiple-instances</comment>
        <translation>Maraming instance: %1</translation>
    </message>
    <message>
        <source>Start with Windows: %1</source>
        <comment>start-with-windows</comment>
        <translation>Magsimula kasabay ng Windows: %1</translation>
    </message>
    <message>
        <source>Smiley search: %1</source>
        <comment>smiley-search</comment>
        <translation>Paghahanap ng smiley: %1</translation>
    </message>
    <message>
        <source>%1 (cannot be switched: %2)</source>
        <comment>unswitchable</comment>
        <translation>%1 (hindi mabago: %2)</translation>
    </message>
    <message>
        <source>Interrupted run, finished by the next run that changes anything:</source>
        <comment>interrupted</comment>
        <translation>Naputol na paglalapat, tatapusin ng susunod na paglalapat na may babaguhin:</translation>
    </message>
    <message>
        <source>on</source>
        <comment>on</comment>
        <translation>naka-on</translation>
    </message>
    <message>
        <source>off</source>
        <comment>off</comment>
        <translation>naka-off</translation>
    </message>
    <message>
        <source>removed</source>
        <comment>advert-removed</comment>
        <translation>naalis</translation>
    </message>
    <message>
        <source>present</source>
        <comment>advert-present</comment>
        <translation>mayroon</translation>
    </message>
    <message>
        <source>not found</source>
        <comment>advert-not-found</comment>
        <translation>hindi nakita</translation>
    </message>
    <message>
        <source>absent</source>
        <comment>backup-absent</comment>
        <translation>wala</translation>
    </message>
    <message>
        <source>the original of this release</source>
        <comment>backup-original</comment>
        <translation>ang orihinal ng bersyong ito</translation>
    </message>
    <message>
        <source>of another release: Yahoo Messenger was reinstalled or updated after the backup was made; apply the advert options again</source>
        <comment>backup-other-release</comment>
        <translation>sa ibang bersyon: in-install muli o na-update ang Yahoo Messenger matapos gawin ang backup; ilapat muli ang mga opsyon sa ad</translation>
    </message>
    <message>
        <source>of this release, but the executable also differs from it where this program never writes (changed by another program, or damaged)</source>
        <comment>backup-changed-elsewhere</comment>
        <translation>sa bersyong ito, pero iba rin dito ang YahooMessenger.exe sa mga bahaging hindi kailanman sinusulatan ng program na ito (binago ng ibang program, o sira)</translation>
    </message>
    <message>
        <source>carries patches: it is not an original</source>
        <comment>backup-carries-patches</comment>
        <translation>may mga patch: hindi ito orihinal</translation>
    </message>
    <message>
        <source>present, but YahooMessenger.exe was not found, so its release is unknown</source>
        <comment>backup-no-executable</comment>
        <translation>mayroon, pero hindi nakita ang YahooMessenger.exe, kaya hindi alam ang bersyon nito</translation>
    </message>
    <message>
        <source>as installed</source>
        <comment>skin-as-installed</comment>
        <translation>gaya noong in-install</translation>
    </message>
    <message>
        <source>changed by Quellix</source>
        <comment>skin-changed</comment>
        <translation>binago ng Quellix</translation>
    </message>
    <message>
        <source>not recognised</source>
        <comment>skin-not-recognised</comment>
        <translation>hindi kilala</translation>
    </message>
    <message>
        <source>missing</source>
        <comment>skin-missing</comment>
        <translation>nawawala</translation>
    </message>
    <message>
        <source>Main Messenger Advert</source>
        <comment>main</comment>
        <translation>Pangunahing Ad ng Messenger</translation>
    </message>
    <message>
        <source>Change Room Banner</source>
        <comment>change-room</comment>
        <translation>Banner ng Change Room</translation>
    </message>
    <message>
        <source>Chat Room Advert</source>
        <comment>chat-room</comment>
        <translation>Ad ng Chat Room</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad</source>
        <comment>webcam</comment>
        <translation>Ad ng Webcam Viewer</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad Medium</source>
        <comment>webcam-medium</comment>
        <translation>Katamtamang Ad ng Webcam Viewer</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad Big</source>
        <comment>webcam-big</comment>
        <translation>Malaking Ad ng Webcam Viewer</translation>
    </message>
    <message>
        <source>Webcam Upload Ad</source>
        <comment>webcam-upload</comment>
        <translation>Ad ng Webcam Upload</translation>
    </message>
    <message>
        <source>Video Call Advert</source>
        <comment>video-call</comment>
        <translation>Ad ng Video Call</translation>
    </message>
    <message>
        <source>Urls</source>
        <comment>urls</comment>
        <translation>Mga URL</translation>
    </message>
    <message>
        <source>IM window</source>
        <comment>im-window</comment>
        <translation>Window ng Private Message</translation>
    </message>
    <message>
        <source>Friend list</source>
        <comment>friend-list</comment>
        <translation>Buddy list</translation>
    </message>
    <message>
        <source>Contact card</source>
        <comment>contact-card</comment>
        <translation>Contact card</translation>
    </message>
    <message>
        <source>Insider Button</source>
        <comment>insider</comment>
        <translation>Insider button</translation>
    </message>
    <message>
        <source>Email Button</source>
        <comment>email</comment>
        <translation>Email button</translation>
    </message>
    <message>
        <source>Mobile Button</source>
        <comment>mobile</comment>
        <translation>Mobile button</translation>
    </message>
    <message>
        <source>Voice Button</source>
        <comment>voice</comment>
        <translation>Voice button</translation>
    </message>
    <message>
        <source>Contact Card</source>
        <comment>option-contact-card</comment>
        <translation>Contact card</translation>
    </message>
    <message>
        <source>Plugins Toolbar</source>
        <comment>plugins-toolbar</comment>
        <translation>Toolbar ng plug-ins</translation>
    </message>
    <message>
        <source>Contacts Tab</source>
        <comment>contacts-tab</comment>
        <translation>Contacts tab</translation>
    </message>
    <message>
        <source>YUpdates Tab</source>
        <comment>yupdates-tab</comment>
        <translation>YUpdates tab</translation>
    </message>
    <message>
        <source>System Notifications</source>
        <comment>system-notifications</comment>
        <translation>Mga abiso ng system</translation>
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
        <translation>Inilalapat ang mga napiling opsyon ...</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Status lines</source>
        <translation>Mga linya ng status</translation>
    </message>
    <message>
        <source>Load Yahoo Messenger after closing this window.</source>
        <translation>Buksan ang Yahoo Messenger pagkasara ng window.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Isara</translation>
    </message>
    <message>
        <source>Applying Options Complete</source>
        <translation>Tapos nang ilapat ang mga opsyon</translation>
    </message>
</context>
<context>
    <name>UiOptionsPage</name>
    <message>
        <source>Yahoo UI Options</source>
        <translation>Mga opsyon sa Yahoo UI</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Mga opsyon</translation>
    </message>
    <message>
        <source>Remove Insider Button</source>
        <translation>Alisin ang Insider button</translation>
    </message>
    <message>
        <source>Remove Email Button</source>
        <translation>Alisin ang Email button</translation>
    </message>
    <message>
        <source>Remove Mobile Button</source>
        <translation>Alisin ang Mobile button</translation>
    </message>
    <message>
        <source>Remove Voice Button</source>
        <translation>Alisin ang Voice button</translation>
    </message>
    <message>
        <source>Remove Contact Card</source>
        <translation>Alisin ang contact card</translation>
    </message>
    <message>
        <source>Remove Plugins Toolbar</source>
        <translation>Alisin ang toolbar ng plug-ins</translation>
    </message>
    <message>
        <source>Remove Contacts Tab</source>
        <translation>Alisin ang Contacts tab</translation>
    </message>
    <message>
        <source>Remove YUpdates Tab</source>
        <translation>Alisin ang YUpdates tab</translation>
    </message>
    <message>
        <source>Remove System Notifications</source>
        <translation>Alisin ang mga abiso ng system</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>I-check lahat</translation>
    </message>
    <message>
        <source>All of the Yahoo UI Options are for Yahoo Messenger 11 and 10 only.</source>
        <translation>Para lang sa Yahoo Messenger 11 at 10 ang mga opsyon sa Yahoo UI.</translation>
    </message>
    <message>
        <source>Yahoo Messenger folder</source>
        <translation>Folder ng Yahoo Messenger</translation>
    </message>
    <message>
        <source>Yahoo Messenger Version:</source>
        <translation>Bersyon ng Messenger:</translation>
    </message>
    <message>
        <source>Apply Options</source>
        <translation>Ilapat ang mga opsyon</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Failed: </source>
        <translation>Nabigo: </translation>
    </message>
    <message>
        <source>The check for updates could not be made.
</source>
        <translation>Hindi magawa ang paghahanap ng update.
</translation>
    </message>
    <message>
        <source>There are no new versions available.</source>
        <translation>Walang bagong bersyon na available.</translation>
    </message>
    <message>
        <source>There are no advertised versions available.
Do you want to open the update web page?</source>
        <translation>Walang inanunsyong bersyon na available.
Gusto mo bang buksan ang web page ng update?</translation>
    </message>
</context>
<context>
    <name>UpdateDownloadDialog</name>
    <message>
        <source>Download New Version</source>
        <translation>I-download ang bagong bersyon</translation>
    </message>
    <message>
        <source>File :</source>
        <translation>File :</translation>
    </message>
    <message>
        <source>Speed :</source>
        <translation>Bilis :</translation>
    </message>
    <message>
        <source>Status :</source>
        <translation>Status :</translation>
    </message>
    <message>
        <source>Downloading file</source>
        <translation>Dina-download ang file</translation>
    </message>
    <message>
        <source>Elapsed Time :</source>
        <translation>Lumipas na oras :</translation>
    </message>
    <message>
        <source>Remaining Time :</source>
        <translation>Natitirang oras :</translation>
    </message>
    <message>
        <source>Transfer :</source>
        <translation>Nailipat :</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselahin</translation>
    </message>
    <message>
        <source>Do you want to cancel the download?</source>
        <translation>Gusto mo bang kanselahin ang pag-download?</translation>
    </message>
    <message>
        <source>The update was not completed.</source>
        <translation>Hindi natapos ang update.</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <extracomment>%1 of %2 bytes transferred, %3 per cent</extracomment>
        <translation>%1 sa %2 (%3%)</translation>
    </message>
    <message>
        <source>%1/sec</source>
        <translation>%1/seg</translation>
    </message>
</context>
<context>
    <name>UpdateOfferDialog</name>
    <message>
        <source>New Version Available</source>
        <translation>May bagong bersyon</translation>
    </message>
    <message>
        <source>Readme</source>
        <translation>Basahin</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>I-download</translation>
    </message>
    <message>
        <source>Open Web Page</source>
        <translation>Buksan ang page</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Opens the web page: here Quellix is updated by its package or a new build, not by a Windows installer.</source>
        <translation>Binubuksan ang web page: dito, naa-update ang Quellix sa pamamagitan ng package nito o ng bagong build, hindi ng Windows installer.</translation>
    </message>
    <message>
        <source>The downloaded file is corrupted.</source>
        <translation>Sira ang na-download na file.</translation>
    </message>
    <message>
        <source>The application will close to start the update.</source>
        <translation>Magsasara ang program para masimulan ang update.</translation>
    </message>
</context>
<context>
    <name>VersionsPage</name>
    <message>
        <source>Supported Versions</source>
        <translation>Mga suportadong bersyon</translation>
    </message>
    <message>
        <source>Ym Versions</source>
        <translation>Mga bersyon ng Ym</translation>
    </message>
    <message>
        <source>Version Numbers</source>
        <translation>Mga numero ng bersyon</translation>
    </message>
    <message>
        <source>Offsets</source>
        <translation>Mga offset</translation>
    </message>
</context>
</TS>
