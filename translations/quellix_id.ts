<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>AboutAdvertsPage</name>
    <message>
        <source>About Adverts</source>
        <translation>Tentang iklan</translation>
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
        <translation>Iklan utama Messenger adalah iklan yang terletak di jendela utama Yahoo Messenger, di bawah daftar teman.</translation>
    </message>
    <message>
        <source>Change Room Banner</source>
        <translation>Banner pindah ruang</translation>
    </message>
    <message>
        <source>The Change Room Banner is the advert that is located on the left hand side of Yahoo Messenger&apos;s Join Room window.</source>
        <translation>Banner pindah ruang adalah iklan yang terletak di sisi kiri jendela Masuk Ruang Yahoo Messenger.</translation>
    </message>
    <message>
        <source>Chat Room Advert</source>
        <translation>Iklan ruang obrolan</translation>
    </message>
    <message>
        <source>The Chat Room Advert is the advert located at the bottom of Yahoo Messenger&apos;s Chat Room window.</source>
        <translation>Iklan ruang obrolan adalah iklan yang terletak di bagian bawah jendela ruang obrolan Yahoo Messenger.</translation>
    </message>
    <message>
        <source>Webcam Adverts</source>
        <translation>Iklan webcam</translation>
    </message>
    <message>
        <source>The Webcam Adverts are the adverts that are located at the bottom of Yahoo Messenger&apos;s Webcam window(s).</source>
        <translation>Iklan webcam adalah iklan yang terletak di bagian bawah jendela webcam Yahoo Messenger.</translation>
    </message>
    <message>
        <source>Video Call Advert</source>
        <translation>Iklan panggilan video</translation>
    </message>
    <message>
        <source>The Video Call Advert is the advert located in middle of Yahoo Messenger&apos;s Private Message window(s) when you first make a Video Call.</source>
        <translation>Iklan panggilan video adalah iklan yang terletak di tengah jendela pesan pribadi Yahoo Messenger saat Anda pertama kali melakukan panggilan video.</translation>
    </message>
    <message>
        <source>IM Statusbar Advert</source>
        <translation>Iklan bilah status IM</translation>
    </message>
    <message>
        <source>The IM Statusbar Advert is the advert that is located in the statusbar of Yahoo Messenger&apos;s Private Message window(s). This advert appears randomly for a short period of time.</source>
        <translation>Iklan bilah status IM adalah iklan yang terletak di bilah status jendela pesan pribadi Yahoo Messenger. Iklan ini muncul secara acak untuk waktu yang singkat.</translation>
    </message>
    <message>
        <source>Advert preview</source>
        <translation>Pratinjau iklan</translation>
    </message>
</context>
<context>
    <name>AboutPage</name>
    <message>
        <source>Quellix is designed to remove and replace adverts found in Yahoo Messenger. Some adverts can be removed there are a few that cannot be. For the ones that cannot be removed a HTML Replacement File is created and saved. With the HTML Replacement File you can specify a background color. It can be a custom color or a color picked from your screen. This can help blend the adverts with the window they are in.</source>
        <translation>Quellix dibuat untuk menghapus dan mengganti iklan di Yahoo Messenger. Sebagian iklan dapat dihapus, tetapi ada beberapa yang tidak dapat dihapus. Untuk iklan yang tidak dapat dihapus, file HTML pengganti dibuat dan disimpan. Dengan file HTML pengganti, Anda dapat menentukan warna latar. Warna ini dapat berupa warna kustom atau warna yang diambil dari layar Anda. Hal ini dapat membantu iklan menyatu dengan jendela tempatnya berada.</translation>
    </message>
    <message>
        <source> &quot;AS IS&quot; </source>
        <translation> &quot;APA ADANYA&quot; </translation>
    </message>
    <message>
        <source>Modifying Yahoo! Messenger is a violation of the Yahoo! TOS. By using Quellix you agree that the author nor the hosting site(s) are not responsible for your action in the use of this software.</source>
        <translation>Mengubah Yahoo! Messenger melanggar Ketentuan Layanan Yahoo!. Dengan memakai Quellix, Anda setuju bahwa penulis dan situs penyedia tidak bertanggung jawab atas tindakan Anda saat memakainya.</translation>
    </message>
    <message>
        <source>Quellix logo</source>
        <translation>Logo Quellix</translation>
    </message>
    <message>
        <source>Written by the Quellix developers</source>
        <translation>Ditulis oleh pengembang Quellix</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versi:</translation>
    </message>
    <message>
        <source>Quellix web site</source>
        <translation>Situs web Quellix</translation>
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
        <translation>Opsi iklan</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opsi</translation>
    </message>
    <message>
        <source>Remove Main Messenger Advert</source>
        <translation>Hapus iklan utama Messenger</translation>
    </message>
    <message>
        <source>Replace Change Room Banner</source>
        <translation>Ganti banner pindah ruang</translation>
    </message>
    <message>
        <source>Remove Chat Room Advert</source>
        <translation>Hapus iklan ruang obrolan</translation>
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
        <translation>Hapus iklan bilah status IM</translation>
    </message>
    <message>
        <source>Other Options</source>
        <translation>Opsi lain</translation>
    </message>
    <message>
        <source>Enable Multiple Instances of Yahoo Messenger 11, 10, 9, or 8</source>
        <translation>Aktifkan multi-instans Yahoo Messenger 11, 10, 9, atau 8</translation>
    </message>
    <message>
        <source>Disable &quot;Automatically start Yahoo Messenger&quot;</source>
        <translation>Nonaktifkan &quot;Mulai Yahoo Messenger otomatis&quot;</translation>
    </message>
    <message>
        <source>Enable Smiley Search</source>
        <translation>Aktifkan cari smiley</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>Pilih semua</translation>
    </message>
    <message>
        <source>Edit HTML Replacement File</source>
        <translation>Edit file HTML pengganti</translation>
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
        <translation>Ambil warna dari layar</translation>
    </message>
    <message>
        <source>Colour dropper</source>
        <translation>Pipet warna</translation>
    </message>
    <message>
        <source>Get Color from Screen</source>
        <translation>Ambil warna dari layar</translation>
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
        <translation>Terapkan opsi</translation>
    </message>
</context>
<context>
    <name>CleanPage</name>
    <message>
        <source>Clean Options</source>
        <translation>Opsi pembersihan</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opsi</translation>
    </message>
    <message>
        <source>Restore Yahoo Messenger Backup</source>
        <translation>Pulihkan cadangan Yahoo Messenger</translation>
    </message>
    <message>
        <source>Remove HTML Replacement File</source>
        <translation>Hapus file HTML pengganti</translation>
    </message>
    <message>
        <source>Restore All Yahoo UI Changes</source>
        <translation>Pulihkan semua perubahan UI Yahoo</translation>
    </message>
    <message>
        <source>Installation Status</source>
        <translation>Status instalasi</translation>
    </message>
    <message>
        <source>Apply Options</source>
        <translation>Terapkan opsi</translation>
    </message>
</context>
<context>
    <name>DonatePage</name>
    <message>
        <source>If you like Quellix and would like to help support it&apos;s future development then click the Donate button below. Once the Donation page is loaded you will be able to specify the amount you would like to donate.</source>
        <translation>Jika Anda menyukai Quellix dan ingin membantu mendukung pengembangannya di masa depan, klik tombol Donasi di bawah. Setelah halaman donasi terbuka, Anda dapat menentukan jumlah yang ingin Anda donasikan.</translation>
    </message>
    <message>
        <source>If you like Quellix and would like to help support it&apos;s future development then click the Donate button below. Once the Donation page is loaded you will be able to specify the amount you would like to donate.

</source>
        <translation>Jika Anda menyukai Quellix dan ingin membantu mendukung pengembangannya di masa depan, klik tombol Donasi di bawah. Setelah halaman donasi terbuka, Anda dapat menentukan jumlah yang ingin Anda donasikan.

</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Donasi</translation>
    </message>
    <message>
        <source>Quellix web site</source>
        <translation>Situs web Quellix</translation>
    </message>
    <message>
        <source>This copy of Quellix takes no donations: it was built without an address to send them to.</source>
        <translation>Salinan Quellix ini tidak menerima donasi: salinan ini dibuat tanpa alamat tujuan donasi.</translation>
    </message>
</context>
<context>
    <name>DownloadLine</name>
    <message>
        <source>Getting file information</source>
        <comment>getting-information</comment>
        <translation>Mengambil informasi file</translation>
    </message>
    <message>
        <source>Downloading file</source>
        <comment>downloading</comment>
        <translation>Mengunduh file</translation>
    </message>
    <message>
        <source>Downloading file using proxy server (%1:%2)</source>
        <comment>downloading-proxy</comment>
        <translation>Mengunduh file melalui server proksi (%1:%2)</translation>
    </message>
    <message>
        <source>Failed: %1 %2</source>
        <comment>failed</comment>
        <translation>Gagal: %1 %2</translation>
    </message>
    <message>
        <source>Failed: The server gave no usable size for the file</source>
        <comment>no-usable-size</comment>
        <translation>Gagal: Server tidak memberikan ukuran file yang dapat dipakai</translation>
    </message>
    <message>
        <source>Failed: The server&apos;s file is not the signed installer (%1 bytes, signed %2)</source>
        <comment>not-signed-size</comment>
        <translation>Gagal: File di server bukan penginstal yang ditandatangani (%1 byte, yang ditandatangani %2)</translation>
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
        <translation>Telusuri</translation>
    </message>
    <message>
        <source>Other folder…</source>
        <translation>Folder lain…</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is outside every drive of the Wine prefix, so Yahoo Messenger cannot be there. Choose a folder on one of its drives, such as C:.</source>
        <translation>Folder &quot;%1&quot; berada di luar semua drive prefiks Wine, jadi Yahoo Messenger tidak mungkin ada di sana. Pilih folder di salah satu drive prefiks itu, misalnya C:.</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>If you are not sure about something and need help you can click the Open Help Document button below. More then likely you might found what you are looking for there.</source>
        <translation>Jika Anda ragu tentang sesuatu dan memerlukan bantuan, Anda dapat mengklik tombol &quot;Buka dokumen bantuan&quot; di bawah. Kemungkinan besar Anda akan menemukan yang Anda cari di sana.</translation>
    </message>
    <message>
        <source>Open Help Document</source>
        <translation>Buka dokumen bantuan</translation>
    </message>
    <message>
        <source>If you want to manually check for an update then click the Check for Update button below.</source>
        <translation>Jika Anda ingin memeriksa pembaruan secara manual, klik tombol &quot;Periksa pembaruan&quot; di bawah.</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Periksa pembaruan</translation>
    </message>
    <message>
        <source>Quellix web site</source>
        <translation>Situs web Quellix</translation>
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
        <translation> Edit file HTML pengganti</translation>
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
        <translation>Ambil warna dari layar</translation>
    </message>
    <message>
        <source>Colour dropper</source>
        <translation>Pipet warna</translation>
    </message>
    <message>
        <source>Get Color from Screen</source>
        <translation>Ambil warna dari layar</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pratinjau</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Simpan perubahan</translation>
    </message>
    <message>
        <source>The HTML Replacement File does not exist yet.</source>
        <translation>File HTML pengganti belum ada.</translation>
    </message>
    <message>
        <source>Choose a background color first, then save.</source>
        <translation>Pilih warna latar terlebih dahulu, lalu simpan.</translation>
    </message>
</context>
<context>
    <name>InstallationStatusWindow</name>
    <message>
        <source>Installation Status</source>
        <translation>Status instalasi</translation>
    </message>
    <message>
        <source>Installation status</source>
        <translation>Status instalasi</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Segarkan</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>Save Report…</source>
        <translation>Simpan…</translation>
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
        <translation>File teks (*.txt)</translation>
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
        <translation>Opsi iklan</translation>
    </message>
    <message>
        <source>UI Options</source>
        <translation>Opsi UI</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versi</translation>
    </message>
    <message>
        <source>About Adverts</source>
        <translation>Tentang iklan</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Donasi</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tentang</translation>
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
        <translation>Salinan Quellix ini tidak memeriksa pembaruan: versi barunya datang dari pengelola paket yang menginstalnya (di Debian: &quot;sudo apt update&quot;, lalu &quot;sudo apt upgrade&quot;).</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>No Wine prefix was found: install Yahoo Messenger with Wine, or set WINEPREFIX.</source>
        <comment>no-wine-prefix</comment>
        <translation>Tak ada prefiks Wine: instal Yahoo Messenger di Wine, atau atur WINEPREFIX.</translation>
    </message>
    <message>
        <source>Yahoo Messenger was not found in the folder above: choose its folder with &quot;...&quot;.</source>
        <comment>not-in-folder</comment>
        <translation>Yahoo Messenger tidak ada di folder di atas: pilih foldernya dengan &quot;...&quot;.</translation>
    </message>
    <message>
        <source>Nothing is registered, and YahooMessenger.exe is of no release Quellix knows.</source>
        <comment>unknown-release</comment>
        <translation>Tidak ada versi terdaftar, dan rilis YahooMessenger.exe tidak dikenal Quellix.</translation>
    </message>
    <message>
        <source>Not registered: Quellix goes by YahooMessenger.exe&apos;s own version, %1.</source>
        <comment>not-registered</comment>
        <translation>Tidak terdaftar: Quellix memakai versi YahooMessenger.exe sendiri, %1.</translation>
    </message>
    <message>
        <source>Yahoo Messenger was updated: apply the advert options again.</source>
        <comment>updated-since-apply</comment>
        <translation>Yahoo Messenger telah diperbarui: terapkan opsi iklan lagi.</translation>
    </message>
</context>
<context>
    <name>OptionLists</name>
    <message>
        <source>Disable Multiple Instances of Yahoo Messenger 11, 10, 9, or 8</source>
        <translation>Nonaktifkan multi-instans Yahoo Messenger 11, 10, 9, atau 8</translation>
    </message>
    <message>
        <source>Enable Multiple Instances of Yahoo Messenger 11, 10, 9, or 8</source>
        <translation>Aktifkan multi-instans Yahoo Messenger 11, 10, 9, atau 8</translation>
    </message>
    <message>
        <source>Disable Smiley Search</source>
        <translation>Nonaktifkan cari smiley</translation>
    </message>
    <message>
        <source>Enable Smiley Search</source>
        <translation>Aktifkan cari smiley</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>Yahoo Messenger is not located at the path specified. Enter the correct path to Yahoo Messenger and try again.</source>
        <comment>not-located</comment>
        <translation>Yahoo Messenger tidak ada di jalur yang ditentukan. Masukkan jalur Yahoo Messenger yang benar, lalu coba lagi.</translation>
    </message>
    <message>
        <source>Yahoo Messenger is not located at the path specified. Enter the correct path to Yahoo Messenger in the Advert Options tab and try again.</source>
        <comment>not-located-for-clean</comment>
        <translation>Yahoo Messenger tidak ada di jalur yang ditentukan. Masukkan jalur Yahoo Messenger yang benar di tab Opsi iklan, lalu coba lagi.</translation>
    </message>
    <message>
        <source>Yahoo Messenger is running. Close Yahoo Messenger and try again.</source>
        <comment>running</comment>
        <translation>Yahoo Messenger sedang berjalan. Tutup Yahoo Messenger, lalu coba lagi.</translation>
    </message>
    <message>
        <source>You must select at least one option first.</source>
        <comment>nothing-ticked</comment>
        <translation>Anda harus memilih setidaknya satu opsi terlebih dahulu.</translation>
    </message>
    <message>
        <source>Another Quellix run is changing this installation. Nothing was changed.</source>
        <comment>another-run</comment>
        <translation>Proses Quellix lain sedang mengubah instalasi ini. Tidak ada yang diubah.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; lies in the Wine prefix %2, not in this one (%3): choose that installation, or work on that prefix. Nothing was changed.</source>
        <comment>foreign-folder</comment>
        <translation>Folder &quot;%1&quot; berada di prefiks Wine %2, bukan di prefiks ini (%3): pilih instalasi itu, atau gunakan prefiks itu. Tidak ada yang diubah.</translation>
    </message>
    <message>
        <source>The YahooMessenger.exe in &quot;%1&quot; is version %2, but version %3 is registered: the adverts of one release would be removed at the places of another. Install Yahoo Messenger again, or choose the folder of the registered version. Nothing was changed.</source>
        <comment>mismatch</comment>
        <translation>YahooMessenger.exe di &quot;%1&quot; adalah versi %2, tetapi yang terdaftar adalah versi %3: iklan dari satu rilis akan dihapus di tempat milik rilis lain. Instal Yahoo Messenger lagi, atau pilih folder versi yang terdaftar. Tidak ada yang diubah.</translation>
    </message>
    <message>
        <source>%1 Nothing was changed.</source>
        <comment>not-writable</comment>
        <translation>%1 Tidak ada yang diubah.</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; belongs to another release of Yahoo Messenger (%2) than the one installed (%3): Yahoo Messenger was reinstalled or updated after the backup was made, so nothing was changed.</source>
        <comment>backup-of-other-release</comment>
        <translation>Cadangan &quot;%1&quot; milik rilis Yahoo Messenger lain (%2), bukan rilis yang terinstal (%3): Yahoo Messenger diinstal ulang atau diperbarui setelah cadangan dibuat, jadi tidak ada yang diubah.</translation>
    </message>
    <message>
        <source>The original of the skin file &quot;%1&quot; kept in &quot;%2&quot; is no longer the file this program kept, so nothing was changed.</source>
        <comment>kept-skin-changed</comment>
        <translation>Salinan asli file skin &quot;%1&quot; yang disimpan di &quot;%2&quot; bukan lagi file yang disimpan program ini, jadi tidak ada yang diubah.</translation>
    </message>
    <message>
        <source>The original of the skin file &quot;%1&quot; was kept from another release of Yahoo Messenger, so nothing was changed.</source>
        <comment>skin-other-release</comment>
        <translation>Salinan asli file skin &quot;%1&quot; disimpan dari rilis Yahoo Messenger lain, jadi tidak ada yang diubah.</translation>
    </message>
    <message>
        <source>The original of the skin file &quot;%1&quot; was kept from another release of Yahoo Messenger (version %2), so nothing was changed.</source>
        <comment>skin-other-version</comment>
        <translation>Salinan asli file skin &quot;%1&quot; disimpan dari rilis Yahoo Messenger lain (versi %2), jadi tidak ada yang diubah.</translation>
    </message>
    <message>
        <source>The skin file &quot;%1&quot; could not be read, so nothing was changed.</source>
        <comment>skin-unreadable</comment>
        <translation>File skin &quot;%1&quot; tidak dapat dibaca, jadi tidak ada yang diubah.</translation>
    </message>
    <message>
        <source>The skin file &quot;%1&quot; is not one this program recognises, so nothing was changed.</source>
        <comment>skin-unrecognised</comment>
        <translation>File skin &quot;%1&quot; tidak dikenali oleh program ini, jadi tidak ada yang diubah.</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; carries this program&apos;s patches: it is not Yahoo Messenger&apos;s original, so restoring it brings back only some of the adverts. Restore it anyway?</source>
        <comment>backup-carries-patches</comment>
        <translation>Cadangan &quot;%1&quot; berisi tambalan dari program ini: cadangan ini bukan file asli Yahoo Messenger, jadi memulihkannya hanya mengembalikan sebagian iklan. Tetap pulihkan?</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; is of the installed release of Yahoo Messenger, but the installed YahooMessenger.exe also differs from it in places this program never changes: another program changed it, or it is damaged. Restore the backup over it anyway?</source>
        <comment>backup-changed-elsewhere</comment>
        <translation>Cadangan &quot;%1&quot; berasal dari rilis Yahoo Messenger yang terinstal, tetapi YahooMessenger.exe yang terinstal juga berbeda darinya di tempat yang tidak pernah diubah program ini: program lain telah mengubahnya, atau file itu rusak. Tetap pulihkan cadangan dan timpa file itu?</translation>
    </message>
    <message>
        <source>the messenger&apos;s settings key &quot;%1&quot; does not exist yet; start Yahoo Messenger once.</source>
        <comment>no-settings-key</comment>
        <translation>kunci pengaturan messenger &quot;%1&quot; belum ada; jalankan Yahoo Messenger sekali.</translation>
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
        <translation>Situs web Quellix</translation>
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
        <translation>Memeriksa pembaruan ...</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Yahoo Messenger Backup: Successfully Created</source>
        <comment>backup-created</comment>
        <translation>Cadangan Yahoo Messenger: Berhasil dibuat</translation>
    </message>
    <message>
        <source>Yahoo Messenger Backup: Unable to Create Backup</source>
        <comment>backup-not-created</comment>
        <translation>Cadangan Yahoo Messenger: Tidak dapat membuat cadangan</translation>
    </message>
    <message>
        <source>Yahoo Messenger Backup: Original Backup Kept</source>
        <comment>backup-kept</comment>
        <translation>Cadangan Yahoo Messenger: Cadangan asli dipertahankan</translation>
    </message>
    <message>
        <source>Yahoo Messenger Backup: Not Created, Yahoo Messenger Already Carries Patches</source>
        <comment>backup-not-created-patched</comment>
        <translation>Cadangan Yahoo Messenger: Tidak dibuat, Yahoo Messenger sudah berisi tambalan</translation>
    </message>
    <message>
        <source>Yahoo Messenger Backup: Not Replaced, Yahoo Messenger Already Carries Patches</source>
        <comment>backup-not-replaced-patched</comment>
        <translation>Cadangan Yahoo Messenger: Tidak diganti, Yahoo Messenger sudah berisi tambalan</translation>
    </message>
    <message>
        <source>Yahoo Messenger Backup: Successfully Restored</source>
        <comment>backup-restored</comment>
        <translation>Cadangan Yahoo Messenger: Berhasil dipulihkan</translation>
    </message>
    <message>
        <source>Yahoo Messenger Backup: Unable to Restore</source>
        <comment>backup-not-restored</comment>
        <translation>Cadangan Yahoo Messenger: Tidak dapat dipulihkan</translation>
    </message>
    <message>
        <source>Main Messenger Advert: Successfully Patched</source>
        <comment>main-advert-patched</comment>
        <translation>Iklan utama Messenger: Berhasil ditambal</translation>
    </message>
    <message>
        <source>Main Messenger Advert: Already Patched</source>
        <comment>main-advert-already</comment>
        <translation>Iklan utama Messenger: Sudah ditambal</translation>
    </message>
    <message>
        <source>Change Room Banner: Successfully Patched</source>
        <comment>change-room-patched</comment>
        <translation>Banner pindah ruang: Berhasil ditambal</translation>
    </message>
    <message>
        <source>Change Room Banner: Not Found or Already Patched</source>
        <comment>change-room-not-patched</comment>
        <translation>Banner pindah ruang: Tidak ditemukan atau sudah ditambal</translation>
    </message>
    <message>
        <source>Chat Room Advert: Successfully Patched</source>
        <comment>chat-room-patched</comment>
        <translation>Iklan ruang obrolan: Berhasil ditambal</translation>
    </message>
    <message>
        <source>Chat Room Advert: Not Found or Already Patched</source>
        <comment>chat-room-not-patched</comment>
        <translation>Iklan ruang obrolan: Tidak ditemukan atau sudah ditambal</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad: Successfully Patched</source>
        <comment>webcam-patched</comment>
        <translation>Iklan penampil webcam: Berhasil ditambal</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad: Not Found or Already Patched</source>
        <comment>webcam-not-patched</comment>
        <translation>Iklan penampil webcam: Tidak ditemukan atau sudah ditambal</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad Medium: Successfully Patched</source>
        <comment>webcam-medium-patched</comment>
        <translation>Iklan penampil webcam sedang: Berhasil ditambal</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad Medium: Not Found or Already Patched</source>
        <comment>webcam-medium-not-patched</comment>
        <translation>Iklan penampil webcam sedang: Tidak ditemukan atau sudah ditambal</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad Big: Successfully Patched</source>
        <comment>webcam-big-patched</comment>
        <translation>Iklan penampil webcam besar: Berhasil ditambal</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad Big: Not Found or Already Patched</source>
        <comment>webcam-big-not-patched</comment>
        <translation>Iklan penampil webcam besar: Tidak ditemukan atau sudah ditambal</translation>
    </message>
    <message>
        <source>Webcam Upload Ad: Successfully Patched</source>
        <comment>webcam-upload-patched</comment>
        <translation>Iklan unggah webcam: Berhasil ditambal</translation>
    </message>
    <message>
        <source>Webcam Upload Ad: Not Found or Already Patched</source>
        <comment>webcam-upload-not-patched</comment>
        <translation>Iklan unggah webcam: Tidak ditemukan atau sudah ditambal</translation>
    </message>
    <message>
        <source>Video Call Advert: Successfully Patched</source>
        <comment>video-call-patched</comment>
        <translation>Iklan panggilan video: Berhasil ditambal</translation>
    </message>
    <message>
        <source>Video Call Advert: Not Found or Already Patched</source>
        <comment>video-call-not-patched</comment>
        <translation>Iklan panggilan video: Tidak ditemukan atau sudah ditambal</translation>
    </message>
    <message>
        <source>Urls: Successfully Patched</source>
        <comment>urls-patched</comment>
        <translation>URL: Berhasil ditambal</translation>
    </message>
    <message>
        <source>Urls: Not Found or Already Patched</source>
        <comment>urls-not-patched</comment>
        <translation>URL: Tidak ditemukan atau sudah ditambal</translation>
    </message>
    <message>
        <source>IM Statusbar Advert: Successfully Removed</source>
        <comment>im-statusbar-removed</comment>
        <translation>Iklan bilah status IM: Berhasil dihapus</translation>
    </message>
    <message>
        <source>HTML Replacement File: Already Exists</source>
        <comment>replacement-exists</comment>
        <translation>File HTML pengganti: Sudah ada</translation>
    </message>
    <message>
        <source>HTML Replacement File: Successfully Saved</source>
        <comment>replacement-saved</comment>
        <translation>File HTML pengganti: Berhasil disimpan</translation>
    </message>
    <message>
        <source>HTML Replacement File: Successfully Removed</source>
        <comment>replacement-removed</comment>
        <translation>File HTML pengganti: Berhasil dihapus</translation>
    </message>
    <message>
        <source>HTML Replacement File: Unable to Remove</source>
        <comment>replacement-not-removed</comment>
        <translation>File HTML pengganti: Tidak dapat dihapus</translation>
    </message>
    <message>
        <source>Save: Successfully saved changes to Yahoo Messenger</source>
        <comment>saved</comment>
        <translation>Simpan: Perubahan pada Yahoo Messenger berhasil disimpan</translation>
    </message>
    <message>
        <source>Save: Cannot save, Yahoo Messenger is being used by another program</source>
        <comment>not-saved</comment>
        <translation>Simpan: Tidak dapat menyimpan, Yahoo Messenger sedang digunakan oleh program lain</translation>
    </message>
    <message>
        <source>Multiple Instances: Successfully Disabled</source>
        <comment>multiple-instances-disabled</comment>
        <translation>Multi-instans: Berhasil dinonaktifkan</translation>
    </message>
    <message>
        <source>Multiple Instances: Successfully Enabled</source>
        <comment>multiple-instances-enabled</comment>
        <translation>Multi-instans: Berhasil diaktifkan</translation>
    </message>
    <message>
        <source>Auto Start: Successfully Disabled</source>
        <comment>auto-start-disabled</comment>
        <translation>Mulai otomatis: Berhasil dinonaktifkan</translation>
    </message>
    <message>
        <source>Auto Start: Unable to Disable</source>
        <comment>auto-start-not-disabled</comment>
        <translation>Mulai otomatis: Tidak dapat dinonaktifkan</translation>
    </message>
    <message>
        <source>Smiley Search: Successfully Disabled</source>
        <comment>smiley-search-disabled</comment>
        <translation>Cari smiley: Berhasil dinonaktifkan</translation>
    </message>
    <message>
        <source>Smiley Search: Successfully Enabled</source>
        <comment>smiley-search-enabled</comment>
        <translation>Cari smiley: Berhasil diaktifkan</translation>
    </message>
    <message>
        <source>Insider Button: Successfully Removed</source>
        <comment>insider-removed</comment>
        <translation>Tombol Insider: Berhasil dihapus</translation>
    </message>
    <message>
        <source>Email Button: Successfully Removed</source>
        <comment>email-removed</comment>
        <translation>Tombol Email: Berhasil dihapus</translation>
    </message>
    <message>
        <source>Mobile Button: Successfully Removed</source>
        <comment>mobile-removed</comment>
        <translation>Tombol Seluler: Berhasil dihapus</translation>
    </message>
    <message>
        <source>Voice Button: Successfully Removed</source>
        <comment>voice-removed</comment>
        <translation>Tombol Suara: Berhasil dihapus</translation>
    </message>
    <message>
        <source>Contact Card: Successfully Removed</source>
        <comment>contact-card-removed</comment>
        <translation>Kartu kontak: Berhasil dihapus</translation>
    </message>
    <message>
        <source>Plugins Toolbar: Successfully Removed</source>
        <comment>plugins-removed</comment>
        <translation>Bilah alat plug-in: Berhasil dihapus</translation>
    </message>
    <message>
        <source>Contacts Tab: Successfully Removed</source>
        <comment>contacts-tab-removed</comment>
        <translation>Tab Kontak: Berhasil dihapus</translation>
    </message>
    <message>
        <source>YUpdates Tab: Successfully Removed</source>
        <comment>updates-tab-removed</comment>
        <translation>Tab YUpdates: Berhasil dihapus</translation>
    </message>
    <message>
        <source>System Notifications: Successfully Removed</source>
        <comment>notifications-removed</comment>
        <translation>Pemberitahuan sistem: Berhasil dihapus</translation>
    </message>
    <message>
        <source>Yahoo UI Options: Nothing to Restore</source>
        <comment>ui-nothing-to-restore</comment>
        <translation>Opsi UI Yahoo: Tidak ada yang perlu dipulihkan</translation>
    </message>
    <message>
        <source>Yahoo UI Options: Successfully Restored</source>
        <comment>ui-restored</comment>
        <translation>Opsi UI Yahoo: Berhasil dipulihkan</translation>
    </message>
    <message>
        <source>Interrupted Run: Journal Unreadable, Removed</source>
        <comment>interrupted-journal-removed</comment>
        <translation>Proses terputus: Jurnal tidak terbaca, dihapus</translation>
    </message>
    <message>
        <source>Interrupted Run: Successfully Finished</source>
        <comment>interrupted-finished</comment>
        <translation>Proses terputus: Berhasil diselesaikan</translation>
    </message>
    <message>
        <source>Interrupted Run: Not Finished for %1, Changed Since or No Longer Staged</source>
        <comment>interrupted-not-finished</comment>
        <translation>Proses terputus: Tidak diselesaikan untuk %1, sudah berubah atau tidak lagi disiapkan</translation>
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
        <translation>Ditemukan melalui: %1</translation>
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
        <translation>Folder di komputer ini: %1</translation>
    </message>
    <message>
        <source>(on this machine: %1)</source>
        <comment>on-this-machine</comment>
        <translation>(di komputer ini: %1)</translation>
    </message>
    <message>
        <source>Yahoo Messenger</source>
        <comment>messenger</comment>
        <translation>Yahoo Messenger</translation>
    </message>
    <message>
        <source>Version: none registered</source>
        <comment>version-none</comment>
        <translation>Versi: tidak ada yang terdaftar</translation>
    </message>
    <message>
        <source>Version: %1 (supported; not registered: YahooMessenger.exe&apos;s own)</source>
        <comment>version-unregistered</comment>
        <translation>Versi: %1 (didukung; tidak terdaftar: versi YahooMessenger.exe sendiri)</translation>
    </message>
    <message>
        <source>Version: %1 (supported)</source>
        <comment>version-supported</comment>
        <translation>Versi: %1 (didukung)</translation>
    </message>
    <message>
        <source>Version: %1 (not supported)</source>
        <comment>version-not-supported</comment>
        <translation>Versi: %1 (tidak didukung)</translation>
    </message>
    <message>
        <source>Running: yes</source>
        <comment>running</comment>
        <translation>Berjalan: ya</translation>
    </message>
    <message>
        <source>Running: no</source>
        <comment>not-running</comment>
        <translation>Berjalan: tidak</translation>
    </message>
    <message>
        <source>YahooMessenger.exe: found</source>
        <comment>executable</comment>
        <translation>YahooMessenger.exe: ditemukan</translation>
    </message>
    <message>
        <source>YahooMessenger.exe: found (file version %1)</source>
        <comment>executable-version</comment>
        <translation>YahooMessenger.exe: ditemukan (versi file %1)</translation>
    </message>
    <message>
        <source>YahooMessenger.exe: not found</source>
        <comment>no-executable</comment>
        <translation>YahooMessenger.exe: tidak ditemukan</translation>
    </message>
    <message>
        <source>Mismatch: YahooMessenger.exe is version %1, but version %2 is registered; the advert options change nothing here until they agree</source>
        <comment>mismatch</comment>
        <translation>Tidak cocok: YahooMessenger.exe versi %1, tetapi yang terdaftar versi %2; opsi iklan tidak mengubah apa pun di sini sampai keduanya cocok</translation>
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
        <translation>Cadangan YahooMessenger.bak: %1</translation>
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
        <translation>Sisa dari versi sebelumnya, bukan file asli instalasi ini: %1</translation>
    </message>
    <message>
        <source>HTML replacement file: present, background %1</source>
        <comment>html-present</comment>
        <translation>File HTML pengganti: ada, warna latar %1</translation>
    </message>
    <message>
        <source>HTML replacement file: present, background unknown</source>
        <comment>html-present-unknown</comment>
        <translation>File HTML pengganti: ada, warna latar tidak diketahui</translation>
    </message>
    <message>
        <source>HTML replacement file: absent</source>
        <comment>html-absent</comment>
        <translation>File HTML pengganti: tidak ada</translation>
    </message>
    <message>
        <source>Skins</source>
        <comment>skins</comment>
        <translation>Skin</translation>
    </message>
    <message>
        <source>%1; original kept</source>
        <comment>original-kept</comment>
        <translation>%1; salinan asli disimpan</translation>
    </message>
    <message>
        <source>%1; original not kept</source>
        <comment>original-not-kept</comment>
        <translation>%1; salinan asli tidak disimpan</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>settings</comment>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>Multiple instances: %1</source>
        <comment>multiple-instances</comment>
        <translation>Multi-instans: %1</translation>
    </message>
    <message>
        <source>Start with Windows: %1</source>
        <comment>start-with-windows</comment>
        <translation>Mulai bersama Windows: %1</translation>
    </message>
    <message>
        <source>Smiley search: %1</source>
        <comment>smiley-search</comment>
        <translation>Cari smiley: %1</translation>
    </message>
    <message>
        <source>%1 (cannot be switched: %2)</source>
        <comment>unswitchable</comment>
        <translation>%1 (tidak dapat diubah: %2)</translation>
    </message>
    <message>
        <source>Interrupted run, finished by the next run that changes anything:</source>
        <comment>interrupted</comment>
        <translation>Proses terputus, diselesaikan oleh proses berikutnya yang mengubah sesuatu:</translation>
    </message>
    <message>
        <source>on</source>
        <comment>on</comment>
        <translation>aktif</translation>
    </message>
    <message>
        <source>off</source>
        <comment>off</comment>
        <translation>nonaktif</translation>
    </message>
    <message>
        <source>removed</source>
        <comment>advert-removed</comment>
        <translation>dihapus</translation>
    </message>
    <message>
        <source>present</source>
        <comment>advert-present</comment>
        <translation>ada</translation>
    </message>
    <message>
        <source>not found</source>
        <comment>advert-not-found</comment>
        <translation>tidak ditemukan</translation>
    </message>
    <message>
        <source>absent</source>
        <comment>backup-absent</comment>
        <translation>tidak ada</translation>
    </message>
    <message>
        <source>the original of this release</source>
        <comment>backup-original</comment>
        <translation>file asli rilis ini</translation>
    </message>
    <message>
        <source>of another release: Yahoo Messenger was reinstalled or updated after the backup was made; apply the advert options again</source>
        <comment>backup-other-release</comment>
        <translation>dari rilis lain: Yahoo Messenger diinstal ulang atau diperbarui setelah cadangan dibuat; terapkan opsi iklan lagi</translation>
    </message>
    <message>
        <source>of this release, but the executable also differs from it where this program never writes (changed by another program, or damaged)</source>
        <comment>backup-changed-elsewhere</comment>
        <translation>dari rilis ini, tetapi YahooMessenger.exe juga berbeda darinya di tempat yang tidak pernah ditulis program ini (diubah oleh program lain, atau rusak)</translation>
    </message>
    <message>
        <source>carries patches: it is not an original</source>
        <comment>backup-carries-patches</comment>
        <translation>berisi tambalan: bukan file asli</translation>
    </message>
    <message>
        <source>present, but YahooMessenger.exe was not found, so its release is unknown</source>
        <comment>backup-no-executable</comment>
        <translation>ada, tetapi YahooMessenger.exe tidak ditemukan, jadi rilisnya tidak diketahui</translation>
    </message>
    <message>
        <source>as installed</source>
        <comment>skin-as-installed</comment>
        <translation>seperti saat diinstal</translation>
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
        <translation>Banner pindah ruang</translation>
    </message>
    <message>
        <source>Chat Room Advert</source>
        <comment>chat-room</comment>
        <translation>Iklan ruang obrolan</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad</source>
        <comment>webcam</comment>
        <translation>Iklan penampil webcam</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad Medium</source>
        <comment>webcam-medium</comment>
        <translation>Iklan penampil webcam sedang</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad Big</source>
        <comment>webcam-big</comment>
        <translation>Iklan penampil webcam besar</translation>
    </message>
    <message>
        <source>Webcam Upload Ad</source>
        <comment>webcam-upload</comment>
        <translation>Iklan unggah webcam</translation>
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
        <translation>Jendela pesan pribadi</translation>
    </message>
    <message>
        <source>Friend list</source>
        <comment>friend-list</comment>
        <translation>Daftar teman</translation>
    </message>
    <message>
        <source>Contact card</source>
        <comment>contact-card</comment>
        <translation>Kartu kontak</translation>
    </message>
    <message>
        <source>Insider Button</source>
        <comment>insider</comment>
        <translation>Tombol Insider</translation>
    </message>
    <message>
        <source>Email Button</source>
        <comment>email</comment>
        <translation>Tombol Email</translation>
    </message>
    <message>
        <source>Mobile Button</source>
        <comment>mobile</comment>
        <translation>Tombol Seluler</translation>
    </message>
    <message>
        <source>Voice Button</source>
        <comment>voice</comment>
        <translation>Tombol Suara</translation>
    </message>
    <message>
        <source>Contact Card</source>
        <comment>option-contact-card</comment>
        <translation>Kartu kontak</translation>
    </message>
    <message>
        <source>Plugins Toolbar</source>
        <comment>plugins-toolbar</comment>
        <translation>Bilah alat plug-in</translation>
    </message>
    <message>
        <source>Contacts Tab</source>
        <comment>contacts-tab</comment>
        <translation>Tab Kontak</translation>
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
        <translation>Menerapkan opsi yang dipilih ...</translation>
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
        <translation>Buka Yahoo Messenger setelah jendela ini ditutup.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Applying Options Complete</source>
        <translation>Penerapan opsi selesai</translation>
    </message>
</context>
<context>
    <name>UiOptionsPage</name>
    <message>
        <source>Yahoo UI Options</source>
        <translation>Opsi UI Yahoo</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opsi</translation>
    </message>
    <message>
        <source>Remove Insider Button</source>
        <translation>Hapus tombol Insider</translation>
    </message>
    <message>
        <source>Remove Email Button</source>
        <translation>Hapus tombol Email</translation>
    </message>
    <message>
        <source>Remove Mobile Button</source>
        <translation>Hapus tombol Seluler</translation>
    </message>
    <message>
        <source>Remove Voice Button</source>
        <translation>Hapus tombol Suara</translation>
    </message>
    <message>
        <source>Remove Contact Card</source>
        <translation>Hapus kartu kontak</translation>
    </message>
    <message>
        <source>Remove Plugins Toolbar</source>
        <translation>Hapus bilah alat plug-in</translation>
    </message>
    <message>
        <source>Remove Contacts Tab</source>
        <translation>Hapus tab Kontak</translation>
    </message>
    <message>
        <source>Remove YUpdates Tab</source>
        <translation>Hapus tab YUpdates</translation>
    </message>
    <message>
        <source>Remove System Notifications</source>
        <translation>Hapus pemberitahuan sistem</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>Pilih semua</translation>
    </message>
    <message>
        <source>All of the Yahoo UI Options are for Yahoo Messenger 11 and 10 only.</source>
        <translation>Semua opsi UI Yahoo hanya untuk Yahoo Messenger 11 dan 10.</translation>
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
        <translation>Terapkan opsi</translation>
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
        <translation>Pemeriksaan pembaruan tidak dapat dilakukan.
</translation>
    </message>
    <message>
        <source>There are no new versions available.</source>
        <translation>Tidak ada versi baru yang tersedia.</translation>
    </message>
    <message>
        <source>There are no advertised versions available.
Do you want to open the update web page?</source>
        <translation>Tidak ada versi tersedia yang diumumkan.
Apakah Anda ingin membuka halaman web pembaruan?</translation>
    </message>
</context>
<context>
    <name>UpdateDownloadDialog</name>
    <message>
        <source>Download New Version</source>
        <translation>Unduh versi baru</translation>
    </message>
    <message>
        <source>File :</source>
        <translation>File :</translation>
    </message>
    <message>
        <source>Speed :</source>
        <translation>Kecepatan :</translation>
    </message>
    <message>
        <source>Status :</source>
        <translation>Status :</translation>
    </message>
    <message>
        <source>Downloading file</source>
        <translation>Mengunduh file</translation>
    </message>
    <message>
        <source>Elapsed Time :</source>
        <translation>Waktu berlalu :</translation>
    </message>
    <message>
        <source>Remaining Time :</source>
        <translation>Sisa waktu :</translation>
    </message>
    <message>
        <source>Transfer :</source>
        <translation>Transfer :</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Do you want to cancel the download?</source>
        <translation>Apakah Anda ingin membatalkan unduhan?</translation>
    </message>
    <message>
        <source>The update was not completed.</source>
        <translation>Pembaruan tidak selesai.</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <extracomment>%1 of %2 bytes transferred, %3 per cent</extracomment>
        <translation>%1 dari %2 (%3%)</translation>
    </message>
    <message>
        <source>%1/sec</source>
        <translation>%1/detik</translation>
    </message>
</context>
<context>
    <name>UpdateOfferDialog</name>
    <message>
        <source>New Version Available</source>
        <translation>Versi baru tersedia</translation>
    </message>
    <message>
        <source>Readme</source>
        <translation>Catatan</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Unduh</translation>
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
        <translation>Membuka halaman web: di sini Quellix diperbarui melalui paketnya atau build baru, bukan melalui penginstal Windows.</translation>
    </message>
    <message>
        <source>The downloaded file is corrupted.</source>
        <translation>File yang diunduh rusak.</translation>
    </message>
    <message>
        <source>The application will close to start the update.</source>
        <translation>Aplikasi akan ditutup untuk memulai pembaruan.</translation>
    </message>
</context>
<context>
    <name>VersionsPage</name>
    <message>
        <source>Supported Versions</source>
        <translation>Versi yang didukung</translation>
    </message>
    <message>
        <source>Ym Versions</source>
        <translation>Versi YM</translation>
    </message>
    <message>
        <source>Version Numbers</source>
        <translation>Nomor versi</translation>
    </message>
    <message>
        <source>Offsets</source>
        <translation>Offset</translation>
    </message>
</context>
</TS>
