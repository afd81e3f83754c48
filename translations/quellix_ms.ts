<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms">
<context>
    <name>AboutAdvertsPage</name>
    <message>
        <source>About Adverts</source>
        <translation>Perihal iklan</translation>
    </message>
    <message>
        <source>Adverts</source>
        <translation>Iklan</translation>
    </message>
    <message>
        <source>Main Messenger Advert</source>
        <translation>Iklan utama Messenger</translation>
    </message>
    <message>
        <source>The Main Messenger Advert is the advert located in Yahoo Messenger&apos;s main window below the buddy list.</source>
        <translation>Iklan utama Messenger ialah iklan di tetingkap utama Yahoo Messenger, di bawah senarai rakan.</translation>
    </message>
    <message>
        <source>Change Room Banner</source>
        <translation>Sepanduk tukar bilik</translation>
    </message>
    <message>
        <source>The Change Room Banner is the advert that is located on the left hand side of Yahoo Messenger&apos;s Join Room window.</source>
        <translation>Sepanduk tukar bilik ialah iklan di sebelah kiri tetingkap Sertai Bilik Yahoo Messenger.</translation>
    </message>
    <message>
        <source>Chat Room Advert</source>
        <translation>Iklan bilik sembang</translation>
    </message>
    <message>
        <source>The Chat Room Advert is the advert located at the bottom of Yahoo Messenger&apos;s Chat Room window.</source>
        <translation>Iklan bilik sembang ialah iklan di bahagian bawah tetingkap bilik sembang Yahoo Messenger.</translation>
    </message>
    <message>
        <source>Webcam Adverts</source>
        <translation>Iklan webcam</translation>
    </message>
    <message>
        <source>The Webcam Adverts are the adverts that are located at the bottom of Yahoo Messenger&apos;s Webcam window(s).</source>
        <translation>Iklan webcam ialah iklan di bahagian bawah tetingkap webcam Yahoo Messenger.</translation>
    </message>
    <message>
        <source>Video Call Advert</source>
        <translation>Iklan panggilan video</translation>
    </message>
    <message>
        <source>The Video Call Advert is the advert located in middle of Yahoo Messenger&apos;s Private Message window(s) when you first make a Video Call.</source>
        <translation>Iklan panggilan video ialah iklan di tengah tetingkap mesej peribadi Yahoo Messenger semasa anda mula membuat panggilan video.</translation>
    </message>
    <message>
        <source>IM Statusbar Advert</source>
        <translation>Iklan bar status IM</translation>
    </message>
    <message>
        <source>The IM Statusbar Advert is the advert that is located in the statusbar of Yahoo Messenger&apos;s Private Message window(s). This advert appears randomly for a short period of time.</source>
        <translation>Iklan bar status IM ialah iklan di bar status tetingkap mesej peribadi Yahoo Messenger. Iklan ini muncul secara rawak untuk seketika.</translation>
    </message>
    <message>
        <source>Advert preview</source>
        <translation>Pratonton iklan</translation>
    </message>
</context>
<context>
    <name>AboutPage</name>
    <message>
        <source>Quellix is designed to remove and replace adverts found in Yahoo Messenger. Some adverts can be removed there are a few that cannot be. For the ones that cannot be removed a HTML Replacement File is created and saved. With the HTML Replacement File you can specify a background color. It can be a custom color or a color picked from your screen. This can help blend the adverts with the window they are in.</source>
        <translation>Quellix direka untuk membuang dan menggantikan iklan dalam Yahoo Messenger. Sesetengah iklan boleh dibuang, tetapi ada beberapa yang tidak boleh. Bagi iklan yang tidak boleh dibuang, Fail Gantian HTML dicipta dan disimpan. Dengan Fail Gantian HTML, anda boleh menetapkan warna latar. Warna itu boleh jadi warna tersuai atau warna yang diambil dari skrin anda. Ini boleh membantu iklan sebati dengan tetingkapnya.</translation>
    </message>
    <message>
        <source> &quot;AS IS&quot; </source>
        <translation> &quot;SEADANYA&quot; </translation>
    </message>
    <message>
        <source>Modifying Yahoo! Messenger is a violation of the Yahoo! TOS. By using Quellix you agree that the author nor the hosting site(s) are not responsible for your action in the use of this software.</source>
        <translation>Mengubah suai Yahoo! Messenger melanggar Terma Perkhidmatan Yahoo! Dengan menggunakan Quellix, anda bersetuju bahawa pengarang dan laman web pengehos tidak bertanggungjawab atas tindakan anda dengan perisian ini.</translation>
    </message>
    <message>
        <source>Quellix logo</source>
        <translation>Logo Quellix</translation>
    </message>
    <message>
        <source>Written by the Quellix developers</source>
        <translation>Ditulis oleh pembangun Quellix</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versi:</translation>
    </message>
    <message>
        <source>Quellix web site</source>
        <translation>Laman web Quellix</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versi: </translation>
    </message>
</context>
<context>
    <name>AdvertsPage</name>
    <message>
        <source>Advert Options</source>
        <translation>Opsyen iklan</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opsyen</translation>
    </message>
    <message>
        <source>Remove Main Messenger Advert</source>
        <translation>Buang iklan utama Messenger</translation>
    </message>
    <message>
        <source>Replace Change Room Banner</source>
        <translation>Ganti sepanduk tukar bilik</translation>
    </message>
    <message>
        <source>Remove Chat Room Advert</source>
        <translation>Buang iklan bilik sembang</translation>
    </message>
    <message>
        <source>Replace Webcam Adverts</source>
        <translation>Ganti iklan webcam</translation>
    </message>
    <message>
        <source>Replace Video Call Advert</source>
        <translation>Ganti iklan panggilan video</translation>
    </message>
    <message>
        <source>Remove IM Statusbar Advert</source>
        <translation>Buang iklan bar status IM</translation>
    </message>
    <message>
        <source>Other Options</source>
        <translation>Opsyen lain</translation>
    </message>
    <message>
        <source>Enable Multiple Instances of Yahoo Messenger 11, 10, 9, or 8</source>
        <translation>Hidupkan berbilang salinan Yahoo Messenger 11, 10, 9 atau 8</translation>
    </message>
    <message>
        <source>Disable &quot;Automatically start Yahoo Messenger&quot;</source>
        <translation>Matikan &quot;Mulakan Yahoo Messenger secara automatik&quot;</translation>
    </message>
    <message>
        <source>Enable Smiley Search</source>
        <translation>Hidupkan carian smiley</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>Tanda semua</translation>
    </message>
    <message>
        <source>Edit HTML Replacement File</source>
        <translation>Edit Fail Gantian HTML</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Warna latar</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Warna latar</translation>
    </message>
    <message>
        <source>Get colour from screen</source>
        <translation>Ambil warna dari skrin</translation>
    </message>
    <message>
        <source>Colour dropper</source>
        <translation>Penitis warna</translation>
    </message>
    <message>
        <source>Get Color from Screen</source>
        <translation>Ambil warna dari skrin</translation>
    </message>
    <message>
        <source>Yahoo Messenger folder</source>
        <translation>Folder Yahoo Messenger</translation>
    </message>
    <message>
        <source>Yahoo Messenger Version:</source>
        <translation>Versi Yahoo Messenger:</translation>
    </message>
    <message>
        <source>Apply Options</source>
        <translation>Guna opsyen</translation>
    </message>
</context>
<context>
    <name>CleanPage</name>
    <message>
        <source>Clean Options</source>
        <translation>Opsyen pembersihan</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opsyen</translation>
    </message>
    <message>
        <source>Restore Yahoo Messenger Backup</source>
        <translation>Pulihkan sandaran Yahoo Messenger</translation>
    </message>
    <message>
        <source>Remove HTML Replacement File</source>
        <translation>Buang Fail Gantian HTML</translation>
    </message>
    <message>
        <source>Restore All Yahoo UI Changes</source>
        <translation>Pulihkan semua perubahan UI Yahoo</translation>
    </message>
    <message>
        <source>Installation Status</source>
        <translation>Status pemasangan</translation>
    </message>
    <message>
        <source>Apply Options</source>
        <translation>Guna opsyen</translation>
    </message>
</context>
<context>
    <name>DonatePage</name>
    <message>
        <source>If you like Quellix and would like to help support it&apos;s future development then click the Donate button below. Once the Donation page is loaded you will be able to specify the amount you would like to donate.</source>
        <translation>Jika anda suka Quellix dan ingin membantu menyokong pembangunannya pada masa hadapan, klik butang &quot;Derma&quot; di bawah. Setelah halaman derma dimuatkan, anda boleh menetapkan jumlah yang ingin anda dermakan.</translation>
    </message>
    <message>
        <source>If you like Quellix and would like to help support it&apos;s future development then click the Donate button below. Once the Donation page is loaded you will be able to specify the amount you would like to donate.

</source>
        <translation>Jika anda suka Quellix dan ingin membantu menyokong pembangunannya pada masa hadapan, klik butang &quot;Derma&quot; di bawah. Setelah halaman derma dimuatkan, anda boleh menetapkan jumlah yang ingin anda dermakan.

</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Derma</translation>
    </message>
    <message>
        <source>Quellix web site</source>
        <translation>Laman web Quellix</translation>
    </message>
    <message>
        <source>This copy of Quellix takes no donations: it was built without an address to send them to.</source>
        <translation>Salinan Quellix ini tidak menerima derma: ia dibina tanpa alamat untuk menghantar derma.</translation>
    </message>
</context>
<context>
    <name>DownloadLine</name>
    <message>
        <source>Getting file information</source>
        <comment>getting-information</comment>
        <translation>Mendapatkan maklumat fail</translation>
    </message>
    <message>
        <source>Downloading file</source>
        <comment>downloading</comment>
        <translation>Memuat turun fail</translation>
    </message>
    <message>
        <source>Downloading file using proxy server (%1:%2)</source>
        <comment>downloading-proxy</comment>
        <translation>Memuat turun fail melalui pelayan proksi (%1:%2)</translation>
    </message>
    <message>
        <source>Failed: %1 %2</source>
        <comment>failed</comment>
        <translation>Gagal: %1 %2</translation>
    </message>
    <message>
        <source>Failed: The server gave no usable size for the file</source>
        <comment>no-usable-size</comment>
        <translation>Gagal: Pelayan tidak memberikan saiz fail yang boleh digunakan</translation>
    </message>
    <message>
        <source>Failed: The server&apos;s file is not the signed installer (%1 bytes, signed %2)</source>
        <comment>not-signed-size</comment>
        <translation>Gagal: Fail di pelayan bukan pemasang bertandatangan (%1 bait, saiz bertandatangan %2)</translation>
    </message>
</context>
<context>
    <name>FolderEdit</name>
    <message>
        <source>Select the folder where Yahoo Messenger is located.</source>
        <translation>Pilih folder tempat Yahoo Messenger berada.</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Semak imbas</translation>
    </message>
    <message>
        <source>Other folder…</source>
        <translation>Folder lain…</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is outside every drive of the Wine prefix, so Yahoo Messenger cannot be there. Choose a folder on one of its drives, such as C:.</source>
        <translation>Folder &quot;%1&quot; berada di luar semua pemacu prefiks Wine, jadi Yahoo Messenger tidak mungkin berada di situ. Pilih folder pada salah satu pemacunya, seperti C:.</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>If you are not sure about something and need help you can click the Open Help Document button below. More then likely you might found what you are looking for there.</source>
        <translation>Jika anda kurang pasti tentang sesuatu dan memerlukan bantuan, klik butang &quot;Buka dokumen bantuan&quot; di bawah. Kemungkinan besar anda akan menemui apa yang anda cari di situ.</translation>
    </message>
    <message>
        <source>Open Help Document</source>
        <translation>Buka dokumen bantuan</translation>
    </message>
    <message>
        <source>If you want to manually check for an update then click the Check for Update button below.</source>
        <translation>Jika anda mahu menyemak kemas kini sendiri, klik butang &quot;Semak kemas kini&quot; di bawah.</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Semak kemas kini</translation>
    </message>
    <message>
        <source>Quellix web site</source>
        <translation>Laman web Quellix</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help document</source>
        <translation>Dokumen bantuan</translation>
    </message>
</context>
<context>
    <name>HtmlFileEditor</name>
    <message>
        <source> Edit HTML Replacement File</source>
        <translation> Edit Fail Gantian HTML</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Warna latar</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Warna latar</translation>
    </message>
    <message>
        <source>Get colour from screen</source>
        <translation>Ambil warna dari skrin</translation>
    </message>
    <message>
        <source>Colour dropper</source>
        <translation>Penitis warna</translation>
    </message>
    <message>
        <source>Get Color from Screen</source>
        <translation>Ambil warna dari skrin</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pratonton</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Simpan perubahan</translation>
    </message>
    <message>
        <source>The HTML Replacement File does not exist yet.</source>
        <translation>Fail Gantian HTML belum wujud.</translation>
    </message>
    <message>
        <source>Choose a background color first, then save.</source>
        <translation>Pilih warna latar dahulu, kemudian simpan.</translation>
    </message>
</context>
<context>
    <name>InstallationStatusWindow</name>
    <message>
        <source>Installation Status</source>
        <translation>Status pemasangan</translation>
    </message>
    <message>
        <source>Installation status</source>
        <translation>Status pemasangan</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Muat semula</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>Save Report…</source>
        <translation>Simpan ke fail…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Simpan laporan</translation>
    </message>
    <message>
        <source>Quellix report.txt</source>
        <translation>Laporan Quellix.txt</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fail teks (*.txt)</translation>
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
        <translation>Opsyen iklan</translation>
    </message>
    <message>
        <source>UI Options</source>
        <translation>Opsyen UI</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versi</translation>
    </message>
    <message>
        <source>About Adverts</source>
        <translation>Perihal iklan</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Derma</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Perihal</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Bantuan</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Bersihkan</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Mencari…</translation>
    </message>
    <message>
        <source>This copy of Quellix does not check for updates: the package manager that installed it brings its new versions (on Debian: &quot;sudo apt update&quot;, then &quot;sudo apt upgrade&quot;).</source>
        <translation>Salinan Quellix ini tidak menyemak kemas kini: pengurus pakej yang memasangnya menyediakan versi baharunya (di Debian: &quot;sudo apt update&quot;, kemudian &quot;sudo apt upgrade&quot;).</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>No Wine prefix was found: install Yahoo Messenger with Wine, or set WINEPREFIX.</source>
        <comment>no-wine-prefix</comment>
        <translation>Tiada prefiks Wine: pasang Yahoo Messenger di Wine, atau tetapkan WINEPREFIX.</translation>
    </message>
    <message>
        <source>Yahoo Messenger was not found in the folder above: choose its folder with &quot;...&quot;.</source>
        <comment>not-in-folder</comment>
        <translation>Yahoo Messenger tidak ditemui dalam folder di atas: pilih foldernya dengan &quot;...&quot;.</translation>
    </message>
    <message>
        <source>Nothing is registered, and YahooMessenger.exe is of no release Quellix knows.</source>
        <comment>unknown-release</comment>
        <translation>Tiada yang berdaftar; Quellix tidak mengenali keluaran YahooMessenger.exe ini.</translation>
    </message>
    <message>
        <source>Not registered: Quellix goes by YahooMessenger.exe&apos;s own version, %1.</source>
        <comment>not-registered</comment>
        <translation>Tidak berdaftar: Quellix mengikut versi YahooMessenger.exe sendiri, %1.</translation>
    </message>
    <message>
        <source>Yahoo Messenger was updated: apply the advert options again.</source>
        <comment>updated-since-apply</comment>
        <translation>Yahoo Messenger telah dikemas kini: gunakan opsyen iklan sekali lagi.</translation>
    </message>
</context>
<context>
    <name>OptionLists</name>
    <message>
        <source>Disable Multiple Instances of Yahoo Messenger 11, 10, 9, or 8</source>
        <translation>Matikan berbilang salinan Yahoo Messenger 11, 10, 9 atau 8</translation>
    </message>
    <message>
        <source>Enable Multiple Instances of Yahoo Messenger 11, 10, 9, or 8</source>
        <translation>Hidupkan berbilang salinan Yahoo Messenger 11, 10, 9 atau 8</translation>
    </message>
    <message>
        <source>Disable Smiley Search</source>
        <translation>Matikan carian smiley</translation>
    </message>
    <message>
        <source>Enable Smiley Search</source>
        <translation>Hidupkan carian smiley</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>Yahoo Messenger is not located at the path specified. Enter the correct path to Yahoo Messenger and try again.</source>
        <comment>not-located</comment>
        <translation>Yahoo Messenger tiada di laluan yang ditetapkan. Masukkan laluan yang betul ke Yahoo Messenger dan cuba lagi.</translation>
    </message>
    <message>
        <source>Yahoo Messenger is not located at the path specified. Enter the correct path to Yahoo Messenger in the Advert Options tab and try again.</source>
        <comment>not-located-for-clean</comment>
        <translation>Yahoo Messenger tiada di laluan yang ditetapkan. Masukkan laluan yang betul ke Yahoo Messenger dalam tab Opsyen iklan dan cuba lagi.</translation>
    </message>
    <message>
        <source>Yahoo Messenger is running. Close Yahoo Messenger and try again.</source>
        <comment>running</comment>
        <translation>Yahoo Messenger sedang berjalan. Tutup Yahoo Messenger dan cuba lagi.</translation>
    </message>
    <message>
        <source>You must select at least one option first.</source>
        <comment>nothing-ticked</comment>
        <translation>Anda mesti memilih sekurang-kurangnya satu opsyen dahulu.</translation>
    </message>
    <message>
        <source>Another Quellix run is changing this installation. Nothing was changed.</source>
        <comment>another-run</comment>
        <translation>Satu lagi proses Quellix sedang mengubah pemasangan ini. Tiada apa-apa yang diubah.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; lies in the Wine prefix %2, not in this one (%3): choose that installation, or work on that prefix. Nothing was changed.</source>
        <comment>foreign-folder</comment>
        <translation>Folder &quot;%1&quot; terletak dalam prefiks Wine %2, bukan dalam prefiks ini (%3): pilih pemasangan itu, atau bekerja pada prefiks itu. Tiada apa-apa yang diubah.</translation>
    </message>
    <message>
        <source>The YahooMessenger.exe in &quot;%1&quot; is version %2, but version %3 is registered: the adverts of one release would be removed at the places of another. Install Yahoo Messenger again, or choose the folder of the registered version. Nothing was changed.</source>
        <comment>mismatch</comment>
        <translation>YahooMessenger.exe dalam &quot;%1&quot; ialah versi %2, tetapi versi %3 yang berdaftar: iklan bagi satu keluaran akan dibuang pada kedudukan keluaran yang lain. Pasang Yahoo Messenger semula, atau pilih folder versi yang berdaftar. Tiada apa-apa yang diubah.</translation>
    </message>
    <message>
        <source>%1 Nothing was changed.</source>
        <comment>not-writable</comment>
        <translation>%1 Tiada apa-apa yang diubah.</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; belongs to another release of Yahoo Messenger (%2) than the one installed (%3): Yahoo Messenger was reinstalled or updated after the backup was made, so nothing was changed.</source>
        <comment>backup-of-other-release</comment>
        <translation>Sandaran &quot;%1&quot; ialah daripada keluaran Yahoo Messenger yang lain (%2), bukan keluaran yang dipasang (%3): Yahoo Messenger telah dipasang semula atau dikemas kini selepas sandaran dibuat, jadi tiada apa-apa yang diubah.</translation>
    </message>
    <message>
        <source>The original of the skin file &quot;%1&quot; kept in &quot;%2&quot; is no longer the file this program kept, so nothing was changed.</source>
        <comment>kept-skin-changed</comment>
        <translation>Salinan asal fail kulit &quot;%1&quot; yang disimpan dalam &quot;%2&quot; bukan lagi fail yang disimpan oleh program ini, jadi tiada apa-apa yang diubah.</translation>
    </message>
    <message>
        <source>The original of the skin file &quot;%1&quot; was kept from another release of Yahoo Messenger, so nothing was changed.</source>
        <comment>skin-other-release</comment>
        <translation>Salinan asal fail kulit &quot;%1&quot; disimpan daripada keluaran Yahoo Messenger yang lain, jadi tiada apa-apa yang diubah.</translation>
    </message>
    <message>
        <source>The original of the skin file &quot;%1&quot; was kept from another release of Yahoo Messenger (version %2), so nothing was changed.</source>
        <comment>skin-other-version</comment>
        <translation>Salinan asal fail kulit &quot;%1&quot; disimpan daripada keluaran Yahoo Messenger yang lain (versi %2), jadi tiada apa-apa yang diubah.</translation>
    </message>
    <message>
        <source>The skin file &quot;%1&quot; could not be read, so nothing was changed.</source>
        <comment>skin-unreadable</comment>
        <translation>Fail kulit &quot;%1&quot; tidak dapat dibaca, jadi tiada apa-apa yang diubah.</translation>
    </message>
    <message>
        <source>The skin file &quot;%1&quot; is not one this program recognises, so nothing was changed.</source>
        <comment>skin-unrecognised</comment>
        <translation>Fail kulit &quot;%1&quot; tidak dikenali oleh program ini, jadi tiada apa-apa yang diubah.</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; carries this program&apos;s patches: it is not Yahoo Messenger&apos;s original, so restoring it brings back only some of the adverts. Restore it anyway?</source>
        <comment>backup-carries-patches</comment>
        <translation>Sandaran &quot;%1&quot; mempunyai tampalan program ini: ia bukan salinan asal Yahoo Messenger, jadi memulihkannya hanya mengembalikan sebahagian iklan. Tetap pulihkan sandaran ini?</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; is of the installed release of Yahoo Messenger, but the installed YahooMessenger.exe also differs from it in places this program never changes: another program changed it, or it is damaged. Restore the backup over it anyway?</source>
        <comment>backup-changed-elsewhere</comment>
        <translation>Sandaran &quot;%1&quot; ialah daripada keluaran Yahoo Messenger yang dipasang, tetapi YahooMessenger.exe yang dipasang juga berbeza daripadanya di tempat yang tidak pernah diubah oleh program ini: program lain telah mengubahnya, atau ia rosak. Tetap pulihkan sandaran ini dan gantikan fail itu?</translation>
    </message>
    <message>
        <source>the messenger&apos;s settings key &quot;%1&quot; does not exist yet; start Yahoo Messenger once.</source>
        <comment>no-settings-key</comment>
        <translation>kunci tetapan Yahoo Messenger &quot;%1&quot; belum wujud; jalankan Yahoo Messenger sekali dahulu.</translation>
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
        <translation>Laman web Quellix</translation>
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
        <translation>Logo Quellix</translation>
    </message>
    <message>
        <source>Checking for updates ...</source>
        <translation>Menyemak kemas kini ...</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Yahoo Messenger Backup: Successfully Created</source>
        <comment>backup-created</comment>
        <translation>Sandaran Yahoo Messenger: Berjaya dibuat</translation>
    </message>
    <message>
        <source>Yahoo Messenger Backup: Unable to Create Backup</source>
        <comment>backup-not-created</comment>
        <translation>Sandaran Yahoo Messenger: Tidak dapat membuat sandaran</translation>
    </message>
    <message>
        <source>Yahoo Messenger Backup: Original Backup Kept</source>
        <comment>backup-kept</comment>
        <translation>Sandaran Yahoo Messenger: Sandaran asal dikekalkan</translation>
    </message>
    <message>
        <source>Yahoo Messenger Backup: Not Created, Yahoo Messenger Already Carries Patches</source>
        <comment>backup-not-created-patched</comment>
        <translation>Sandaran Yahoo Messenger: Tidak dibuat, Yahoo Messenger sudah mempunyai tampalan</translation>
    </message>
    <message>
        <source>Yahoo Messenger Backup: Not Replaced, Yahoo Messenger Already Carries Patches</source>
        <comment>backup-not-replaced-patched</comment>
        <translation>Sandaran Yahoo Messenger: Tidak diganti, Yahoo Messenger sudah mempunyai tampalan</translation>
    </message>
    <message>
        <source>Yahoo Messenger Backup: Successfully Restored</source>
        <comment>backup-restored</comment>
        <translation>Sandaran Yahoo Messenger: Berjaya dipulihkan</translation>
    </message>
    <message>
        <source>Yahoo Messenger Backup: Unable to Restore</source>
        <comment>backup-not-restored</comment>
        <translation>Sandaran Yahoo Messenger: Tidak dapat dipulihkan</translation>
    </message>
    <message>
        <source>Main Messenger Advert: Successfully Patched</source>
        <comment>main-advert-patched</comment>
        <translation>Iklan utama Messenger: Berjaya ditampal</translation>
    </message>
    <message>
        <source>Main Messenger Advert: Already Patched</source>
        <comment>main-advert-already</comment>
        <translation>Iklan utama Messenger: Sudah ditampal</translation>
    </message>
    <message>
        <source>Change Room Banner: Successfully Patched</source>
        <comment>change-room-patched</comment>
        <translation>Sepanduk tukar bilik: Berjaya ditampal</translation>
    </message>
    <message>
        <source>Change Room Banner: Not Found or Already Patched</source>
        <comment>change-room-not-patched</comment>
        <translation>Sepanduk tukar bilik: Tidak ditemui atau sudah ditampal</translation>
    </message>
    <message>
        <source>Chat Room Advert: Successfully Patched</source>
        <comment>chat-room-patched</comment>
        <translation>Iklan bilik sembang: Berjaya ditampal</translation>
    </message>
    <message>
        <source>Chat Room Advert: Not Found or Already Patched</source>
        <comment>chat-room-not-patched</comment>
        <translation>Iklan bilik sembang: Tidak ditemui atau sudah ditampal</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad: Successfully Patched</source>
        <comment>webcam-patched</comment>
        <translation>Iklan pemapar webcam: Berjaya ditampal</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad: Not Found or Already Patched</source>
        <comment>webcam-not-patched</comment>
        <translation>Iklan pemapar webcam: Tidak ditemui atau sudah ditampal</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad Medium: Successfully Patched</source>
        <comment>webcam-medium-patched</comment>
        <translation>Iklan pemapar webcam sederhana: Berjaya ditampal</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad Medium: Not Found or Already Patched</source>
        <comment>webcam-medium-not-patched</comment>
        <translation>Iklan pemapar webcam sederhana: Tidak ditemui atau sudah ditampal</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad Big: Successfully Patched</source>
        <comment>webcam-big-patched</comment>
        <translation>Iklan pemapar webcam besar: Berjaya ditampal</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad Big: Not Found or Already Patched</source>
        <comment>webcam-big-not-patched</comment>
        <translation>Iklan pemapar webcam besar: Tidak ditemui atau sudah ditampal</translation>
    </message>
    <message>
        <source>Webcam Upload Ad: Successfully Patched</source>
        <comment>webcam-upload-patched</comment>
        <translation>Iklan muat naik webcam: Berjaya ditampal</translation>
    </message>
    <message>
        <source>Webcam Upload Ad: Not Found or Already Patched</source>
        <comment>webcam-upload-not-patched</comment>
        <translation>Iklan muat naik webcam: Tidak ditemui atau sudah ditampal</translation>
    </message>
    <message>
        <source>Video Call Advert: Successfully Patched</source>
        <comment>video-call-patched</comment>
        <translation>Iklan panggilan video: Berjaya ditampal</translation>
    </message>
    <message>
        <source>Video Call Advert: Not Found or Already Patched</source>
        <comment>video-call-not-patched</comment>
        <translation>Iklan panggilan video: Tidak ditemui atau sudah ditampal</translation>
    </message>
    <message>
        <source>Urls: Successfully Patched</source>
        <comment>urls-patched</comment>
        <translation>URL: Berjaya ditampal</translation>
    </message>
    <message>
        <source>Urls: Not Found or Already Patched</source>
        <comment>urls-not-patched</comment>
        <translation>URL: Tidak ditemui atau sudah ditampal</translation>
    </message>
    <message>
        <source>IM Statusbar Advert: Successfully Removed</source>
        <comment>im-statusbar-removed</comment>
        <translation>Iklan bar status IM: Berjaya dibuang</translation>
    </message>
    <message>
        <source>HTML Replacement File: Already Exists</source>
        <comment>replacement-exists</comment>
        <translation>Fail Gantian HTML: Sudah wujud</translation>
    </message>
    <message>
        <source>HTML Replacement File: Successfully Saved</source>
        <comment>replacement-saved</comment>
        <translation>Fail Gantian HTML: Berjaya disimpan</translation>
    </message>
    <message>
        <source>HTML Replacement File: Successfully Removed</source>
        <comment>replacement-removed</comment>
        <translation>Fail Gantian HTML: Berjaya dibuang</translation>
    </message>
    <message>
        <source>HTML Replacement File: Unable to Remove</source>
        <comment>replacement-not-removed</comment>
        <translation>Fail Gantian HTML: Tidak dapat dibuang</translation>
    </message>
    <message>
        <source>Save: Successfully saved changes to Yahoo Messenger</source>
        <comment>saved</comment>
        <translation>Simpan: Perubahan pada Yahoo Messenger berjaya disimpan</translation>
    </message>
    <message>
        <source>Save: Cannot save, Yahoo Messenger is being used by another program</source>
        <comment>not-saved</comment>
        <translation>Simpan: Tidak dapat disimpan, Yahoo Messenger sedang digunakan oleh program lain</translation>
    </message>
    <message>
        <source>Multiple Instances: Successfully Disabled</source>
        <comment>multiple-instances-disabled</comment>
        <translation>Berbilang salinan: Berjaya dimatikan</translation>
    </message>
    <message>
        <source>Multiple Instances: Successfully Enabled</source>
        <comment>multiple-instances-enabled</comment>
        <translation>Berbilang salinan: Berjaya dihidupkan</translation>
    </message>
    <message>
        <source>Auto Start: Successfully Disabled</source>
        <comment>auto-start-disabled</comment>
        <translation>Mula automatik: Berjaya dimatikan</translation>
    </message>
    <message>
        <source>Auto Start: Unable to Disable</source>
        <comment>auto-start-not-disabled</comment>
        <translation>Mula automatik: Tidak dapat dimatikan</translation>
    </message>
    <message>
        <source>Smiley Search: Successfully Disabled</source>
        <comment>smiley-search-disabled</comment>
        <translation>Carian smiley: Berjaya dimatikan</translation>
    </message>
    <message>
        <source>Smiley Search: Successfully Enabled</source>
        <comment>smiley-search-enabled</comment>
        <translation>Carian smiley: Berjaya dihidupkan</translation>
    </message>
    <message>
        <source>Insider Button: Successfully Removed</source>
        <comment>insider-removed</comment>
        <translation>Butang Insider: Berjaya dibuang</translation>
    </message>
    <message>
        <source>Email Button: Successfully Removed</source>
        <comment>email-removed</comment>
        <translation>Butang E-mel: Berjaya dibuang</translation>
    </message>
    <message>
        <source>Mobile Button: Successfully Removed</source>
        <comment>mobile-removed</comment>
        <translation>Butang Mudah Alih: Berjaya dibuang</translation>
    </message>
    <message>
        <source>Voice Button: Successfully Removed</source>
        <comment>voice-removed</comment>
        <translation>Butang Suara: Berjaya dibuang</translation>
    </message>
    <message>
        <source>Contact Card: Successfully Removed</source>
        <comment>contact-card-removed</comment>
        <translation>Kad kenalan: Berjaya dibuang</translation>
    </message>
    <message>
        <source>Plugins Toolbar: Successfully Removed</source>
        <comment>plugins-removed</comment>
        <translation>Bar alat plug-in: Berjaya dibuang</translation>
    </message>
    <message>
        <source>Contacts Tab: Successfully Removed</source>
        <comment>contacts-tab-removed</comment>
        <translation>Tab Kenalan: Berjaya dibuang</translation>
    </message>
    <message>
        <source>YUpdates Tab: Successfully Removed</source>
        <comment>updates-tab-removed</comment>
        <translation>Tab YUpdates: Berjaya dibuang</translation>
    </message>
    <message>
        <source>System Notifications: Successfully Removed</source>
        <comment>notifications-removed</comment>
        <translation>Pemberitahuan sistem: Berjaya dibuang</translation>
    </message>
    <message>
        <source>Yahoo UI Options: Nothing to Restore</source>
        <comment>ui-nothing-to-restore</comment>
        <translation>Opsyen UI Yahoo: Tiada apa-apa untuk dipulihkan</translation>
    </message>
    <message>
        <source>Yahoo UI Options: Successfully Restored</source>
        <comment>ui-restored</comment>
        <translation>Opsyen UI Yahoo: Berjaya dipulihkan</translation>
    </message>
    <message>
        <source>Interrupted Run: Journal Unreadable, Removed</source>
        <comment>interrupted-journal-removed</comment>
        <translation>Proses tergendala: Jurnal tidak dapat dibaca, dibuang</translation>
    </message>
    <message>
        <source>Interrupted Run: Successfully Finished</source>
        <comment>interrupted-finished</comment>
        <translation>Proses tergendala: Berjaya diselesaikan</translation>
    </message>
    <message>
        <source>Interrupted Run: Not Finished for %1, Changed Since or No Longer Staged</source>
        <comment>interrupted-not-finished</comment>
        <translation>Proses tergendala: Tidak diselesaikan bagi %1, berubah sejak itu atau tidak lagi disediakan</translation>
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
        <translation>Ditemui melalui: %1</translation>
    </message>
    <message>
        <source>Wine prefix: %1</source>
        <comment>wine-prefix</comment>
        <translation>Prefiks Wine: %1</translation>
    </message>
    <message>
        <source>Wine prefix: %1 (%2)</source>
        <comment>wine-prefix-made-by</comment>
        <translation>Prefiks Wine: %1 (%2)</translation>
    </message>
    <message>
        <source>Folder on this machine: %1</source>
        <comment>folder-here</comment>
        <translation>Folder pada mesin ini: %1</translation>
    </message>
    <message>
        <source>(on this machine: %1)</source>
        <comment>on-this-machine</comment>
        <translation>(pada mesin ini: %1)</translation>
    </message>
    <message>
        <source>Yahoo Messenger</source>
        <comment>messenger</comment>
        <translation>Yahoo Messenger</translation>
    </message>
    <message>
        <source>Version: none registered</source>
        <comment>version-none</comment>
        <translation>Versi: tiada yang berdaftar</translation>
    </message>
    <message>
        <source>Version: %1 (supported; not registered: YahooMessenger.exe&apos;s own)</source>
        <comment>version-unregistered</comment>
        <translation>Versi: %1 (disokong; tidak berdaftar: versi YahooMessenger.exe sendiri)</translation>
    </message>
    <message>
        <source>Version: %1 (supported)</source>
        <comment>version-supported</comment>
        <translation>Versi: %1 (disokong)</translation>
    </message>
    <message>
        <source>Version: %1 (not supported)</source>
        <comment>version-not-supported</comment>
        <translation>Versi: %1 (tidak disokong)</translation>
    </message>
    <message>
        <source>Running: yes</source>
        <comment>running</comment>
        <translation>Sedang berjalan: ya</translation>
    </message>
    <message>
        <source>Running: no</source>
        <comment>not-running</comment>
        <translation>Sedang berjalan: tidak</translation>
    </message>
    <message>
        <source>YahooMessenger.exe: found</source>
        <comment>executable</comment>
        <translation>YahooMessenger.exe: ditemui</translation>
    </message>
    <message>
        <source>YahooMessenger.exe: found (file version %1)</source>
        <comment>executable-version</comment>
        <translation>YahooMessenger.exe: ditemui (versi fail %1)</translation>
    </message>
    <message>
        <source>YahooMessenger.exe: not found</source>
        <comment>no-executable</comment>
        <translation>YahooMessenger.exe: tidak ditemui</translation>
    </message>
    <message>
        <source>Mismatch: YahooMessenger.exe is version %1, but version %2 is registered; the advert options change nothing here until they agree</source>
        <comment>mismatch</comment>
        <translation>Tidak sepadan: YahooMessenger.exe ialah versi %1, tetapi versi %2 yang berdaftar; opsyen iklan tidak mengubah apa-apa di sini sehingga kedua-duanya sepadan</translation>
    </message>
    <message>
        <source>Adverts</source>
        <comment>adverts</comment>
        <translation>Iklan</translation>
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
        <translation>Sandaran YahooMessenger.bak: %1</translation>
    </message>
    <message>
        <source>Made at: %1</source>
        <comment>backup-made-at</comment>
        <translation>Dibuat di: %1</translation>
    </message>
    <message>
        <source>At: %1</source>
        <comment>backup-at</comment>
        <translation>Lokasi: %1</translation>
    </message>
    <message>
        <source>Left by an earlier version, not this installation&apos;s original: %1</source>
        <comment>earlier-backup</comment>
        <translation>Ditinggalkan oleh versi terdahulu, bukan salinan asal pemasangan ini: %1</translation>
    </message>
    <message>
        <source>HTML replacement file: present, background %1</source>
        <comment>html-present</comment>
        <translation>Fail Gantian HTML: ada, warna latar %1</translation>
    </message>
    <message>
        <source>HTML replacement file: present, background unknown</source>
        <comment>html-present-unknown</comment>
        <translation>Fail Gantian HTML: ada, warna latar tidak diketahui</translation>
    </message>
    <message>
        <source>HTML replacement file: absent</source>
        <comment>html-absent</comment>
        <translation>Fail Gantian HTML: tiada</translation>
    </message>
    <message>
        <source>Skins</source>
        <comment>skins</comment>
        <translation>Kulit</translation>
    </message>
    <message>
        <source>%1; original kept</source>
        <comment>original-kept</comment>
        <translation>%1; salinan asal disimpan</translation>
    </message>
    <message>
        <source>%1; original not kept</source>
        <comment>original-not-kept</comment>
        <translation>%1; salinan asal tidak disimpan</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>settings</comment>
        <translation>Tetapan</translation>
    </message>
    <message>
        <source>Multiple instances: %1</source>
        <comment>multiple-instances</comment>
        <translation>Berbilang salinan: %1</translation>
    </message>
    <message>
        <source>Start with Windows: %1</source>
        <comment>start-with-windows</comment>
        <translation>Mula bersama Windows: %1</translation>
    </message>
    <message>
        <source>Smiley search: %1</source>
        <comment>smiley-search</comment>
        <translation>Carian smiley: %1</translation>
    </message>
    <message>
        <source>%1 (cannot be switched: %2)</source>
        <comment>unswitchable</comment>
        <translation>%1 (tidak dapat ditukar: %2)</translation>
    </message>
    <message>
        <source>Interrupted run, finished by the next run that changes anything:</source>
        <comment>interrupted</comment>
        <translation>Proses tergendala, akan diselesaikan oleh proses seterusnya yang mengubah apa-apa:</translation>
    </message>
    <message>
        <source>on</source>
        <comment>on</comment>
        <translation>hidup</translation>
    </message>
    <message>
        <source>off</source>
        <comment>off</comment>
        <translation>mati</translation>
    </message>
    <message>
        <source>removed</source>
        <comment>advert-removed</comment>
        <translation>dibuang</translation>
    </message>
    <message>
        <source>present</source>
        <comment>advert-present</comment>
        <translation>ada</translation>
    </message>
    <message>
        <source>not found</source>
        <comment>advert-not-found</comment>
        <translation>tidak ditemui</translation>
    </message>
    <message>
        <source>absent</source>
        <comment>backup-absent</comment>
        <translation>tiada</translation>
    </message>
    <message>
        <source>the original of this release</source>
        <comment>backup-original</comment>
        <translation>salinan asal keluaran ini</translation>
    </message>
    <message>
        <source>of another release: Yahoo Messenger was reinstalled or updated after the backup was made; apply the advert options again</source>
        <comment>backup-other-release</comment>
        <translation>daripada keluaran lain: Yahoo Messenger telah dipasang semula atau dikemas kini selepas sandaran dibuat; gunakan opsyen iklan sekali lagi</translation>
    </message>
    <message>
        <source>of this release, but the executable also differs from it where this program never writes (changed by another program, or damaged)</source>
        <comment>backup-changed-elsewhere</comment>
        <translation>daripada keluaran ini, tetapi fail boleh laku juga berbeza daripadanya di tempat yang tidak pernah ditulis oleh program ini (diubah oleh program lain, atau rosak)</translation>
    </message>
    <message>
        <source>carries patches: it is not an original</source>
        <comment>backup-carries-patches</comment>
        <translation>mempunyai tampalan: ia bukan salinan asal</translation>
    </message>
    <message>
        <source>present, but YahooMessenger.exe was not found, so its release is unknown</source>
        <comment>backup-no-executable</comment>
        <translation>ada, tetapi YahooMessenger.exe tidak ditemui, jadi keluarannya tidak diketahui</translation>
    </message>
    <message>
        <source>as installed</source>
        <comment>skin-as-installed</comment>
        <translation>seperti semasa dipasang</translation>
    </message>
    <message>
        <source>changed by Quellix</source>
        <comment>skin-changed</comment>
        <translation>diubah oleh Quellix</translation>
    </message>
    <message>
        <source>not recognised</source>
        <comment>skin-not-recognised</comment>
        <translation>tidak dikenali</translation>
    </message>
    <message>
        <source>missing</source>
        <comment>skin-missing</comment>
        <translation>hilang</translation>
    </message>
    <message>
        <source>Main Messenger Advert</source>
        <comment>main</comment>
        <translation>Iklan utama Messenger</translation>
    </message>
    <message>
        <source>Change Room Banner</source>
        <comment>change-room</comment>
        <translation>Sepanduk tukar bilik</translation>
    </message>
    <message>
        <source>Chat Room Advert</source>
        <comment>chat-room</comment>
        <translation>Iklan bilik sembang</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad</source>
        <comment>webcam</comment>
        <translation>Iklan pemapar webcam</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad Medium</source>
        <comment>webcam-medium</comment>
        <translation>Iklan pemapar webcam sederhana</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad Big</source>
        <comment>webcam-big</comment>
        <translation>Iklan pemapar webcam besar</translation>
    </message>
    <message>
        <source>Webcam Upload Ad</source>
        <comment>webcam-upload</comment>
        <translation>Iklan muat naik webcam</translation>
    </message>
    <message>
        <source>Video Call Advert</source>
        <comment>video-call</comment>
        <translation>Iklan panggilan video</translation>
    </message>
    <message>
        <source>Urls</source>
        <comment>urls</comment>
        <translation>URL</translation>
    </message>
    <message>
        <source>IM window</source>
        <comment>im-window</comment>
        <translation>Tetingkap mesej peribadi</translation>
    </message>
    <message>
        <source>Friend list</source>
        <comment>friend-list</comment>
        <translation>Senarai rakan</translation>
    </message>
    <message>
        <source>Contact card</source>
        <comment>contact-card</comment>
        <translation>Kad kenalan</translation>
    </message>
    <message>
        <source>Insider Button</source>
        <comment>insider</comment>
        <translation>Butang Insider</translation>
    </message>
    <message>
        <source>Email Button</source>
        <comment>email</comment>
        <translation>Butang E-mel</translation>
    </message>
    <message>
        <source>Mobile Button</source>
        <comment>mobile</comment>
        <translation>Butang Mudah Alih</translation>
    </message>
    <message>
        <source>Voice Button</source>
        <comment>voice</comment>
        <translation>Butang Suara</translation>
    </message>
    <message>
        <source>Contact Card</source>
        <comment>option-contact-card</comment>
        <translation>Kad kenalan</translation>
    </message>
    <message>
        <source>Plugins Toolbar</source>
        <comment>plugins-toolbar</comment>
        <translation>Bar alat plug-in</translation>
    </message>
    <message>
        <source>Contacts Tab</source>
        <comment>contacts-tab</comment>
        <translation>Tab Kenalan</translation>
    </message>
    <message>
        <source>YUpdates Tab</source>
        <comment>yupdates-tab</comment>
        <translation>Tab YUpdates</translation>
    </message>
    <message>
        <source>System Notifications</source>
        <comment>system-notifications</comment>
        <translation>Pemberitahuan sistem</translation>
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
        <translation>Menggunakan opsyen yang dipilih ...</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Kemajuan</translation>
    </message>
    <message>
        <source>Status lines</source>
        <translation>Baris status</translation>
    </message>
    <message>
        <source>Load Yahoo Messenger after closing this window.</source>
        <translation>Buka Yahoo Messenger selepas tetingkap ini ditutup.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Applying Options Complete</source>
        <translation>Opsyen selesai digunakan</translation>
    </message>
</context>
<context>
    <name>UiOptionsPage</name>
    <message>
        <source>Yahoo UI Options</source>
        <translation>Opsyen UI Yahoo</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opsyen</translation>
    </message>
    <message>
        <source>Remove Insider Button</source>
        <translation>Buang butang Insider</translation>
    </message>
    <message>
        <source>Remove Email Button</source>
        <translation>Buang butang E-mel</translation>
    </message>
    <message>
        <source>Remove Mobile Button</source>
        <translation>Buang butang Mudah Alih</translation>
    </message>
    <message>
        <source>Remove Voice Button</source>
        <translation>Buang butang Suara</translation>
    </message>
    <message>
        <source>Remove Contact Card</source>
        <translation>Buang kad kenalan</translation>
    </message>
    <message>
        <source>Remove Plugins Toolbar</source>
        <translation>Buang bar alat plug-in</translation>
    </message>
    <message>
        <source>Remove Contacts Tab</source>
        <translation>Buang tab Kenalan</translation>
    </message>
    <message>
        <source>Remove YUpdates Tab</source>
        <translation>Buang tab YUpdates</translation>
    </message>
    <message>
        <source>Remove System Notifications</source>
        <translation>Buang pemberitahuan sistem</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>Tanda semua</translation>
    </message>
    <message>
        <source>All of the Yahoo UI Options are for Yahoo Messenger 11 and 10 only.</source>
        <translation>Semua opsyen UI Yahoo hanya untuk Yahoo Messenger 11 dan 10.</translation>
    </message>
    <message>
        <source>Yahoo Messenger folder</source>
        <translation>Folder Yahoo Messenger</translation>
    </message>
    <message>
        <source>Yahoo Messenger Version:</source>
        <translation>Versi Yahoo Messenger:</translation>
    </message>
    <message>
        <source>Apply Options</source>
        <translation>Guna opsyen</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Failed: </source>
        <translation>Gagal: </translation>
    </message>
    <message>
        <source>The check for updates could not be made.
</source>
        <translation>Semakan kemas kini tidak dapat dibuat.
</translation>
    </message>
    <message>
        <source>There are no new versions available.</source>
        <translation>Tiada versi baharu tersedia.</translation>
    </message>
    <message>
        <source>There are no advertised versions available.
Do you want to open the update web page?</source>
        <translation>Tiada versi yang diumumkan tersedia.
Adakah anda mahu membuka halaman web kemas kini?</translation>
    </message>
</context>
<context>
    <name>UpdateDownloadDialog</name>
    <message>
        <source>Download New Version</source>
        <translation>Muat turun versi baharu</translation>
    </message>
    <message>
        <source>File :</source>
        <translation>Fail :</translation>
    </message>
    <message>
        <source>Speed :</source>
        <translation>Kelajuan :</translation>
    </message>
    <message>
        <source>Status :</source>
        <translation>Status :</translation>
    </message>
    <message>
        <source>Downloading file</source>
        <translation>Memuat turun fail</translation>
    </message>
    <message>
        <source>Elapsed Time :</source>
        <translation>Masa berlalu :</translation>
    </message>
    <message>
        <source>Remaining Time :</source>
        <translation>Baki masa :</translation>
    </message>
    <message>
        <source>Transfer :</source>
        <translation>Pindahan :</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Do you want to cancel the download?</source>
        <translation>Adakah anda mahu membatalkan muat turun?</translation>
    </message>
    <message>
        <source>The update was not completed.</source>
        <translation>Kemas kini tidak selesai.</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <extracomment>%1 of %2 bytes transferred, %3 per cent</extracomment>
        <translation>%1 daripada %2 (%3%)</translation>
    </message>
    <message>
        <source>%1/sec</source>
        <translation>%1/saat</translation>
    </message>
</context>
<context>
    <name>UpdateOfferDialog</name>
    <message>
        <source>New Version Available</source>
        <translation>Versi baharu tersedia</translation>
    </message>
    <message>
        <source>Readme</source>
        <translation>Baca saya</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Muat turun</translation>
    </message>
    <message>
        <source>Open Web Page</source>
        <translation>Buka halaman web</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Opens the web page: here Quellix is updated by its package or a new build, not by a Windows installer.</source>
        <translation>Membuka halaman web: di sini Quellix dikemas kini melalui pakejnya atau binaan baharu, bukan melalui pemasang Windows.</translation>
    </message>
    <message>
        <source>The downloaded file is corrupted.</source>
        <translation>Fail yang dimuat turun telah rosak.</translation>
    </message>
    <message>
        <source>The application will close to start the update.</source>
        <translation>Aplikasi akan ditutup untuk memulakan kemas kini.</translation>
    </message>
</context>
<context>
    <name>VersionsPage</name>
    <message>
        <source>Supported Versions</source>
        <translation>Versi yang disokong</translation>
    </message>
    <message>
        <source>Ym Versions</source>
        <translation>Versi YM</translation>
    </message>
    <message>
        <source>Version Numbers</source>
        <translation>Nombor versi</translation>
    </message>
    <message>
        <source>Offsets</source>
        <translation>Ofset</translation>
    </message>
</context>
</TS>
