<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AboutAdvertsPage</name>
    <message>
        <source>About Adverts</source>
        <translation>關於廣告</translation>
    </message>
    <message>
        <source>Adverts</source>
        <translation>廣告</translation>
    </message>
    <message>
        <source>Main Messenger Advert</source>
        <translation>主視窗廣告</translation>
    </message>
    <message>
        <source>The Main Messenger Advert is the advert located in Yahoo Messenger&apos;s main window below the buddy list.</source>
        <translation>主視窗廣告是位於 Yahoo Messenger 主視窗中、好友清單下方的廣告。</translation>
    </message>
    <message>
        <source>Change Room Banner</source>
        <translation>切換聊天室橫幅</translation>
    </message>
    <message>
        <source>The Change Room Banner is the advert that is located on the left hand side of Yahoo Messenger&apos;s Join Room window.</source>
        <translation>切換聊天室橫幅是位於 Yahoo Messenger「加入聊天室」視窗左側的廣告。</translation>
    </message>
    <message>
        <source>Chat Room Advert</source>
        <translation>聊天室廣告</translation>
    </message>
    <message>
        <source>The Chat Room Advert is the advert located at the bottom of Yahoo Messenger&apos;s Chat Room window.</source>
        <translation>聊天室廣告是位於 Yahoo Messenger 聊天室視窗底部的廣告。</translation>
    </message>
    <message>
        <source>Webcam Adverts</source>
        <translation>網路攝影機廣告</translation>
    </message>
    <message>
        <source>The Webcam Adverts are the adverts that are located at the bottom of Yahoo Messenger&apos;s Webcam window(s).</source>
        <translation>網路攝影機廣告是位於 Yahoo Messenger 網路攝影機視窗底部的廣告。</translation>
    </message>
    <message>
        <source>Video Call Advert</source>
        <translation>視訊通話廣告</translation>
    </message>
    <message>
        <source>The Video Call Advert is the advert located in middle of Yahoo Messenger&apos;s Private Message window(s) when you first make a Video Call.</source>
        <translation>視訊通話廣告是您剛開始視訊通話時，位於 Yahoo Messenger 即時訊息視窗中央的廣告。</translation>
    </message>
    <message>
        <source>IM Statusbar Advert</source>
        <translation>即時訊息狀態列廣告</translation>
    </message>
    <message>
        <source>The IM Statusbar Advert is the advert that is located in the statusbar of Yahoo Messenger&apos;s Private Message window(s). This advert appears randomly for a short period of time.</source>
        <translation>即時訊息狀態列廣告是位於 Yahoo Messenger 即時訊息視窗狀態列中的廣告。此廣告會不定時出現一小段時間。</translation>
    </message>
    <message>
        <source>Advert preview</source>
        <translation>廣告預覽</translation>
    </message>
</context>
<context>
    <name>AboutPage</name>
    <message>
        <source>Quellix is designed to remove and replace adverts found in Yahoo Messenger. Some adverts can be removed there are a few that cannot be. For the ones that cannot be removed a HTML Replacement File is created and saved. With the HTML Replacement File you can specify a background color. It can be a custom color or a color picked from your screen. This can help blend the adverts with the window they are in.</source>
        <translation>Quellix 用來移除及取代 Yahoo Messenger 中的廣告。有些廣告可以移除，但也有少數無法移除。對於無法移除的廣告，會建立並儲存一個 HTML 替代檔案。您可以在 HTML 替代檔案中指定背景色彩，可以是自訂的色彩，或是從螢幕上選取的色彩。這能讓廣告與所在的視窗融為一體。</translation>
    </message>
    <message>
        <source> &quot;AS IS&quot; </source>
        <translation> 「依現狀」 </translation>
    </message>
    <message>
        <source>Modifying Yahoo! Messenger is a violation of the Yahoo! TOS. By using Quellix you agree that the author nor the hosting site(s) are not responsible for your action in the use of this software.</source>
        <translation>修改 Yahoo! Messenger 違反 Yahoo! 服務條款。使用 Quellix 即表示您同意：作者及存放本軟體的網站，均不對您使用本軟體的行為負責。</translation>
    </message>
    <message>
        <source>Quellix logo</source>
        <translation>Quellix 標誌</translation>
    </message>
    <message>
        <source>Written by the Quellix developers</source>
        <translation>由 Quellix 開發人員撰寫</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Quellix web site</source>
        <translation>Quellix 網站</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>版本： </translation>
    </message>
</context>
<context>
    <name>AdvertsPage</name>
    <message>
        <source>Advert Options</source>
        <translation>廣告選項</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Remove Main Messenger Advert</source>
        <translation>移除主視窗廣告</translation>
    </message>
    <message>
        <source>Replace Change Room Banner</source>
        <translation>取代切換聊天室橫幅</translation>
    </message>
    <message>
        <source>Remove Chat Room Advert</source>
        <translation>移除聊天室廣告</translation>
    </message>
    <message>
        <source>Replace Webcam Adverts</source>
        <translation>取代網路攝影機廣告</translation>
    </message>
    <message>
        <source>Replace Video Call Advert</source>
        <translation>取代視訊通話廣告</translation>
    </message>
    <message>
        <source>Remove IM Statusbar Advert</source>
        <translation>移除即時訊息狀態列廣告</translation>
    </message>
    <message>
        <source>Other Options</source>
        <translation>其他選項</translation>
    </message>
    <message>
        <source>Enable Multiple Instances of Yahoo Messenger 11, 10, 9, or 8</source>
        <translation>啟用 Yahoo Messenger 11、10、9 或 8 的多重執行</translation>
    </message>
    <message>
        <source>Disable &quot;Automatically start Yahoo Messenger&quot;</source>
        <translation>停用「自動啟動 Yahoo Messenger」</translation>
    </message>
    <message>
        <source>Enable Smiley Search</source>
        <translation>啟用表情符號搜尋</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>全部勾選</translation>
    </message>
    <message>
        <source>Edit HTML Replacement File</source>
        <translation>編輯 HTML 替代檔案</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>背景色彩</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景色彩</translation>
    </message>
    <message>
        <source>Get colour from screen</source>
        <translation>從螢幕取色</translation>
    </message>
    <message>
        <source>Colour dropper</source>
        <translation>滴管</translation>
    </message>
    <message>
        <source>Get Color from Screen</source>
        <translation>從螢幕取色</translation>
    </message>
    <message>
        <source>Yahoo Messenger folder</source>
        <translation>Yahoo Messenger 資料夾</translation>
    </message>
    <message>
        <source>Yahoo Messenger Version:</source>
        <translation>Yahoo Messenger 版本：</translation>
    </message>
    <message>
        <source>Apply Options</source>
        <translation>套用選項</translation>
    </message>
</context>
<context>
    <name>CleanPage</name>
    <message>
        <source>Clean Options</source>
        <translation>清理選項</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Restore Yahoo Messenger Backup</source>
        <translation>還原 Yahoo Messenger 備份</translation>
    </message>
    <message>
        <source>Remove HTML Replacement File</source>
        <translation>移除 HTML 替代檔案</translation>
    </message>
    <message>
        <source>Restore All Yahoo UI Changes</source>
        <translation>還原所有 Yahoo 介面變更</translation>
    </message>
    <message>
        <source>Installation Status</source>
        <translation>安裝狀態</translation>
    </message>
    <message>
        <source>Apply Options</source>
        <translation>套用選項</translation>
    </message>
</context>
<context>
    <name>DonatePage</name>
    <message>
        <source>If you like Quellix and would like to help support it&apos;s future development then click the Donate button below. Once the Donation page is loaded you will be able to specify the amount you would like to donate.</source>
        <translation>如果您喜歡 Quellix，並希望支持它日後的開發，請按下方的「捐款」按鈕。捐款網頁載入後，您就可以指定想要捐款的金額。</translation>
    </message>
    <message>
        <source>If you like Quellix and would like to help support it&apos;s future development then click the Donate button below. Once the Donation page is loaded you will be able to specify the amount you would like to donate.

</source>
        <translation>如果您喜歡 Quellix，並希望支持它日後的開發，請按下方的「捐款」按鈕。捐款網頁載入後，您就可以指定想要捐款的金額。

</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>捐款</translation>
    </message>
    <message>
        <source>Quellix web site</source>
        <translation>Quellix 網站</translation>
    </message>
    <message>
        <source>This copy of Quellix takes no donations: it was built without an address to send them to.</source>
        <translation>這份 Quellix 不接受捐款：它在建置時沒有設定接收捐款的位址。</translation>
    </message>
</context>
<context>
    <name>DownloadLine</name>
    <message>
        <source>Getting file information</source>
        <comment>getting-information</comment>
        <translation>正在取得檔案資訊</translation>
    </message>
    <message>
        <source>Downloading file</source>
        <comment>downloading</comment>
        <translation>正在下載檔案</translation>
    </message>
    <message>
        <source>Downloading file using proxy server (%1:%2)</source>
        <comment>downloading-proxy</comment>
        <translation>正在透過 Proxy 伺服器下載檔案 (%1:%2)</translation>
    </message>
    <message>
        <source>Failed: %1 %2</source>
        <comment>failed</comment>
        <translation>失敗：%1 %2</translation>
    </message>
    <message>
        <source>Failed: The server gave no usable size for the file</source>
        <comment>no-usable-size</comment>
        <translation>失敗：伺服器沒有提供可用的檔案大小</translation>
    </message>
    <message>
        <source>Failed: The server&apos;s file is not the signed installer (%1 bytes, signed %2)</source>
        <comment>not-signed-size</comment>
        <translation>失敗：伺服器上的檔案不是已簽署的安裝程式（%1 位元組，簽署的大小為 %2）</translation>
    </message>
</context>
<context>
    <name>FolderEdit</name>
    <message>
        <source>Select the folder where Yahoo Messenger is located.</source>
        <translation>請選擇 Yahoo Messenger 所在的資料夾。</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <source>Other folder…</source>
        <translation>其他資料夾…</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is outside every drive of the Wine prefix, so Yahoo Messenger cannot be there. Choose a folder on one of its drives, such as C:.</source>
        <translation>資料夾「%1」不在 Wine 前置資料夾的任何磁碟機中，因此 Yahoo Messenger 不可能在那裡。請選擇其中一個磁碟機（例如 C:）上的資料夾。</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>If you are not sure about something and need help you can click the Open Help Document button below. More then likely you might found what you are looking for there.</source>
        <translation>如果您有不確定的地方而需要協助，可以按下方的「開啟說明文件」按鈕。您很可能會在那裡找到想要的答案。</translation>
    </message>
    <message>
        <source>Open Help Document</source>
        <translation>開啟說明文件</translation>
    </message>
    <message>
        <source>If you want to manually check for an update then click the Check for Update button below.</source>
        <translation>如果您想手動檢查更新，請按下方的「檢查更新」按鈕。</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Quellix web site</source>
        <translation>Quellix 網站</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help document</source>
        <translation>說明文件</translation>
    </message>
</context>
<context>
    <name>HtmlFileEditor</name>
    <message>
        <source> Edit HTML Replacement File</source>
        <translation> 編輯 HTML 替代檔案</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>背景色彩</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景色彩</translation>
    </message>
    <message>
        <source>Get colour from screen</source>
        <translation>從螢幕取色</translation>
    </message>
    <message>
        <source>Colour dropper</source>
        <translation>滴管</translation>
    </message>
    <message>
        <source>Get Color from Screen</source>
        <translation>從螢幕取色</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>儲存變更</translation>
    </message>
    <message>
        <source>The HTML Replacement File does not exist yet.</source>
        <translation>HTML 替代檔案尚不存在。</translation>
    </message>
    <message>
        <source>Choose a background color first, then save.</source>
        <translation>請先選擇背景色彩，再儲存。</translation>
    </message>
</context>
<context>
    <name>InstallationStatusWindow</name>
    <message>
        <source>Installation Status</source>
        <translation>安裝狀態</translation>
    </message>
    <message>
        <source>Installation status</source>
        <translation>安裝狀態</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Save Report…</source>
        <translation>儲存報告…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>儲存報告</translation>
    </message>
    <message>
        <source>Quellix report.txt</source>
        <translation>Quellix 報告.txt</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>文字檔 (*.txt)</translation>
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
        <translation>廣告選項</translation>
    </message>
    <message>
        <source>UI Options</source>
        <translation>介面選項</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>About Adverts</source>
        <translation>關於廣告</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>捐款</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>搜尋中…</translation>
    </message>
    <message>
        <source>This copy of Quellix does not check for updates: the package manager that installed it brings its new versions (on Debian: &quot;sudo apt update&quot;, then &quot;sudo apt upgrade&quot;).</source>
        <translation>這份 Quellix 不會檢查更新：新版本由安裝它的套件管理程式提供（在 Debian 上：先執行「sudo apt update」，再執行「sudo apt upgrade」）。</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>No Wine prefix was found: install Yahoo Messenger with Wine, or set WINEPREFIX.</source>
        <comment>no-wine-prefix</comment>
        <translation>找不到 Wine 前置資料夾：請用 Wine 安裝 Yahoo Messenger，或設定 WINEPREFIX。</translation>
    </message>
    <message>
        <source>Yahoo Messenger was not found in the folder above: choose its folder with &quot;...&quot;.</source>
        <comment>not-in-folder</comment>
        <translation>在上方的資料夾中找不到 Yahoo Messenger：請用「...」選擇它的資料夾。</translation>
    </message>
    <message>
        <source>Nothing is registered, and YahooMessenger.exe is of no release Quellix knows.</source>
        <comment>unknown-release</comment>
        <translation>未登錄任何版本，且 YahooMessenger.exe 不是 Quellix 認得的版本。</translation>
    </message>
    <message>
        <source>Not registered: Quellix goes by YahooMessenger.exe&apos;s own version, %1.</source>
        <comment>not-registered</comment>
        <translation>未登錄：Quellix 以 YahooMessenger.exe 本身的版本 %1 為準。</translation>
    </message>
    <message>
        <source>Yahoo Messenger was updated: apply the advert options again.</source>
        <comment>updated-since-apply</comment>
        <translation>Yahoo Messenger 已更新：請重新套用廣告選項。</translation>
    </message>
</context>
<context>
    <name>OptionLists</name>
    <message>
        <source>Disable Multiple Instances of Yahoo Messenger 11, 10, 9, or 8</source>
        <translation>停用 Yahoo Messenger 11、10、9 或 8 的多重執行</translation>
    </message>
    <message>
        <source>Enable Multiple Instances of Yahoo Messenger 11, 10, 9, or 8</source>
        <translation>啟用 Yahoo Messenger 11、10、9 或 8 的多重執行</translation>
    </message>
    <message>
        <source>Disable Smiley Search</source>
        <translation>停用表情符號搜尋</translation>
    </message>
    <message>
        <source>Enable Smiley Search</source>
        <translation>啟用表情符號搜尋</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>Yahoo Messenger is not located at the path specified. Enter the correct path to Yahoo Messenger and try again.</source>
        <comment>not-located</comment>
        <translation>Yahoo Messenger 不在指定的路徑中。請輸入 Yahoo Messenger 的正確路徑，然後再試一次。</translation>
    </message>
    <message>
        <source>Yahoo Messenger is not located at the path specified. Enter the correct path to Yahoo Messenger in the Advert Options tab and try again.</source>
        <comment>not-located-for-clean</comment>
        <translation>Yahoo Messenger 不在指定的路徑中。請在「廣告選項」分頁中輸入 Yahoo Messenger 的正確路徑，然後再試一次。</translation>
    </message>
    <message>
        <source>Yahoo Messenger is running. Close Yahoo Messenger and try again.</source>
        <comment>running</comment>
        <translation>Yahoo Messenger 正在執行。請關閉 Yahoo Messenger，然後再試一次。</translation>
    </message>
    <message>
        <source>You must select at least one option first.</source>
        <comment>nothing-ticked</comment>
        <translation>您必須先勾選至少一個選項。</translation>
    </message>
    <message>
        <source>Another Quellix run is changing this installation. Nothing was changed.</source>
        <comment>another-run</comment>
        <translation>另一次 Quellix 執行正在變更此安裝。未做任何變更。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; lies in the Wine prefix %2, not in this one (%3): choose that installation, or work on that prefix. Nothing was changed.</source>
        <comment>foreign-folder</comment>
        <translation>資料夾「%1」位於 Wine 前置資料夾 %2 中，而不在目前的前置資料夾（%3）中：請選擇該安裝，或改為處理該前置資料夾。未做任何變更。</translation>
    </message>
    <message>
        <source>The YahooMessenger.exe in &quot;%1&quot; is version %2, but version %3 is registered: the adverts of one release would be removed at the places of another. Install Yahoo Messenger again, or choose the folder of the registered version. Nothing was changed.</source>
        <comment>mismatch</comment>
        <translation>「%1」中的 YahooMessenger.exe 是版本 %2，但登錄的是版本 %3：某個版本的廣告會在另一個版本的位置上被移除。請重新安裝 Yahoo Messenger，或選擇已登錄版本的資料夾。未做任何變更。</translation>
    </message>
    <message>
        <source>%1 Nothing was changed.</source>
        <comment>not-writable</comment>
        <translation>%1 未做任何變更。</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; belongs to another release of Yahoo Messenger (%2) than the one installed (%3): Yahoo Messenger was reinstalled or updated after the backup was made, so nothing was changed.</source>
        <comment>backup-of-other-release</comment>
        <translation>備份「%1」屬於另一個 Yahoo Messenger 版本（%2），而不是已安裝的版本（%3）：建立備份後，Yahoo Messenger 已重新安裝或更新，因此未做任何變更。</translation>
    </message>
    <message>
        <source>The original of the skin file &quot;%1&quot; kept in &quot;%2&quot; is no longer the file this program kept, so nothing was changed.</source>
        <comment>kept-skin-changed</comment>
        <translation>面板檔案「%1」保留在「%2」中的原始檔案，已不是本程式當初保留的檔案，因此未做任何變更。</translation>
    </message>
    <message>
        <source>The original of the skin file &quot;%1&quot; was kept from another release of Yahoo Messenger, so nothing was changed.</source>
        <comment>skin-other-release</comment>
        <translation>面板檔案「%1」的原始檔案是從另一個 Yahoo Messenger 版本保留的，因此未做任何變更。</translation>
    </message>
    <message>
        <source>The original of the skin file &quot;%1&quot; was kept from another release of Yahoo Messenger (version %2), so nothing was changed.</source>
        <comment>skin-other-version</comment>
        <translation>面板檔案「%1」的原始檔案是從另一個 Yahoo Messenger 版本（版本 %2）保留的，因此未做任何變更。</translation>
    </message>
    <message>
        <source>The skin file &quot;%1&quot; could not be read, so nothing was changed.</source>
        <comment>skin-unreadable</comment>
        <translation>無法讀取面板檔案「%1」，因此未做任何變更。</translation>
    </message>
    <message>
        <source>The skin file &quot;%1&quot; is not one this program recognises, so nothing was changed.</source>
        <comment>skin-unrecognised</comment>
        <translation>本程式無法辨識面板檔案「%1」，因此未做任何變更。</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; carries this program&apos;s patches: it is not Yahoo Messenger&apos;s original, so restoring it brings back only some of the adverts. Restore it anyway?</source>
        <comment>backup-carries-patches</comment>
        <translation>備份「%1」含有本程式的修補：它不是 Yahoo Messenger 的原始檔案，因此還原它只會恢復部分廣告。仍要還原嗎？</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; is of the installed release of Yahoo Messenger, but the installed YahooMessenger.exe also differs from it in places this program never changes: another program changed it, or it is damaged. Restore the backup over it anyway?</source>
        <comment>backup-changed-elsewhere</comment>
        <translation>備份「%1」屬於已安裝的 Yahoo Messenger 版本，但已安裝的 YahooMessenger.exe 在本程式從不變更的位置上也與它不同：可能已被其他程式變更，或已損毀。仍要用備份還原並覆蓋它嗎？</translation>
    </message>
    <message>
        <source>the messenger&apos;s settings key &quot;%1&quot; does not exist yet; start Yahoo Messenger once.</source>
        <comment>no-settings-key</comment>
        <translation>Yahoo Messenger 的設定機碼「%1」尚不存在；請先啟動 Yahoo Messenger 一次。</translation>
    </message>
</context>
<context>
    <name>Sentence</name>
    <message>
        <source>%1, %2</source>
        <comment>list</comment>
        <translation>%1、%2</translation>
    </message>
</context>
<context>
    <name>SiteLink</name>
    <message>
        <source>Quellix web site</source>
        <translation>Quellix 網站</translation>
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
        <translation>Quellix 標誌</translation>
    </message>
    <message>
        <source>Checking for updates ...</source>
        <translation>正在檢查更新...</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Yahoo Messenger Backup: Successfully Created</source>
        <comment>backup-created</comment>
        <translation>Yahoo Messenger 備份：已成功建立</translation>
    </message>
    <message>
        <source>Yahoo Messenger Backup: Unable to Create Backup</source>
        <comment>backup-not-created</comment>
        <translation>Yahoo Messenger 備份：無法建立備份</translation>
    </message>
    <message>
        <source>Yahoo Messenger Backup: Original Backup Kept</source>
        <comment>backup-kept</comment>
        <translation>Yahoo Messenger 備份：已保留原始備份</translation>
    </message>
    <message>
        <source>Yahoo Messenger Backup: Not Created, Yahoo Messenger Already Carries Patches</source>
        <comment>backup-not-created-patched</comment>
        <translation>Yahoo Messenger 備份：未建立，Yahoo Messenger 已含有修補</translation>
    </message>
    <message>
        <source>Yahoo Messenger Backup: Not Replaced, Yahoo Messenger Already Carries Patches</source>
        <comment>backup-not-replaced-patched</comment>
        <translation>Yahoo Messenger 備份：未取代，Yahoo Messenger 已含有修補</translation>
    </message>
    <message>
        <source>Yahoo Messenger Backup: Successfully Restored</source>
        <comment>backup-restored</comment>
        <translation>Yahoo Messenger 備份：已成功還原</translation>
    </message>
    <message>
        <source>Yahoo Messenger Backup: Unable to Restore</source>
        <comment>backup-not-restored</comment>
        <translation>Yahoo Messenger 備份：無法還原</translation>
    </message>
    <message>
        <source>Main Messenger Advert: Successfully Patched</source>
        <comment>main-advert-patched</comment>
        <translation>主視窗廣告：已成功修補</translation>
    </message>
    <message>
        <source>Main Messenger Advert: Already Patched</source>
        <comment>main-advert-already</comment>
        <translation>主視窗廣告：已修補過</translation>
    </message>
    <message>
        <source>Change Room Banner: Successfully Patched</source>
        <comment>change-room-patched</comment>
        <translation>切換聊天室橫幅：已成功修補</translation>
    </message>
    <message>
        <source>Change Room Banner: Not Found or Already Patched</source>
        <comment>change-room-not-patched</comment>
        <translation>切換聊天室橫幅：找不到或已修補過</translation>
    </message>
    <message>
        <source>Chat Room Advert: Successfully Patched</source>
        <comment>chat-room-patched</comment>
        <translation>聊天室廣告：已成功修補</translation>
    </message>
    <message>
        <source>Chat Room Advert: Not Found or Already Patched</source>
        <comment>chat-room-not-patched</comment>
        <translation>聊天室廣告：找不到或已修補過</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad: Successfully Patched</source>
        <comment>webcam-patched</comment>
        <translation>網路攝影機觀看廣告：已成功修補</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad: Not Found or Already Patched</source>
        <comment>webcam-not-patched</comment>
        <translation>網路攝影機觀看廣告：找不到或已修補過</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad Medium: Successfully Patched</source>
        <comment>webcam-medium-patched</comment>
        <translation>網路攝影機觀看廣告（中）：已成功修補</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad Medium: Not Found or Already Patched</source>
        <comment>webcam-medium-not-patched</comment>
        <translation>網路攝影機觀看廣告（中）：找不到或已修補過</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad Big: Successfully Patched</source>
        <comment>webcam-big-patched</comment>
        <translation>網路攝影機觀看廣告（大）：已成功修補</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad Big: Not Found or Already Patched</source>
        <comment>webcam-big-not-patched</comment>
        <translation>網路攝影機觀看廣告（大）：找不到或已修補過</translation>
    </message>
    <message>
        <source>Webcam Upload Ad: Successfully Patched</source>
        <comment>webcam-upload-patched</comment>
        <translation>網路攝影機上傳廣告：已成功修補</translation>
    </message>
    <message>
        <source>Webcam Upload Ad: Not Found or Already Patched</source>
        <comment>webcam-upload-not-patched</comment>
        <translation>網路攝影機上傳廣告：找不到或已修補過</translation>
    </message>
    <message>
        <source>Video Call Advert: Successfully Patched</source>
        <comment>video-call-patched</comment>
        <translation>視訊通話廣告：已成功修補</translation>
    </message>
    <message>
        <source>Video Call Advert: Not Found or Already Patched</source>
        <comment>video-call-not-patched</comment>
        <translation>視訊通話廣告：找不到或已修補過</translation>
    </message>
    <message>
        <source>Urls: Successfully Patched</source>
        <comment>urls-patched</comment>
        <translation>網址：已成功修補</translation>
    </message>
    <message>
        <source>Urls: Not Found or Already Patched</source>
        <comment>urls-not-patched</comment>
        <translation>網址：找不到或已修補過</translation>
    </message>
    <message>
        <source>IM Statusbar Advert: Successfully Removed</source>
        <comment>im-statusbar-removed</comment>
        <translation>即時訊息狀態列廣告：已成功移除</translation>
    </message>
    <message>
        <source>HTML Replacement File: Already Exists</source>
        <comment>replacement-exists</comment>
        <translation>HTML 替代檔案：已存在</translation>
    </message>
    <message>
        <source>HTML Replacement File: Successfully Saved</source>
        <comment>replacement-saved</comment>
        <translation>HTML 替代檔案：已成功儲存</translation>
    </message>
    <message>
        <source>HTML Replacement File: Successfully Removed</source>
        <comment>replacement-removed</comment>
        <translation>HTML 替代檔案：已成功移除</translation>
    </message>
    <message>
        <source>HTML Replacement File: Unable to Remove</source>
        <comment>replacement-not-removed</comment>
        <translation>HTML 替代檔案：無法移除</translation>
    </message>
    <message>
        <source>Save: Successfully saved changes to Yahoo Messenger</source>
        <comment>saved</comment>
        <translation>儲存：已成功將變更儲存到 Yahoo Messenger</translation>
    </message>
    <message>
        <source>Save: Cannot save, Yahoo Messenger is being used by another program</source>
        <comment>not-saved</comment>
        <translation>儲存：無法儲存，Yahoo Messenger 正由其他程式使用中</translation>
    </message>
    <message>
        <source>Multiple Instances: Successfully Disabled</source>
        <comment>multiple-instances-disabled</comment>
        <translation>多重執行：已成功停用</translation>
    </message>
    <message>
        <source>Multiple Instances: Successfully Enabled</source>
        <comment>multiple-instances-enabled</comment>
        <translation>多重執行：已成功啟用</translation>
    </message>
    <message>
        <source>Auto Start: Successfully Disabled</source>
        <comment>auto-start-disabled</comment>
        <translation>自動啟動：已成功停用</translation>
    </message>
    <message>
        <source>Auto Start: Unable to Disable</source>
        <comment>auto-start-not-disabled</comment>
        <translation>自動啟動：無法停用</translation>
    </message>
    <message>
        <source>Smiley Search: Successfully Disabled</source>
        <comment>smiley-search-disabled</comment>
        <translation>表情符號搜尋：已成功停用</translation>
    </message>
    <message>
        <source>Smiley Search: Successfully Enabled</source>
        <comment>smiley-search-enabled</comment>
        <translation>表情符號搜尋：已成功啟用</translation>
    </message>
    <message>
        <source>Insider Button: Successfully Removed</source>
        <comment>insider-removed</comment>
        <translation>Insider 按鈕：已成功移除</translation>
    </message>
    <message>
        <source>Email Button: Successfully Removed</source>
        <comment>email-removed</comment>
        <translation>電子郵件按鈕：已成功移除</translation>
    </message>
    <message>
        <source>Mobile Button: Successfully Removed</source>
        <comment>mobile-removed</comment>
        <translation>手機按鈕：已成功移除</translation>
    </message>
    <message>
        <source>Voice Button: Successfully Removed</source>
        <comment>voice-removed</comment>
        <translation>語音按鈕：已成功移除</translation>
    </message>
    <message>
        <source>Contact Card: Successfully Removed</source>
        <comment>contact-card-removed</comment>
        <translation>聯絡人卡片：已成功移除</translation>
    </message>
    <message>
        <source>Plugins Toolbar: Successfully Removed</source>
        <comment>plugins-removed</comment>
        <translation>外掛程式工具列：已成功移除</translation>
    </message>
    <message>
        <source>Contacts Tab: Successfully Removed</source>
        <comment>contacts-tab-removed</comment>
        <translation>聯絡人分頁：已成功移除</translation>
    </message>
    <message>
        <source>YUpdates Tab: Successfully Removed</source>
        <comment>updates-tab-removed</comment>
        <translation>YUpdates 分頁：已成功移除</translation>
    </message>
    <message>
        <source>System Notifications: Successfully Removed</source>
        <comment>notifications-removed</comment>
        <translation>系統通知：已成功移除</translation>
    </message>
    <message>
        <source>Yahoo UI Options: Nothing to Restore</source>
        <comment>ui-nothing-to-restore</comment>
        <translation>Yahoo 介面選項：沒有需要還原的項目</translation>
    </message>
    <message>
        <source>Yahoo UI Options: Successfully Restored</source>
        <comment>ui-restored</comment>
        <translation>Yahoo 介面選項：已成功還原</translation>
    </message>
    <message>
        <source>Interrupted Run: Journal Unreadable, Removed</source>
        <comment>interrupted-journal-removed</comment>
        <translation>中斷的執行：日誌檔無法讀取，已移除</translation>
    </message>
    <message>
        <source>Interrupted Run: Successfully Finished</source>
        <comment>interrupted-finished</comment>
        <translation>中斷的執行：已成功完成</translation>
    </message>
    <message>
        <source>Interrupted Run: Not Finished for %1, Changed Since or No Longer Staged</source>
        <comment>interrupted-not-finished</comment>
        <translation>中斷的執行：%1 未完成，其後已變更或已不在暫存中</translation>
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
        <translation>資料夾：%1</translation>
    </message>
    <message>
        <source>Found by: %1</source>
        <comment>found-by</comment>
        <translation>找到方式：%1</translation>
    </message>
    <message>
        <source>Wine prefix: %1</source>
        <comment>wine-prefix</comment>
        <translation>Wine 前置資料夾：%1</translation>
    </message>
    <message>
        <source>Wine prefix: %1 (%2)</source>
        <comment>wine-prefix-made-by</comment>
        <translation>Wine 前置資料夾：%1（%2）</translation>
    </message>
    <message>
        <source>Folder on this machine: %1</source>
        <comment>folder-here</comment>
        <translation>本機上的資料夾：%1</translation>
    </message>
    <message>
        <source>(on this machine: %1)</source>
        <comment>on-this-machine</comment>
        <translation>（本機上：%1）</translation>
    </message>
    <message>
        <source>Yahoo Messenger</source>
        <comment>messenger</comment>
        <translation>Yahoo Messenger</translation>
    </message>
    <message>
        <source>Version: none registered</source>
        <comment>version-none</comment>
        <translation>版本：未登錄任何版本</translation>
    </message>
    <message>
        <source>Version: %1 (supported; not registered: YahooMessenger.exe&apos;s own)</source>
        <comment>version-unregistered</comment>
        <translation>版本：%1（受支援；未登錄：取自 YahooMessenger.exe 本身）</translation>
    </message>
    <message>
        <source>Version: %1 (supported)</source>
        <comment>version-supported</comment>
        <translation>版本：%1（受支援）</translation>
    </message>
    <message>
        <source>Version: %1 (not supported)</source>
        <comment>version-not-supported</comment>
        <translation>版本：%1（不受支援）</translation>
    </message>
    <message>
        <source>Running: yes</source>
        <comment>running</comment>
        <translation>執行中：是</translation>
    </message>
    <message>
        <source>Running: no</source>
        <comment>not-running</comment>
        <translation>執行中：否</translation>
    </message>
    <message>
        <source>YahooMessenger.exe: found</source>
        <comment>executable</comment>
        <translation>YahooMessenger.exe：已找到</translation>
    </message>
    <message>
        <source>YahooMessenger.exe: found (file version %1)</source>
        <comment>executable-version</comment>
        <translation>YahooMessenger.exe：已找到（檔案版本 %1）</translation>
    </message>
    <message>
        <source>YahooMessenger.exe: not found</source>
        <comment>no-executable</comment>
        <translation>YahooMessenger.exe：找不到</translation>
    </message>
    <message>
        <source>Mismatch: YahooMessenger.exe is version %1, but version %2 is registered; the advert options change nothing here until they agree</source>
        <comment>mismatch</comment>
        <translation>不一致：YahooMessenger.exe 是版本 %1，但登錄的是版本 %2；在兩者一致之前，廣告選項在此不會做任何變更</translation>
    </message>
    <message>
        <source>Adverts</source>
        <comment>adverts</comment>
        <translation>廣告</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>item</comment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <comment>item-options</comment>
        <translation>%1：%2（%3）</translation>
    </message>
    <message>
        <source>Backup YahooMessenger.bak: %1</source>
        <comment>backup</comment>
        <translation>備份 YahooMessenger.bak：%1</translation>
    </message>
    <message>
        <source>Made at: %1</source>
        <comment>backup-made-at</comment>
        <translation>建立位置：%1</translation>
    </message>
    <message>
        <source>At: %1</source>
        <comment>backup-at</comment>
        <translation>位置：%1</translation>
    </message>
    <message>
        <source>Left by an earlier version, not this installation&apos;s original: %1</source>
        <comment>earlier-backup</comment>
        <translation>由舊版留下，不是此安裝的原始檔案：%1</translation>
    </message>
    <message>
        <source>HTML replacement file: present, background %1</source>
        <comment>html-present</comment>
        <translation>HTML 替代檔案：存在，背景色彩 %1</translation>
    </message>
    <message>
        <source>HTML replacement file: present, background unknown</source>
        <comment>html-present-unknown</comment>
        <translation>HTML 替代檔案：存在，背景色彩不明</translation>
    </message>
    <message>
        <source>HTML replacement file: absent</source>
        <comment>html-absent</comment>
        <translation>HTML 替代檔案：不存在</translation>
    </message>
    <message>
        <source>Skins</source>
        <comment>skins</comment>
        <translation>面板</translation>
    </message>
    <message>
        <source>%1; original kept</source>
        <comment>original-kept</comment>
        <translation>%1；已保留原始檔案</translation>
    </message>
    <message>
        <source>%1; original not kept</source>
        <comment>original-not-kept</comment>
        <translation>%1；未保留原始檔案</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>settings</comment>
        <translation>設定</translation>
    </message>
    <message>
        <source>Multiple instances: %1</source>
        <comment>multiple-instances</comment>
        <translation>多重執行：%1</translation>
    </message>
    <message>
        <source>Start with Windows: %1</source>
        <comment>start-with-windows</comment>
        <translation>隨 Windows 啟動：%1</translation>
    </message>
    <message>
        <source>Smiley search: %1</source>
        <comment>smiley-search</comment>
        <translation>表情符號搜尋：%1</translation>
    </message>
    <message>
        <source>%1 (cannot be switched: %2)</source>
        <comment>unswitchable</comment>
        <translation>%1（無法切換：%2）</translation>
    </message>
    <message>
        <source>Interrupted run, finished by the next run that changes anything:</source>
        <comment>interrupted</comment>
        <translation>中斷的執行，將由下一次有變更的執行完成：</translation>
    </message>
    <message>
        <source>on</source>
        <comment>on</comment>
        <translation>開啟</translation>
    </message>
    <message>
        <source>off</source>
        <comment>off</comment>
        <translation>關閉</translation>
    </message>
    <message>
        <source>removed</source>
        <comment>advert-removed</comment>
        <translation>已移除</translation>
    </message>
    <message>
        <source>present</source>
        <comment>advert-present</comment>
        <translation>存在</translation>
    </message>
    <message>
        <source>not found</source>
        <comment>advert-not-found</comment>
        <translation>找不到</translation>
    </message>
    <message>
        <source>absent</source>
        <comment>backup-absent</comment>
        <translation>不存在</translation>
    </message>
    <message>
        <source>the original of this release</source>
        <comment>backup-original</comment>
        <translation>此版本的原始檔案</translation>
    </message>
    <message>
        <source>of another release: Yahoo Messenger was reinstalled or updated after the backup was made; apply the advert options again</source>
        <comment>backup-other-release</comment>
        <translation>屬於另一個版本：建立備份後，Yahoo Messenger 已重新安裝或更新；請重新套用廣告選項</translation>
    </message>
    <message>
        <source>of this release, but the executable also differs from it where this program never writes (changed by another program, or damaged)</source>
        <comment>backup-changed-elsewhere</comment>
        <translation>屬於此版本，但執行檔在本程式從不寫入的位置上也與它不同（已被其他程式變更，或已損毀）</translation>
    </message>
    <message>
        <source>carries patches: it is not an original</source>
        <comment>backup-carries-patches</comment>
        <translation>含有修補：不是原始檔案</translation>
    </message>
    <message>
        <source>present, but YahooMessenger.exe was not found, so its release is unknown</source>
        <comment>backup-no-executable</comment>
        <translation>存在，但找不到 YahooMessenger.exe，因此無法得知它的版本</translation>
    </message>
    <message>
        <source>as installed</source>
        <comment>skin-as-installed</comment>
        <translation>與安裝時相同</translation>
    </message>
    <message>
        <source>changed by Quellix</source>
        <comment>skin-changed</comment>
        <translation>已由 Quellix 變更</translation>
    </message>
    <message>
        <source>not recognised</source>
        <comment>skin-not-recognised</comment>
        <translation>無法辨識</translation>
    </message>
    <message>
        <source>missing</source>
        <comment>skin-missing</comment>
        <translation>遺失</translation>
    </message>
    <message>
        <source>Main Messenger Advert</source>
        <comment>main</comment>
        <translation>主視窗廣告</translation>
    </message>
    <message>
        <source>Change Room Banner</source>
        <comment>change-room</comment>
        <translation>切換聊天室橫幅</translation>
    </message>
    <message>
        <source>Chat Room Advert</source>
        <comment>chat-room</comment>
        <translation>聊天室廣告</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad</source>
        <comment>webcam</comment>
        <translation>網路攝影機觀看廣告</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad Medium</source>
        <comment>webcam-medium</comment>
        <translation>網路攝影機觀看廣告（中）</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad Big</source>
        <comment>webcam-big</comment>
        <translation>網路攝影機觀看廣告（大）</translation>
    </message>
    <message>
        <source>Webcam Upload Ad</source>
        <comment>webcam-upload</comment>
        <translation>網路攝影機上傳廣告</translation>
    </message>
    <message>
        <source>Video Call Advert</source>
        <comment>video-call</comment>
        <translation>視訊通話廣告</translation>
    </message>
    <message>
        <source>Urls</source>
        <comment>urls</comment>
        <translation>網址</translation>
    </message>
    <message>
        <source>IM window</source>
        <comment>im-window</comment>
        <translation>即時訊息視窗</translation>
    </message>
    <message>
        <source>Friend list</source>
        <comment>friend-list</comment>
        <translation>好友清單</translation>
    </message>
    <message>
        <source>Contact card</source>
        <comment>contact-card</comment>
        <translation>聯絡人卡片</translation>
    </message>
    <message>
        <source>Insider Button</source>
        <comment>insider</comment>
        <translation>Insider 按鈕</translation>
    </message>
    <message>
        <source>Email Button</source>
        <comment>email</comment>
        <translation>電子郵件按鈕</translation>
    </message>
    <message>
        <source>Mobile Button</source>
        <comment>mobile</comment>
        <translation>手機按鈕</translation>
    </message>
    <message>
        <source>Voice Button</source>
        <comment>voice</comment>
        <translation>語音按鈕</translation>
    </message>
    <message>
        <source>Contact Card</source>
        <comment>option-contact-card</comment>
        <translation>聯絡人卡片</translation>
    </message>
    <message>
        <source>Plugins Toolbar</source>
        <comment>plugins-toolbar</comment>
        <translation>外掛程式工具列</translation>
    </message>
    <message>
        <source>Contacts Tab</source>
        <comment>contacts-tab</comment>
        <translation>聯絡人分頁</translation>
    </message>
    <message>
        <source>YUpdates Tab</source>
        <comment>yupdates-tab</comment>
        <translation>YUpdates 分頁</translation>
    </message>
    <message>
        <source>System Notifications</source>
        <comment>system-notifications</comment>
        <translation>系統通知</translation>
    </message>
</context>
<context>
    <name>StatusWindow</name>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Applying selected Options ...</source>
        <translation>正在套用所選的選項...</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進度</translation>
    </message>
    <message>
        <source>Status lines</source>
        <translation>狀態訊息</translation>
    </message>
    <message>
        <source>Load Yahoo Messenger after closing this window.</source>
        <translation>關閉此視窗後啟動 Yahoo Messenger。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Applying Options Complete</source>
        <translation>選項套用完成</translation>
    </message>
</context>
<context>
    <name>UiOptionsPage</name>
    <message>
        <source>Yahoo UI Options</source>
        <translation>Yahoo 介面選項</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Remove Insider Button</source>
        <translation>移除 Insider 按鈕</translation>
    </message>
    <message>
        <source>Remove Email Button</source>
        <translation>移除電子郵件按鈕</translation>
    </message>
    <message>
        <source>Remove Mobile Button</source>
        <translation>移除手機按鈕</translation>
    </message>
    <message>
        <source>Remove Voice Button</source>
        <translation>移除語音按鈕</translation>
    </message>
    <message>
        <source>Remove Contact Card</source>
        <translation>移除聯絡人卡片</translation>
    </message>
    <message>
        <source>Remove Plugins Toolbar</source>
        <translation>移除外掛程式工具列</translation>
    </message>
    <message>
        <source>Remove Contacts Tab</source>
        <translation>移除聯絡人分頁</translation>
    </message>
    <message>
        <source>Remove YUpdates Tab</source>
        <translation>移除 YUpdates 分頁</translation>
    </message>
    <message>
        <source>Remove System Notifications</source>
        <translation>移除系統通知</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>全部勾選</translation>
    </message>
    <message>
        <source>All of the Yahoo UI Options are for Yahoo Messenger 11 and 10 only.</source>
        <translation>所有 Yahoo 介面選項僅適用於 Yahoo Messenger 11 和 10。</translation>
    </message>
    <message>
        <source>Yahoo Messenger folder</source>
        <translation>Yahoo Messenger 資料夾</translation>
    </message>
    <message>
        <source>Yahoo Messenger Version:</source>
        <translation>Yahoo Messenger 版本：</translation>
    </message>
    <message>
        <source>Apply Options</source>
        <translation>套用選項</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Failed: </source>
        <translation>失敗： </translation>
    </message>
    <message>
        <source>The check for updates could not be made.
</source>
        <translation>無法檢查更新。
</translation>
    </message>
    <message>
        <source>There are no new versions available.</source>
        <translation>目前沒有可用的新版本。</translation>
    </message>
    <message>
        <source>There are no advertised versions available.
Do you want to open the update web page?</source>
        <translation>目前沒有已公布的可用版本。
您要開啟更新網頁嗎？</translation>
    </message>
</context>
<context>
    <name>UpdateDownloadDialog</name>
    <message>
        <source>Download New Version</source>
        <translation>下載新版本</translation>
    </message>
    <message>
        <source>File :</source>
        <translation>檔案：</translation>
    </message>
    <message>
        <source>Speed :</source>
        <translation>速度：</translation>
    </message>
    <message>
        <source>Status :</source>
        <translation>狀態：</translation>
    </message>
    <message>
        <source>Downloading file</source>
        <translation>正在下載檔案</translation>
    </message>
    <message>
        <source>Elapsed Time :</source>
        <translation>已用時間：</translation>
    </message>
    <message>
        <source>Remaining Time :</source>
        <translation>剩餘時間：</translation>
    </message>
    <message>
        <source>Transfer :</source>
        <translation>傳輸：</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Do you want to cancel the download?</source>
        <translation>您要取消下載嗎？</translation>
    </message>
    <message>
        <source>The update was not completed.</source>
        <translation>更新未完成。</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <extracomment>%1 of %2 bytes transferred, %3 per cent</extracomment>
        <translation>%1 / %2 (%3%)</translation>
    </message>
    <message>
        <source>%1/sec</source>
        <translation>%1/秒</translation>
    </message>
</context>
<context>
    <name>UpdateOfferDialog</name>
    <message>
        <source>New Version Available</source>
        <translation>有新版本可用</translation>
    </message>
    <message>
        <source>Readme</source>
        <translation>讀我檔案</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Open Web Page</source>
        <translation>開啟網頁</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Opens the web page: here Quellix is updated by its package or a new build, not by a Windows installer.</source>
        <translation>開啟網頁：此處的 Quellix 是透過其套件或新的建置版本更新，而非透過 Windows 安裝程式。</translation>
    </message>
    <message>
        <source>The downloaded file is corrupted.</source>
        <translation>下載的檔案已損毀。</translation>
    </message>
    <message>
        <source>The application will close to start the update.</source>
        <translation>程式將會關閉以開始更新。</translation>
    </message>
</context>
<context>
    <name>VersionsPage</name>
    <message>
        <source>Supported Versions</source>
        <translation>支援的版本</translation>
    </message>
    <message>
        <source>Ym Versions</source>
        <translation>Ym 版本</translation>
    </message>
    <message>
        <source>Version Numbers</source>
        <translation>版本號碼</translation>
    </message>
    <message>
        <source>Offsets</source>
        <translation>位移</translation>
    </message>
</context>
</TS>
