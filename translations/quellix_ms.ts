<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms">
<context>
    <name>AboutAdvertsPage</name>
    <message>
        <source>About Adverts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adverts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Messenger Advert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Main Messenger Advert is the advert located in Yahoo Messenger&apos;s main window below the buddy list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Room Banner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Change Room Banner is the advert that is located on the left hand side of Yahoo Messenger&apos;s Join Room window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat Room Advert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Chat Room Advert is the advert located at the bottom of Yahoo Messenger&apos;s Chat Room window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Webcam Adverts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Webcam Adverts are the adverts that are located at the bottom of Yahoo Messenger&apos;s Webcam window(s).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Call Advert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Video Call Advert is the advert located in middle of Yahoo Messenger&apos;s Private Message window(s) when you first make a Video Call.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IM Statusbar Advert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The IM Statusbar Advert is the advert that is located in the statusbar of Yahoo Messenger&apos;s Private Message window(s). This advert appears randomly for a short period of time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advert preview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AboutPage</name>
    <message>
        <source>Quellix is designed to remove and replace adverts found in Yahoo Messenger. Some adverts can be removed there are a few that cannot be. For the ones that cannot be removed a HTML Replacement File is created and saved. With the HTML Replacement File you can specify a background color. It can be a custom color or a color picked from your screen. This can help blend the adverts with the window they are in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &quot;AS IS&quot; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifying Yahoo! Messenger is a violation of the Yahoo! TOS. By using Quellix you agree that the author nor the hosting site(s) are not responsible for your action in the use of this software.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quellix logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written by the Quellix developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quellix web site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdvertsPage</name>
    <message>
        <source>Advert Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Main Messenger Advert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace Change Room Banner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Chat Room Advert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace Webcam Adverts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace Video Call Advert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove IM Statusbar Advert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Multiple Instances of Yahoo Messenger 11, 10, 9, or 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable &quot;Automatically start Yahoo Messenger&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Smiley Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit HTML Replacement File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get colour from screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour dropper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Color from Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yahoo Messenger folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yahoo Messenger Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0.0.0.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Options</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CleanPage</name>
    <message>
        <source>Clean Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Yahoo Messenger Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove HTML Replacement File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore All Yahoo UI Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installation Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Options</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DonatePage</name>
    <message>
        <source>If you like Quellix and would like to help support it&apos;s future development then click the Donate button below. Once the Donation page is loaded you will be able to specify the amount you would like to donate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you like Quellix and would like to help support it&apos;s future development then click the Donate button below. Once the Donation page is loaded you will be able to specify the amount you would like to donate.

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quellix web site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This copy of Quellix takes no donations: it was built without an address to send them to.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderEdit</name>
    <message>
        <source>Select the folder where Yahoo Messenger is located.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is outside every drive of the Wine prefix, so Yahoo Messenger cannot be there. Choose a folder on one of its drives, such as C:.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>If you are not sure about something and need help you can click the Open Help Document button below. More then likely you might found what you are looking for there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Help Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you want to manually check for an update then click the Check for Update button below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quellix web site</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help document</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HtmlFileEditor</name>
    <message>
        <source> Edit HTML Replacement File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get colour from screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour dropper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Color from Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The HTML Replacement File does not exist yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a background color first, then save.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstallationStatusWindow</name>
    <message>
        <source>Installation Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installation status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Report…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quellix report.txt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quellix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adverts Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UI Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Adverts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This copy of Quellix does not check for updates: the package manager that installed it brings its new versions (on Debian: &quot;sudo apt update&quot;, then &quot;sudo apt upgrade&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionLists</name>
    <message>
        <source>Disable Multiple Instances of Yahoo Messenger 11, 10, 9, or 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Multiple Instances of Yahoo Messenger 11, 10, 9, or 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Smiley Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Smiley Search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SiteLink</name>
    <message>
        <source>Quellix web site</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Quellix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quellix logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking for updates ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusWindow</name>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applying selected Options ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Yahoo Messenger after closing this window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applying Options Complete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UiOptionsPage</name>
    <message>
        <source>Yahoo UI Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Insider Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Email Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Mobile Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Voice Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Contact Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Plugins Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Contacts Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove YUpdates Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove System Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All of the Yahoo UI Options are for Yahoo Messenger 11 and 10 only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yahoo Messenger folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yahoo Messenger Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0.0.0.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Options</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Failed: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The check for updates could not be made.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no new versions available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no advertised versions available.
Do you want to open the update web page?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateDownloadDialog</name>
    <message>
        <source>Download New Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 KB/sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elapsed Time :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining Time :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 KB of 0 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to cancel the download?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update was not completed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateOfferDialog</name>
    <message>
        <source>New Version Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Readme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Web Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the web page: here Quellix is updated by its package or a new build, not by a Windows installer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The downloaded file is corrupted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The application will close to start the update.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VersionsPage</name>
    <message>
        <source>Supported Versions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ym Versions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offsets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yahoo Messenger 11.0.0.1751</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yahoo Messenger 10.0.0.1270</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yahoo Messenger 10.0.0.1267</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yahoo Messenger 10.0.0.1264</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yahoo Messenger 10.0.0.1258</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yahoo Messenger 10.0.0.1241</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yahoo Messenger 10.0.0.1102</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yahoo Messenger 10.0.0.542</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yahoo Messenger 10.0.0.525</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yahoo Messenger 9.0.0.2162</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yahoo Messenger 9.0.0.2161</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yahoo Messenger 9.0.0.2160</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yahoo Messenger 9.0.0.2152</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yahoo Messenger 9.0.0.2136</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yahoo Messenger 9.0.0.2133</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yahoo Messenger 9.0.0.2128</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yahoo Messenger 9.0.0.2124</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yahoo Messenger 9.0.0.2123</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yahoo Messenger 9.0.0.2112</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yahoo Messenger 9.0.0.2034</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yahoo Messenger 9.0.0.2018</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
