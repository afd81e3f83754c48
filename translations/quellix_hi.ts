<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>AboutAdvertsPage</name>
    <message>
        <source>About Adverts</source>
        <translation>विज्ञापनों के बारे में</translation>
    </message>
    <message>
        <source>Adverts</source>
        <translation>विज्ञापन</translation>
    </message>
    <message>
        <source>Main Messenger Advert</source>
        <translation>मुख्य मैसेंजर विज्ञापन</translation>
    </message>
    <message>
        <source>The Main Messenger Advert is the advert located in Yahoo Messenger&apos;s main window below the buddy list.</source>
        <translation>मुख्य मैसेंजर विज्ञापन वह विज्ञापन है जो Yahoo Messenger की मुख्य विंडो में मित्र सूची के नीचे स्थित है।</translation>
    </message>
    <message>
        <source>Change Room Banner</source>
        <translation>चेंज रूम बैनर</translation>
    </message>
    <message>
        <source>The Change Room Banner is the advert that is located on the left hand side of Yahoo Messenger&apos;s Join Room window.</source>
        <translation>चेंज रूम बैनर वह विज्ञापन है जो Yahoo Messenger की जॉइन रूम विंडो में बाईं ओर स्थित है।</translation>
    </message>
    <message>
        <source>Chat Room Advert</source>
        <translation>चैट रूम विज्ञापन</translation>
    </message>
    <message>
        <source>The Chat Room Advert is the advert located at the bottom of Yahoo Messenger&apos;s Chat Room window.</source>
        <translation>चैट रूम विज्ञापन वह विज्ञापन है जो Yahoo Messenger की चैट रूम विंडो में सबसे नीचे स्थित है।</translation>
    </message>
    <message>
        <source>Webcam Adverts</source>
        <translation>वेबकैम विज्ञापन</translation>
    </message>
    <message>
        <source>The Webcam Adverts are the adverts that are located at the bottom of Yahoo Messenger&apos;s Webcam window(s).</source>
        <translation>वेबकैम विज्ञापन वे विज्ञापन हैं जो Yahoo Messenger की वेबकैम विंडो में सबसे नीचे स्थित हैं।</translation>
    </message>
    <message>
        <source>Video Call Advert</source>
        <translation>वीडियो कॉल विज्ञापन</translation>
    </message>
    <message>
        <source>The Video Call Advert is the advert located in middle of Yahoo Messenger&apos;s Private Message window(s) when you first make a Video Call.</source>
        <translation>वीडियो कॉल विज्ञापन वह विज्ञापन है जो वीडियो कॉल शुरू करने पर Yahoo Messenger की निजी संदेश विंडो के बीच में दिखता है।</translation>
    </message>
    <message>
        <source>IM Statusbar Advert</source>
        <translation>IM स्थिति पट्टी विज्ञापन</translation>
    </message>
    <message>
        <source>The IM Statusbar Advert is the advert that is located in the statusbar of Yahoo Messenger&apos;s Private Message window(s). This advert appears randomly for a short period of time.</source>
        <translation>IM स्थिति पट्टी विज्ञापन वह विज्ञापन है जो Yahoo Messenger की निजी संदेश विंडो की स्थिति पट्टी में स्थित है। यह विज्ञापन किसी भी समय थोड़ी देर के लिए दिखाई देता है।</translation>
    </message>
    <message>
        <source>Advert preview</source>
        <translation>विज्ञापन पूर्वावलोकन</translation>
    </message>
</context>
<context>
    <name>AboutPage</name>
    <message>
        <source>Quellix is designed to remove and replace adverts found in Yahoo Messenger. Some adverts can be removed there are a few that cannot be. For the ones that cannot be removed a HTML Replacement File is created and saved. With the HTML Replacement File you can specify a background color. It can be a custom color or a color picked from your screen. This can help blend the adverts with the window they are in.</source>
        <translation>Quellix को Yahoo Messenger के विज्ञापन हटाने और बदलने के लिए बनाया गया है। कुछ विज्ञापन हटाए जा सकते हैं, पर कुछ नहीं हटाए जा सकते। जो नहीं हटाए जा सकते, उनके लिए एक HTML प्रतिस्थापन फ़ाइल बनाकर सहेजी जाती है। HTML प्रतिस्थापन फ़ाइल में आप पृष्ठभूमि रंग तय कर सकते हैं। यह कस्टम रंग हो सकता है या आपकी स्क्रीन से लिया गया रंग। इससे विज्ञापन अपनी विंडो में घुल-मिल सकते हैं।</translation>
    </message>
    <message>
        <source> &quot;AS IS&quot; </source>
        <translation> &quot;जैसा है&quot; </translation>
    </message>
    <message>
        <source>Modifying Yahoo! Messenger is a violation of the Yahoo! TOS. By using Quellix you agree that the author nor the hosting site(s) are not responsible for your action in the use of this software.</source>
        <translation>Yahoo! Messenger में बदलाव करना Yahoo! की सेवा की शर्तों का उल्लंघन है। Quellix का उपयोग करके आप सहमत होते हैं कि इस सॉफ़्टवेयर के उपयोग में आपके कार्यों के लिए न तो लेखक और न ही इसे होस्ट करने वाली साइटें ज़िम्मेदार हैं।</translation>
    </message>
    <message>
        <source>Quellix logo</source>
        <translation>Quellix लोगो</translation>
    </message>
    <message>
        <source>Written by the Quellix developers</source>
        <translation>Quellix डेवलपरों द्वारा लिखित</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>संस्करण:</translation>
    </message>
    <message>
        <source>Quellix web site</source>
        <translation>Quellix वेबसाइट</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>संस्करण: </translation>
    </message>
</context>
<context>
    <name>AdvertsPage</name>
    <message>
        <source>Advert Options</source>
        <translation>विज्ञापन विकल्प</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>विकल्प</translation>
    </message>
    <message>
        <source>Remove Main Messenger Advert</source>
        <translation>मुख्य मैसेंजर विज्ञापन हटाएँ</translation>
    </message>
    <message>
        <source>Replace Change Room Banner</source>
        <translation>चेंज रूम बैनर बदलें</translation>
    </message>
    <message>
        <source>Remove Chat Room Advert</source>
        <translation>चैट रूम विज्ञापन हटाएँ</translation>
    </message>
    <message>
        <source>Replace Webcam Adverts</source>
        <translation>वेबकैम विज्ञापन बदलें</translation>
    </message>
    <message>
        <source>Replace Video Call Advert</source>
        <translation>वीडियो कॉल विज्ञापन बदलें</translation>
    </message>
    <message>
        <source>Remove IM Statusbar Advert</source>
        <translation>IM स्थिति पट्टी विज्ञापन हटाएँ</translation>
    </message>
    <message>
        <source>Other Options</source>
        <translation>अन्य विकल्प</translation>
    </message>
    <message>
        <source>Enable Multiple Instances of Yahoo Messenger 11, 10, 9, or 8</source>
        <translation>Yahoo Messenger 11, 10, 9 या 8 के एकाधिक इंस्टेंस सक्षम करें</translation>
    </message>
    <message>
        <source>Disable &quot;Automatically start Yahoo Messenger&quot;</source>
        <translation>&quot;Yahoo Messenger अपने आप शुरू करें&quot; अक्षम करें</translation>
    </message>
    <message>
        <source>Enable Smiley Search</source>
        <translation>स्माइली खोज सक्षम करें</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>सभी चुनें</translation>
    </message>
    <message>
        <source>Edit HTML Replacement File</source>
        <translation>HTML प्रतिस्थापन फ़ाइल संपादित करें</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>पृष्ठभूमि रंग</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>पृष्ठभूमि रंग</translation>
    </message>
    <message>
        <source>Get colour from screen</source>
        <translation>स्क्रीन से रंग लें</translation>
    </message>
    <message>
        <source>Colour dropper</source>
        <translation>रंग ड्रॉपर</translation>
    </message>
    <message>
        <source>Get Color from Screen</source>
        <translation>स्क्रीन से रंग लें</translation>
    </message>
    <message>
        <source>Yahoo Messenger folder</source>
        <translation>Yahoo Messenger फ़ोल्डर</translation>
    </message>
    <message>
        <source>Yahoo Messenger Version:</source>
        <translation>Yahoo Messenger संस्करण:</translation>
    </message>
    <message>
        <source>Apply Options</source>
        <translation>विकल्प लागू करें</translation>
    </message>
</context>
<context>
    <name>CleanPage</name>
    <message>
        <source>Clean Options</source>
        <translation>सफ़ाई विकल्प</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>विकल्प</translation>
    </message>
    <message>
        <source>Restore Yahoo Messenger Backup</source>
        <translation>Yahoo Messenger बैकअप पुनर्स्थापित करें</translation>
    </message>
    <message>
        <source>Remove HTML Replacement File</source>
        <translation>HTML प्रतिस्थापन फ़ाइल हटाएँ</translation>
    </message>
    <message>
        <source>Restore All Yahoo UI Changes</source>
        <translation>Yahoo UI पूरी तरह पुनर्स्थापित करें</translation>
    </message>
    <message>
        <source>Installation Status</source>
        <translation>इंस्टॉलेशन स्थिति</translation>
    </message>
    <message>
        <source>Apply Options</source>
        <translation>विकल्प लागू करें</translation>
    </message>
</context>
<context>
    <name>DonatePage</name>
    <message>
        <source>If you like Quellix and would like to help support it&apos;s future development then click the Donate button below. Once the Donation page is loaded you will be able to specify the amount you would like to donate.</source>
        <translation>यदि आपको Quellix पसंद है और आप इसके भविष्य के विकास में सहायता करना चाहते हैं, तो नीचे दिए गए &quot;दान करें&quot; बटन पर क्लिक करें। दान पेज लोड हो जाने पर आप वह राशि तय कर सकेंगे जो आप दान करना चाहते हैं।</translation>
    </message>
    <message>
        <source>If you like Quellix and would like to help support it&apos;s future development then click the Donate button below. Once the Donation page is loaded you will be able to specify the amount you would like to donate.

</source>
        <translation>यदि आपको Quellix पसंद है और आप इसके भविष्य के विकास में सहायता करना चाहते हैं, तो नीचे दिए गए &quot;दान करें&quot; बटन पर क्लिक करें। दान पेज लोड हो जाने पर आप वह राशि तय कर सकेंगे जो आप दान करना चाहते हैं।

</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>दान करें</translation>
    </message>
    <message>
        <source>Quellix web site</source>
        <translation>Quellix वेबसाइट</translation>
    </message>
    <message>
        <source>This copy of Quellix takes no donations: it was built without an address to send them to.</source>
        <translation>Quellix की यह प्रति दान नहीं लेती: इसे दान भेजने के किसी पते के बिना बनाया गया था।</translation>
    </message>
</context>
<context>
    <name>DownloadLine</name>
    <message>
        <source>Getting file information</source>
        <comment>getting-information</comment>
        <translation>फ़ाइल की जानकारी ली जा रही है</translation>
    </message>
    <message>
        <source>Downloading file</source>
        <comment>downloading</comment>
        <translation>फ़ाइल डाउनलोड हो रही है</translation>
    </message>
    <message>
        <source>Downloading file using proxy server (%1:%2)</source>
        <comment>downloading-proxy</comment>
        <translation>प्रॉक्सी सर्वर (%1:%2) के ज़रिए फ़ाइल डाउनलोड हो रही है</translation>
    </message>
    <message>
        <source>Failed: %1 %2</source>
        <comment>failed</comment>
        <translation>विफल: %1 %2</translation>
    </message>
    <message>
        <source>Failed: The server gave no usable size for the file</source>
        <comment>no-usable-size</comment>
        <translation>विफल: सर्वर ने फ़ाइल का कोई उपयोग योग्य आकार नहीं बताया</translation>
    </message>
    <message>
        <source>Failed: The server&apos;s file is not the signed installer (%1 bytes, signed %2)</source>
        <comment>not-signed-size</comment>
        <translation>विफल: सर्वर की फ़ाइल हस्ताक्षरित इंस्टॉलर नहीं है (%1 बाइट, हस्ताक्षरित %2)</translation>
    </message>
</context>
<context>
    <name>FolderEdit</name>
    <message>
        <source>Select the folder where Yahoo Messenger is located.</source>
        <translation>वह फ़ोल्डर चुनें जहाँ Yahoo Messenger स्थित है।</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>ब्राउज़ करें</translation>
    </message>
    <message>
        <source>Other folder…</source>
        <translation>अन्य फ़ोल्डर…</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is outside every drive of the Wine prefix, so Yahoo Messenger cannot be there. Choose a folder on one of its drives, such as C:.</source>
        <translation>फ़ोल्डर &quot;%1&quot; Wine प्रीफ़िक्स की किसी भी ड्राइव में नहीं है, इसलिए Yahoo Messenger वहाँ नहीं हो सकता। इसकी किसी एक ड्राइव, जैसे C:, पर कोई फ़ोल्डर चुनें।</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>If you are not sure about something and need help you can click the Open Help Document button below. More then likely you might found what you are looking for there.</source>
        <translation>यदि आपको किसी बात को लेकर संदेह है और सहायता चाहिए, तो आप नीचे दिए गए &quot;सहायता दस्तावेज़ खोलें&quot; बटन पर क्लिक कर सकते हैं। बहुत संभव है कि आप जो ढूँढ रहे हैं, वह आपको वहाँ मिल जाए।</translation>
    </message>
    <message>
        <source>Open Help Document</source>
        <translation>सहायता दस्तावेज़ खोलें</translation>
    </message>
    <message>
        <source>If you want to manually check for an update then click the Check for Update button below.</source>
        <translation>यदि आप स्वयं अपडेट की जाँच करना चाहते हैं, तो नीचे दिए गए &quot;अपडेट की जाँच करें&quot; बटन पर क्लिक करें।</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>अपडेट की जाँच करें</translation>
    </message>
    <message>
        <source>Quellix web site</source>
        <translation>Quellix वेबसाइट</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help document</source>
        <translation>सहायता दस्तावेज़</translation>
    </message>
</context>
<context>
    <name>HtmlFileEditor</name>
    <message>
        <source> Edit HTML Replacement File</source>
        <translation> HTML प्रतिस्थापन फ़ाइल संपादित करें</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>पृष्ठभूमि रंग</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>पृष्ठभूमि रंग</translation>
    </message>
    <message>
        <source>Get colour from screen</source>
        <translation>स्क्रीन से रंग लें</translation>
    </message>
    <message>
        <source>Colour dropper</source>
        <translation>रंग ड्रॉपर</translation>
    </message>
    <message>
        <source>Get Color from Screen</source>
        <translation>स्क्रीन से रंग लें</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>पूर्वावलोकन</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>बदलाव सहेजें</translation>
    </message>
    <message>
        <source>The HTML Replacement File does not exist yet.</source>
        <translation>HTML प्रतिस्थापन फ़ाइल अभी मौजूद नहीं है।</translation>
    </message>
    <message>
        <source>Choose a background color first, then save.</source>
        <translation>पहले पृष्ठभूमि रंग चुनें, फिर सहेजें।</translation>
    </message>
</context>
<context>
    <name>InstallationStatusWindow</name>
    <message>
        <source>Installation Status</source>
        <translation>इंस्टॉलेशन स्थिति</translation>
    </message>
    <message>
        <source>Installation status</source>
        <translation>इंस्टॉलेशन स्थिति</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>ताज़ा करें</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>प्रतिलिपि बनाएँ</translation>
    </message>
    <message>
        <source>Save Report…</source>
        <translation>रिपोर्ट सहेजें…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>रिपोर्ट सहेजें</translation>
    </message>
    <message>
        <source>Quellix report.txt</source>
        <translation>Quellix रिपोर्ट.txt</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>टेक्स्ट फ़ाइलें (*.txt)</translation>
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
        <translation>विज्ञापन विकल्प</translation>
    </message>
    <message>
        <source>UI Options</source>
        <translation>UI विकल्प</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>संस्करण</translation>
    </message>
    <message>
        <source>About Adverts</source>
        <translation>विज्ञापनों के बारे में</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>दान करें</translation>
    </message>
    <message>
        <source>About</source>
        <translation>परिचय</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>सफ़ाई</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>खोजा जा रहा है…</translation>
    </message>
    <message>
        <source>This copy of Quellix does not check for updates: the package manager that installed it brings its new versions (on Debian: &quot;sudo apt update&quot;, then &quot;sudo apt upgrade&quot;).</source>
        <translation>Quellix की यह प्रति अपडेट की जाँच नहीं करती: इसे इंस्टॉल करने वाला पैकेज मैनेजर ही इसके नए संस्करण लाता है (Debian पर: &quot;sudo apt update&quot;, फिर &quot;sudo apt upgrade&quot;)।</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>No Wine prefix was found: install Yahoo Messenger with Wine, or set WINEPREFIX.</source>
        <comment>no-wine-prefix</comment>
        <translation>कोई Wine प्रीफ़िक्स नहीं मिला: Yahoo Messenger को Wine से इंस्टॉल करें, या WINEPREFIX सेट करें।</translation>
    </message>
    <message>
        <source>Yahoo Messenger was not found in the folder above: choose its folder with &quot;...&quot;.</source>
        <comment>not-in-folder</comment>
        <translation>ऊपर वाले फ़ोल्डर में Yahoo Messenger नहीं मिला: &quot;...&quot; से उसका फ़ोल्डर चुनें।</translation>
    </message>
    <message>
        <source>Nothing is registered, and YahooMessenger.exe is of no release Quellix knows.</source>
        <comment>unknown-release</comment>
        <translation>कुछ भी पंजीकृत नहीं है, और YahooMessenger.exe की रिलीज़ Quellix नहीं पहचानता।</translation>
    </message>
    <message>
        <source>Not registered: Quellix goes by YahooMessenger.exe&apos;s own version, %1.</source>
        <comment>not-registered</comment>
        <translation>पंजीकृत नहीं: Quellix, YahooMessenger.exe के अपने संस्करण %1 के आधार पर चलता है।</translation>
    </message>
    <message>
        <source>Yahoo Messenger was updated: apply the advert options again.</source>
        <comment>updated-since-apply</comment>
        <translation>Yahoo Messenger अपडेट हुआ है: विज्ञापन विकल्प फिर से लागू करें।</translation>
    </message>
</context>
<context>
    <name>OptionLists</name>
    <message>
        <source>Disable Multiple Instances of Yahoo Messenger 11, 10, 9, or 8</source>
        <translation>Yahoo Messenger 11, 10, 9 या 8 के एकाधिक इंस्टेंस अक्षम करें</translation>
    </message>
    <message>
        <source>Enable Multiple Instances of Yahoo Messenger 11, 10, 9, or 8</source>
        <translation>Yahoo Messenger 11, 10, 9 या 8 के एकाधिक इंस्टेंस सक्षम करें</translation>
    </message>
    <message>
        <source>Disable Smiley Search</source>
        <translation>स्माइली खोज अक्षम करें</translation>
    </message>
    <message>
        <source>Enable Smiley Search</source>
        <translation>स्माइली खोज सक्षम करें</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>Yahoo Messenger is not located at the path specified. Enter the correct path to Yahoo Messenger and try again.</source>
        <comment>not-located</comment>
        <translation>Yahoo Messenger दिए गए पथ पर स्थित नहीं है। Yahoo Messenger का सही पथ दर्ज करें और फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>Yahoo Messenger is not located at the path specified. Enter the correct path to Yahoo Messenger in the Advert Options tab and try again.</source>
        <comment>not-located-for-clean</comment>
        <translation>Yahoo Messenger दिए गए पथ पर स्थित नहीं है। &quot;विज्ञापन विकल्प&quot; टैब में Yahoo Messenger का सही पथ दर्ज करें और फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>Yahoo Messenger is running. Close Yahoo Messenger and try again.</source>
        <comment>running</comment>
        <translation>Yahoo Messenger चल रहा है। Yahoo Messenger बंद करें और फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>You must select at least one option first.</source>
        <comment>nothing-ticked</comment>
        <translation>आपको पहले कम से कम एक विकल्प चुनना होगा।</translation>
    </message>
    <message>
        <source>Another Quellix run is changing this installation. Nothing was changed.</source>
        <comment>another-run</comment>
        <translation>Quellix की एक अन्य प्रक्रिया इस इंस्टॉलेशन को बदल रही है। कुछ भी नहीं बदला गया।</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; lies in the Wine prefix %2, not in this one (%3): choose that installation, or work on that prefix. Nothing was changed.</source>
        <comment>foreign-folder</comment>
        <translation>फ़ोल्डर &quot;%1&quot; Wine प्रीफ़िक्स %2 में है, इस प्रीफ़िक्स (%3) में नहीं: वह इंस्टॉलेशन चुनें, या उस प्रीफ़िक्स पर काम करें। कुछ भी नहीं बदला गया।</translation>
    </message>
    <message>
        <source>The YahooMessenger.exe in &quot;%1&quot; is version %2, but version %3 is registered: the adverts of one release would be removed at the places of another. Install Yahoo Messenger again, or choose the folder of the registered version. Nothing was changed.</source>
        <comment>mismatch</comment>
        <translation>&quot;%1&quot; में YahooMessenger.exe का संस्करण %2 है, पर पंजीकृत संस्करण %3 है: एक रिलीज़ के विज्ञापन किसी दूसरी रिलीज़ की जगहों पर हटाए जाते। Yahoo Messenger फिर से इंस्टॉल करें, या पंजीकृत संस्करण का फ़ोल्डर चुनें। कुछ भी नहीं बदला गया।</translation>
    </message>
    <message>
        <source>%1 Nothing was changed.</source>
        <comment>not-writable</comment>
        <translation>%1 कुछ भी नहीं बदला गया।</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; belongs to another release of Yahoo Messenger (%2) than the one installed (%3): Yahoo Messenger was reinstalled or updated after the backup was made, so nothing was changed.</source>
        <comment>backup-of-other-release</comment>
        <translation>बैकअप &quot;%1&quot; Yahoo Messenger की किसी दूसरी रिलीज़ (%2) का है, इंस्टॉल की गई रिलीज़ (%3) का नहीं: बैकअप बनने के बाद Yahoo Messenger फिर से इंस्टॉल या अपडेट किया गया, इसलिए कुछ भी नहीं बदला गया।</translation>
    </message>
    <message>
        <source>The original of the skin file &quot;%1&quot; kept in &quot;%2&quot; is no longer the file this program kept, so nothing was changed.</source>
        <comment>kept-skin-changed</comment>
        <translation>स्किन फ़ाइल &quot;%1&quot; की &quot;%2&quot; में रखी गई मूल प्रति अब वह फ़ाइल नहीं है जो इस प्रोग्राम ने रखी थी, इसलिए कुछ भी नहीं बदला गया।</translation>
    </message>
    <message>
        <source>The original of the skin file &quot;%1&quot; was kept from another release of Yahoo Messenger, so nothing was changed.</source>
        <comment>skin-other-release</comment>
        <translation>स्किन फ़ाइल &quot;%1&quot; की मूल प्रति Yahoo Messenger की किसी दूसरी रिलीज़ से रखी गई थी, इसलिए कुछ भी नहीं बदला गया।</translation>
    </message>
    <message>
        <source>The original of the skin file &quot;%1&quot; was kept from another release of Yahoo Messenger (version %2), so nothing was changed.</source>
        <comment>skin-other-version</comment>
        <translation>स्किन फ़ाइल &quot;%1&quot; की मूल प्रति Yahoo Messenger की किसी दूसरी रिलीज़ (संस्करण %2) से रखी गई थी, इसलिए कुछ भी नहीं बदला गया।</translation>
    </message>
    <message>
        <source>The skin file &quot;%1&quot; could not be read, so nothing was changed.</source>
        <comment>skin-unreadable</comment>
        <translation>स्किन फ़ाइल &quot;%1&quot; पढ़ी नहीं जा सकी, इसलिए कुछ भी नहीं बदला गया।</translation>
    </message>
    <message>
        <source>The skin file &quot;%1&quot; is not one this program recognises, so nothing was changed.</source>
        <comment>skin-unrecognised</comment>
        <translation>स्किन फ़ाइल &quot;%1&quot; को यह प्रोग्राम नहीं पहचानता, इसलिए कुछ भी नहीं बदला गया।</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; carries this program&apos;s patches: it is not Yahoo Messenger&apos;s original, so restoring it brings back only some of the adverts. Restore it anyway?</source>
        <comment>backup-carries-patches</comment>
        <translation>बैकअप &quot;%1&quot; में इस प्रोग्राम के पैच हैं: यह Yahoo Messenger की मूल फ़ाइल नहीं है, इसलिए इसे पुनर्स्थापित करने से केवल कुछ विज्ञापन वापस आएँगे। क्या फिर भी इसे पुनर्स्थापित करें?</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; is of the installed release of Yahoo Messenger, but the installed YahooMessenger.exe also differs from it in places this program never changes: another program changed it, or it is damaged. Restore the backup over it anyway?</source>
        <comment>backup-changed-elsewhere</comment>
        <translation>बैकअप &quot;%1&quot; Yahoo Messenger की इंस्टॉल की गई रिलीज़ का है, पर इंस्टॉल की गई YahooMessenger.exe उससे उन जगहों पर भी अलग है जिन्हें यह प्रोग्राम कभी नहीं बदलता: किसी अन्य प्रोग्राम ने उसे बदला है, या वह क्षतिग्रस्त है। क्या फिर भी बैकअप को उसके ऊपर पुनर्स्थापित करें?</translation>
    </message>
    <message>
        <source>the messenger&apos;s settings key &quot;%1&quot; does not exist yet; start Yahoo Messenger once.</source>
        <comment>no-settings-key</comment>
        <translation>मैसेंजर की सेटिंग कुंजी &quot;%1&quot; अभी मौजूद नहीं है; Yahoo Messenger एक बार शुरू करें।</translation>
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
        <translation>Quellix वेबसाइट</translation>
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
        <translation>Quellix लोगो</translation>
    </message>
    <message>
        <source>Checking for updates ...</source>
        <translation>अपडेट की जाँच हो रही है ...</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Yahoo Messenger Backup: Successfully Created</source>
        <comment>backup-created</comment>
        <translation>Yahoo Messenger बैकअप: सफलतापूर्वक बनाया गया</translation>
    </message>
    <message>
        <source>Yahoo Messenger Backup: Unable to Create Backup</source>
        <comment>backup-not-created</comment>
        <translation>Yahoo Messenger बैकअप: बैकअप नहीं बनाया जा सका</translation>
    </message>
    <message>
        <source>Yahoo Messenger Backup: Original Backup Kept</source>
        <comment>backup-kept</comment>
        <translation>Yahoo Messenger बैकअप: मूल बैकअप रखा गया</translation>
    </message>
    <message>
        <source>Yahoo Messenger Backup: Not Created, Yahoo Messenger Already Carries Patches</source>
        <comment>backup-not-created-patched</comment>
        <translation>Yahoo Messenger बैकअप: नहीं बनाया गया, Yahoo Messenger में पहले से पैच हैं</translation>
    </message>
    <message>
        <source>Yahoo Messenger Backup: Not Replaced, Yahoo Messenger Already Carries Patches</source>
        <comment>backup-not-replaced-patched</comment>
        <translation>Yahoo Messenger बैकअप: नहीं बदला गया, Yahoo Messenger में पहले से पैच हैं</translation>
    </message>
    <message>
        <source>Yahoo Messenger Backup: Successfully Restored</source>
        <comment>backup-restored</comment>
        <translation>Yahoo Messenger बैकअप: सफलतापूर्वक पुनर्स्थापित किया गया</translation>
    </message>
    <message>
        <source>Yahoo Messenger Backup: Unable to Restore</source>
        <comment>backup-not-restored</comment>
        <translation>Yahoo Messenger बैकअप: पुनर्स्थापित नहीं किया जा सका</translation>
    </message>
    <message>
        <source>Main Messenger Advert: Successfully Patched</source>
        <comment>main-advert-patched</comment>
        <translation>मुख्य मैसेंजर विज्ञापन: सफलतापूर्वक पैच किया गया</translation>
    </message>
    <message>
        <source>Main Messenger Advert: Already Patched</source>
        <comment>main-advert-already</comment>
        <translation>मुख्य मैसेंजर विज्ञापन: पहले से पैच है</translation>
    </message>
    <message>
        <source>Change Room Banner: Successfully Patched</source>
        <comment>change-room-patched</comment>
        <translation>चेंज रूम बैनर: सफलतापूर्वक पैच किया गया</translation>
    </message>
    <message>
        <source>Change Room Banner: Not Found or Already Patched</source>
        <comment>change-room-not-patched</comment>
        <translation>चेंज रूम बैनर: नहीं मिला या पहले से पैच है</translation>
    </message>
    <message>
        <source>Chat Room Advert: Successfully Patched</source>
        <comment>chat-room-patched</comment>
        <translation>चैट रूम विज्ञापन: सफलतापूर्वक पैच किया गया</translation>
    </message>
    <message>
        <source>Chat Room Advert: Not Found or Already Patched</source>
        <comment>chat-room-not-patched</comment>
        <translation>चैट रूम विज्ञापन: नहीं मिला या पहले से पैच है</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad: Successfully Patched</source>
        <comment>webcam-patched</comment>
        <translation>वेबकैम व्यूअर विज्ञापन: सफलतापूर्वक पैच किया गया</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad: Not Found or Already Patched</source>
        <comment>webcam-not-patched</comment>
        <translation>वेबकैम व्यूअर विज्ञापन: नहीं मिला या पहले से पैच है</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad Medium: Successfully Patched</source>
        <comment>webcam-medium-patched</comment>
        <translation>वेबकैम व्यूअर विज्ञापन (मध्यम): सफलतापूर्वक पैच किया गया</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad Medium: Not Found or Already Patched</source>
        <comment>webcam-medium-not-patched</comment>
        <translation>वेबकैम व्यूअर विज्ञापन (मध्यम): नहीं मिला या पहले से पैच है</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad Big: Successfully Patched</source>
        <comment>webcam-big-patched</comment>
        <translation>वेबकैम व्यूअर विज्ञापन (बड़ा): सफलतापूर्वक पैच किया गया</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad Big: Not Found or Already Patched</source>
        <comment>webcam-big-not-patched</comment>
        <translation>वेबकैम व्यूअर विज्ञापन (बड़ा): नहीं मिला या पहले से पैच है</translation>
    </message>
    <message>
        <source>Webcam Upload Ad: Successfully Patched</source>
        <comment>webcam-upload-patched</comment>
        <translation>वेबकैम अपलोड विज्ञापन: सफलतापूर्वक पैच किया गया</translation>
    </message>
    <message>
        <source>Webcam Upload Ad: Not Found or Already Patched</source>
        <comment>webcam-upload-not-patched</comment>
        <translation>वेबकैम अपलोड विज्ञापन: नहीं मिला या पहले से पैच है</translation>
    </message>
    <message>
        <source>Video Call Advert: Successfully Patched</source>
        <comment>video-call-patched</comment>
        <translation>वीडियो कॉल विज्ञापन: सफलतापूर्वक पैच किया गया</translation>
    </message>
    <message>
        <source>Video Call Advert: Not Found or Already Patched</source>
        <comment>video-call-not-patched</comment>
        <translation>वीडियो कॉल विज्ञापन: नहीं मिला या पहले से पैच है</translation>
    </message>
    <message>
        <source>Urls: Successfully Patched</source>
        <comment>urls-patched</comment>
        <translation>URL: सफलतापूर्वक पैच किए गए</translation>
    </message>
    <message>
        <source>Urls: Not Found or Already Patched</source>
        <comment>urls-not-patched</comment>
        <translation>URL: नहीं मिले या पहले से पैच हैं</translation>
    </message>
    <message>
        <source>IM Statusbar Advert: Successfully Removed</source>
        <comment>im-statusbar-removed</comment>
        <translation>IM स्थिति पट्टी विज्ञापन: सफलतापूर्वक हटाया गया</translation>
    </message>
    <message>
        <source>HTML Replacement File: Already Exists</source>
        <comment>replacement-exists</comment>
        <translation>HTML प्रतिस्थापन फ़ाइल: पहले से मौजूद है</translation>
    </message>
    <message>
        <source>HTML Replacement File: Successfully Saved</source>
        <comment>replacement-saved</comment>
        <translation>HTML प्रतिस्थापन फ़ाइल: सफलतापूर्वक सहेजी गई</translation>
    </message>
    <message>
        <source>HTML Replacement File: Successfully Removed</source>
        <comment>replacement-removed</comment>
        <translation>HTML प्रतिस्थापन फ़ाइल: सफलतापूर्वक हटाई गई</translation>
    </message>
    <message>
        <source>HTML Replacement File: Unable to Remove</source>
        <comment>replacement-not-removed</comment>
        <translation>HTML प्रतिस्थापन फ़ाइल: हटाई नहीं जा सकी</translation>
    </message>
    <message>
        <source>Save: Successfully saved changes to Yahoo Messenger</source>
        <comment>saved</comment>
        <translation>सहेजना: Yahoo Messenger में बदलाव सफलतापूर्वक सहेजे गए</translation>
    </message>
    <message>
        <source>Save: Cannot save, Yahoo Messenger is being used by another program</source>
        <comment>not-saved</comment>
        <translation>सहेजना: सहेजा नहीं जा सकता, Yahoo Messenger किसी अन्य प्रोग्राम द्वारा उपयोग में है</translation>
    </message>
    <message>
        <source>Multiple Instances: Successfully Disabled</source>
        <comment>multiple-instances-disabled</comment>
        <translation>एकाधिक इंस्टेंस: सफलतापूर्वक अक्षम किए गए</translation>
    </message>
    <message>
        <source>Multiple Instances: Successfully Enabled</source>
        <comment>multiple-instances-enabled</comment>
        <translation>एकाधिक इंस्टेंस: सफलतापूर्वक सक्षम किए गए</translation>
    </message>
    <message>
        <source>Auto Start: Successfully Disabled</source>
        <comment>auto-start-disabled</comment>
        <translation>अपने आप शुरू होना: सफलतापूर्वक अक्षम किया गया</translation>
    </message>
    <message>
        <source>Auto Start: Unable to Disable</source>
        <comment>auto-start-not-disabled</comment>
        <translation>अपने आप शुरू होना: अक्षम नहीं किया जा सका</translation>
    </message>
    <message>
        <source>Smiley Search: Successfully Disabled</source>
        <comment>smiley-search-disabled</comment>
        <translation>स्माइली खोज: सफलतापूर्वक अक्षम की गई</translation>
    </message>
    <message>
        <source>Smiley Search: Successfully Enabled</source>
        <comment>smiley-search-enabled</comment>
        <translation>स्माइली खोज: सफलतापूर्वक सक्षम की गई</translation>
    </message>
    <message>
        <source>Insider Button: Successfully Removed</source>
        <comment>insider-removed</comment>
        <translation>इनसाइडर बटन: सफलतापूर्वक हटाया गया</translation>
    </message>
    <message>
        <source>Email Button: Successfully Removed</source>
        <comment>email-removed</comment>
        <translation>ईमेल बटन: सफलतापूर्वक हटाया गया</translation>
    </message>
    <message>
        <source>Mobile Button: Successfully Removed</source>
        <comment>mobile-removed</comment>
        <translation>मोबाइल बटन: सफलतापूर्वक हटाया गया</translation>
    </message>
    <message>
        <source>Voice Button: Successfully Removed</source>
        <comment>voice-removed</comment>
        <translation>वॉइस बटन: सफलतापूर्वक हटाया गया</translation>
    </message>
    <message>
        <source>Contact Card: Successfully Removed</source>
        <comment>contact-card-removed</comment>
        <translation>संपर्क कार्ड: सफलतापूर्वक हटाया गया</translation>
    </message>
    <message>
        <source>Plugins Toolbar: Successfully Removed</source>
        <comment>plugins-removed</comment>
        <translation>प्लग-इन टूलबार: सफलतापूर्वक हटाया गया</translation>
    </message>
    <message>
        <source>Contacts Tab: Successfully Removed</source>
        <comment>contacts-tab-removed</comment>
        <translation>संपर्क टैब: सफलतापूर्वक हटाया गया</translation>
    </message>
    <message>
        <source>YUpdates Tab: Successfully Removed</source>
        <comment>updates-tab-removed</comment>
        <translation>YUpdates टैब: सफलतापूर्वक हटाया गया</translation>
    </message>
    <message>
        <source>System Notifications: Successfully Removed</source>
        <comment>notifications-removed</comment>
        <translation>सिस्टम सूचनाएँ: सफलतापूर्वक हटाई गईं</translation>
    </message>
    <message>
        <source>Yahoo UI Options: Nothing to Restore</source>
        <comment>ui-nothing-to-restore</comment>
        <translation>Yahoo UI विकल्प: पुनर्स्थापित करने के लिए कुछ नहीं है</translation>
    </message>
    <message>
        <source>Yahoo UI Options: Successfully Restored</source>
        <comment>ui-restored</comment>
        <translation>Yahoo UI विकल्प: सफलतापूर्वक पुनर्स्थापित किए गए</translation>
    </message>
    <message>
        <source>Interrupted Run: Journal Unreadable, Removed</source>
        <comment>interrupted-journal-removed</comment>
        <translation>बाधित प्रक्रिया: जर्नल पढ़ा नहीं जा सका, हटा दिया गया</translation>
    </message>
    <message>
        <source>Interrupted Run: Successfully Finished</source>
        <comment>interrupted-finished</comment>
        <translation>बाधित प्रक्रिया: सफलतापूर्वक पूरी की गई</translation>
    </message>
    <message>
        <source>Interrupted Run: Not Finished for %1, Changed Since or No Longer Staged</source>
        <comment>interrupted-not-finished</comment>
        <translation>बाधित प्रक्रिया: %1 के लिए पूरी नहीं की गई, तब से बदल गया है या अब तैयार नहीं रखा है</translation>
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
        <translation>फ़ोल्डर: %1</translation>
    </message>
    <message>
        <source>Found by: %1</source>
        <comment>found-by</comment>
        <translation>कैसे मिला: %1</translation>
    </message>
    <message>
        <source>Wine prefix: %1</source>
        <comment>wine-prefix</comment>
        <translation>Wine प्रीफ़िक्स: %1</translation>
    </message>
    <message>
        <source>Wine prefix: %1 (%2)</source>
        <comment>wine-prefix-made-by</comment>
        <translation>Wine प्रीफ़िक्स: %1 (%2)</translation>
    </message>
    <message>
        <source>Folder on this machine: %1</source>
        <comment>folder-here</comment>
        <translation>इस कंप्यूटर पर फ़ोल्डर: %1</translation>
    </message>
    <message>
        <source>(on this machine: %1)</source>
        <comment>on-this-machine</comment>
        <translation>(इस कंप्यूटर पर: %1)</translation>
    </message>
    <message>
        <source>Yahoo Messenger</source>
        <comment>messenger</comment>
        <translation>Yahoo Messenger</translation>
    </message>
    <message>
        <source>Version: none registered</source>
        <comment>version-none</comment>
        <translation>संस्करण: कोई पंजीकृत नहीं</translation>
    </message>
    <message>
        <source>Version: %1 (supported; not registered: YahooMessenger.exe&apos;s own)</source>
        <comment>version-unregistered</comment>
        <translation>संस्करण: %1 (समर्थित; पंजीकृत नहीं: YahooMessenger.exe का अपना)</translation>
    </message>
    <message>
        <source>Version: %1 (supported)</source>
        <comment>version-supported</comment>
        <translation>संस्करण: %1 (समर्थित)</translation>
    </message>
    <message>
        <source>Version: %1 (not supported)</source>
        <comment>version-not-supported</comment>
        <translation>संस्करण: %1 (समर्थित नहीं)</translation>
    </message>
    <message>
        <source>Running: yes</source>
        <comment>running</comment>
        <translation>चल रहा है: हाँ</translation>
    </message>
    <message>
        <source>Running: no</source>
        <comment>not-running</comment>
        <translation>चल रहा है: नहीं</translation>
    </message>
    <message>
        <source>YahooMessenger.exe: found</source>
        <comment>executable</comment>
        <translation>YahooMessenger.exe: मिली</translation>
    </message>
    <message>
        <source>YahooMessenger.exe: found (file version %1)</source>
        <comment>executable-version</comment>
        <translation>YahooMessenger.exe: मिली (फ़ाइल संस्करण %1)</translation>
    </message>
    <message>
        <source>YahooMessenger.exe: not found</source>
        <comment>no-executable</comment>
        <translation>YahooMessenger.exe: नहीं मिली</translation>
    </message>
    <message>
        <source>Mismatch: YahooMessenger.exe is version %1, but version %2 is registered; the advert options change nothing here until they agree</source>
        <comment>mismatch</comment>
        <translation>बेमेल: YahooMessenger.exe का संस्करण %1 है, पर पंजीकृत संस्करण %2 है; जब तक ये मेल नहीं खाते, विज्ञापन विकल्प यहाँ कुछ नहीं बदलते</translation>
    </message>
    <message>
        <source>Adverts</source>
        <comment>adverts</comment>
        <translation>विज्ञापन</translation>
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
        <translation>बैकअप YahooMessenger.bak: %1</translation>
    </message>
    <message>
        <source>Made at: %1</source>
        <comment>backup-made-at</comment>
        <translation>बनाने का स्थान: %1</translation>
    </message>
    <message>
        <source>At: %1</source>
        <comment>backup-at</comment>
        <translation>स्थान: %1</translation>
    </message>
    <message>
        <source>Left by an earlier version, not this installation&apos;s original: %1</source>
        <comment>earlier-backup</comment>
        <translation>किसी पिछले संस्करण द्वारा छोड़ा गया, इस इंस्टॉलेशन का मूल नहीं: %1</translation>
    </message>
    <message>
        <source>HTML replacement file: present, background %1</source>
        <comment>html-present</comment>
        <translation>HTML प्रतिस्थापन फ़ाइल: मौजूद, पृष्ठभूमि %1</translation>
    </message>
    <message>
        <source>HTML replacement file: present, background unknown</source>
        <comment>html-present-unknown</comment>
        <translation>HTML प्रतिस्थापन फ़ाइल: मौजूद, पृष्ठभूमि अज्ञात</translation>
    </message>
    <message>
        <source>HTML replacement file: absent</source>
        <comment>html-absent</comment>
        <translation>HTML प्रतिस्थापन फ़ाइल: मौजूद नहीं</translation>
    </message>
    <message>
        <source>Skins</source>
        <comment>skins</comment>
        <translation>स्किन</translation>
    </message>
    <message>
        <source>%1; original kept</source>
        <comment>original-kept</comment>
        <translation>%1; मूल प्रति रखी गई</translation>
    </message>
    <message>
        <source>%1; original not kept</source>
        <comment>original-not-kept</comment>
        <translation>%1; मूल प्रति नहीं रखी गई</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>settings</comment>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <source>Multiple instances: %1</source>
        <comment>multiple-instances</comment>
        <translation>एकाधिक इंस्टेंस: %1</translation>
    </message>
    <message>
        <source>Start with Windows: %1</source>
        <comment>start-with-windows</comment>
        <translation>Windows के साथ शुरू होना: %1</translation>
    </message>
    <message>
        <source>Smiley search: %1</source>
        <comment>smiley-search</comment>
        <translation>स्माइली खोज: %1</translation>
    </message>
    <message>
        <source>%1 (cannot be switched: %2)</source>
        <comment>unswitchable</comment>
        <translation>%1 (चालू/बंद नहीं किया जा सकता: %2)</translation>
    </message>
    <message>
        <source>Interrupted run, finished by the next run that changes anything:</source>
        <comment>interrupted</comment>
        <translation>बाधित प्रक्रिया, जो कुछ भी बदलने वाली अगली प्रक्रिया से पूरी होगी:</translation>
    </message>
    <message>
        <source>on</source>
        <comment>on</comment>
        <translation>चालू</translation>
    </message>
    <message>
        <source>off</source>
        <comment>off</comment>
        <translation>बंद</translation>
    </message>
    <message>
        <source>removed</source>
        <comment>advert-removed</comment>
        <translation>हटाया गया</translation>
    </message>
    <message>
        <source>present</source>
        <comment>advert-present</comment>
        <translation>मौजूद</translation>
    </message>
    <message>
        <source>not found</source>
        <comment>advert-not-found</comment>
        <translation>नहीं मिला</translation>
    </message>
    <message>
        <source>absent</source>
        <comment>backup-absent</comment>
        <translation>मौजूद नहीं</translation>
    </message>
    <message>
        <source>the original of this release</source>
        <comment>backup-original</comment>
        <translation>इस रिलीज़ का मूल</translation>
    </message>
    <message>
        <source>of another release: Yahoo Messenger was reinstalled or updated after the backup was made; apply the advert options again</source>
        <comment>backup-other-release</comment>
        <translation>दूसरी रिलीज़ का: बैकअप बनने के बाद Yahoo Messenger फिर से इंस्टॉल या अपडेट किया गया; विज्ञापन विकल्प फिर से लागू करें</translation>
    </message>
    <message>
        <source>of this release, but the executable also differs from it where this program never writes (changed by another program, or damaged)</source>
        <comment>backup-changed-elsewhere</comment>
        <translation>इस रिलीज़ का, पर प्रोग्राम फ़ाइल उससे वहाँ भी अलग है जहाँ यह प्रोग्राम कभी नहीं लिखता (किसी अन्य प्रोग्राम ने बदली है, या क्षतिग्रस्त है)</translation>
    </message>
    <message>
        <source>carries patches: it is not an original</source>
        <comment>backup-carries-patches</comment>
        <translation>इसमें पैच हैं: यह मूल नहीं है</translation>
    </message>
    <message>
        <source>present, but YahooMessenger.exe was not found, so its release is unknown</source>
        <comment>backup-no-executable</comment>
        <translation>मौजूद, पर YahooMessenger.exe नहीं मिली, इसलिए इसकी रिलीज़ अज्ञात है</translation>
    </message>
    <message>
        <source>as installed</source>
        <comment>skin-as-installed</comment>
        <translation>इंस्टॉल की गई स्थिति में</translation>
    </message>
    <message>
        <source>changed by Quellix</source>
        <comment>skin-changed</comment>
        <translation>Quellix द्वारा परिवर्तित</translation>
    </message>
    <message>
        <source>not recognised</source>
        <comment>skin-not-recognised</comment>
        <translation>अपरिचित</translation>
    </message>
    <message>
        <source>missing</source>
        <comment>skin-missing</comment>
        <translation>गायब</translation>
    </message>
    <message>
        <source>Main Messenger Advert</source>
        <comment>main</comment>
        <translation>मुख्य मैसेंजर विज्ञापन</translation>
    </message>
    <message>
        <source>Change Room Banner</source>
        <comment>change-room</comment>
        <translation>चेंज रूम बैनर</translation>
    </message>
    <message>
        <source>Chat Room Advert</source>
        <comment>chat-room</comment>
        <translation>चैट रूम विज्ञापन</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad</source>
        <comment>webcam</comment>
        <translation>वेबकैम व्यूअर विज्ञापन</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad Medium</source>
        <comment>webcam-medium</comment>
        <translation>वेबकैम व्यूअर विज्ञापन (मध्यम)</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad Big</source>
        <comment>webcam-big</comment>
        <translation>वेबकैम व्यूअर विज्ञापन (बड़ा)</translation>
    </message>
    <message>
        <source>Webcam Upload Ad</source>
        <comment>webcam-upload</comment>
        <translation>वेबकैम अपलोड विज्ञापन</translation>
    </message>
    <message>
        <source>Video Call Advert</source>
        <comment>video-call</comment>
        <translation>वीडियो कॉल विज्ञापन</translation>
    </message>
    <message>
        <source>Urls</source>
        <comment>urls</comment>
        <translation>URL</translation>
    </message>
    <message>
        <source>IM window</source>
        <comment>im-window</comment>
        <translation>निजी संदेश विंडो</translation>
    </message>
    <message>
        <source>Friend list</source>
        <comment>friend-list</comment>
        <translation>मित्र सूची</translation>
    </message>
    <message>
        <source>Contact card</source>
        <comment>contact-card</comment>
        <translation>संपर्क कार्ड</translation>
    </message>
    <message>
        <source>Insider Button</source>
        <comment>insider</comment>
        <translation>इनसाइडर बटन</translation>
    </message>
    <message>
        <source>Email Button</source>
        <comment>email</comment>
        <translation>ईमेल बटन</translation>
    </message>
    <message>
        <source>Mobile Button</source>
        <comment>mobile</comment>
        <translation>मोबाइल बटन</translation>
    </message>
    <message>
        <source>Voice Button</source>
        <comment>voice</comment>
        <translation>वॉइस बटन</translation>
    </message>
    <message>
        <source>Contact Card</source>
        <comment>option-contact-card</comment>
        <translation>संपर्क कार्ड</translation>
    </message>
    <message>
        <source>Plugins Toolbar</source>
        <comment>plugins-toolbar</comment>
        <translation>प्लग-इन टूलबार</translation>
    </message>
    <message>
        <source>Contacts Tab</source>
        <comment>contacts-tab</comment>
        <translation>संपर्क टैब</translation>
    </message>
    <message>
        <source>YUpdates Tab</source>
        <comment>yupdates-tab</comment>
        <translation>YUpdates टैब</translation>
    </message>
    <message>
        <source>System Notifications</source>
        <comment>system-notifications</comment>
        <translation>सिस्टम सूचनाएँ</translation>
    </message>
</context>
<context>
    <name>StatusWindow</name>
    <message>
        <source>Status</source>
        <translation>स्थिति</translation>
    </message>
    <message>
        <source>Applying selected Options ...</source>
        <translation>चुने गए विकल्प लागू किए जा रहे हैं ...</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>प्रगति</translation>
    </message>
    <message>
        <source>Status lines</source>
        <translation>स्थिति पंक्तियाँ</translation>
    </message>
    <message>
        <source>Load Yahoo Messenger after closing this window.</source>
        <translation>यह विंडो बंद करने के बाद Yahoo Messenger शुरू करें।</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Applying Options Complete</source>
        <translation>विकल्प लागू करना पूरा हुआ</translation>
    </message>
</context>
<context>
    <name>UiOptionsPage</name>
    <message>
        <source>Yahoo UI Options</source>
        <translation>Yahoo UI विकल्प</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>विकल्प</translation>
    </message>
    <message>
        <source>Remove Insider Button</source>
        <translation>इनसाइडर बटन हटाएँ</translation>
    </message>
    <message>
        <source>Remove Email Button</source>
        <translation>ईमेल बटन हटाएँ</translation>
    </message>
    <message>
        <source>Remove Mobile Button</source>
        <translation>मोबाइल बटन हटाएँ</translation>
    </message>
    <message>
        <source>Remove Voice Button</source>
        <translation>वॉइस बटन हटाएँ</translation>
    </message>
    <message>
        <source>Remove Contact Card</source>
        <translation>संपर्क कार्ड हटाएँ</translation>
    </message>
    <message>
        <source>Remove Plugins Toolbar</source>
        <translation>प्लग-इन टूलबार हटाएँ</translation>
    </message>
    <message>
        <source>Remove Contacts Tab</source>
        <translation>संपर्क टैब हटाएँ</translation>
    </message>
    <message>
        <source>Remove YUpdates Tab</source>
        <translation>YUpdates टैब हटाएँ</translation>
    </message>
    <message>
        <source>Remove System Notifications</source>
        <translation>सिस्टम सूचनाएँ हटाएँ</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>सभी चुनें</translation>
    </message>
    <message>
        <source>All of the Yahoo UI Options are for Yahoo Messenger 11 and 10 only.</source>
        <translation>सभी Yahoo UI विकल्प केवल Yahoo Messenger 11 और 10 के लिए हैं।</translation>
    </message>
    <message>
        <source>Yahoo Messenger folder</source>
        <translation>Yahoo Messenger फ़ोल्डर</translation>
    </message>
    <message>
        <source>Yahoo Messenger Version:</source>
        <translation>Yahoo Messenger संस्करण:</translation>
    </message>
    <message>
        <source>Apply Options</source>
        <translation>विकल्प लागू करें</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Failed: </source>
        <translation>विफल: </translation>
    </message>
    <message>
        <source>The check for updates could not be made.
</source>
        <translation>अपडेट की जाँच नहीं की जा सकी।
</translation>
    </message>
    <message>
        <source>There are no new versions available.</source>
        <translation>कोई नया संस्करण उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>There are no advertised versions available.
Do you want to open the update web page?</source>
        <translation>कोई घोषित संस्करण उपलब्ध नहीं है।
क्या आप अपडेट वेब पेज खोलना चाहते हैं?</translation>
    </message>
</context>
<context>
    <name>UpdateDownloadDialog</name>
    <message>
        <source>Download New Version</source>
        <translation>नया संस्करण डाउनलोड करें</translation>
    </message>
    <message>
        <source>File :</source>
        <translation>फ़ाइल :</translation>
    </message>
    <message>
        <source>Speed :</source>
        <translation>गति :</translation>
    </message>
    <message>
        <source>Status :</source>
        <translation>स्थिति :</translation>
    </message>
    <message>
        <source>Downloading file</source>
        <translation>फ़ाइल डाउनलोड हो रही है</translation>
    </message>
    <message>
        <source>Elapsed Time :</source>
        <translation>बीता समय :</translation>
    </message>
    <message>
        <source>Remaining Time :</source>
        <translation>शेष समय :</translation>
    </message>
    <message>
        <source>Transfer :</source>
        <translation>स्थानांतरण :</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Do you want to cancel the download?</source>
        <translation>क्या आप डाउनलोड रद्द करना चाहते हैं?</translation>
    </message>
    <message>
        <source>The update was not completed.</source>
        <translation>अपडेट पूरा नहीं हुआ।</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <extracomment>%1 of %2 bytes transferred, %3 per cent</extracomment>
        <translation>%2 में से %1 (%3%)</translation>
    </message>
    <message>
        <source>%1/sec</source>
        <translation>%1/सेकंड</translation>
    </message>
</context>
<context>
    <name>UpdateOfferDialog</name>
    <message>
        <source>New Version Available</source>
        <translation>नया संस्करण उपलब्ध है</translation>
    </message>
    <message>
        <source>Readme</source>
        <translation>मुझे पढ़ें</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>डाउनलोड करें</translation>
    </message>
    <message>
        <source>Open Web Page</source>
        <translation>वेब पेज खोलें</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक</translation>
    </message>
    <message>
        <source>Opens the web page: here Quellix is updated by its package or a new build, not by a Windows installer.</source>
        <translation>वेब पेज खोलता है: यहाँ Quellix अपने पैकेज या नए बिल्ड से अपडेट होता है, Windows इंस्टॉलर से नहीं।</translation>
    </message>
    <message>
        <source>The downloaded file is corrupted.</source>
        <translation>डाउनलोड की गई फ़ाइल दूषित है।</translation>
    </message>
    <message>
        <source>The application will close to start the update.</source>
        <translation>अपडेट शुरू करने के लिए प्रोग्राम बंद हो जाएगा।</translation>
    </message>
</context>
<context>
    <name>VersionsPage</name>
    <message>
        <source>Supported Versions</source>
        <translation>समर्थित संस्करण</translation>
    </message>
    <message>
        <source>Ym Versions</source>
        <translation>Ym संस्करण</translation>
    </message>
    <message>
        <source>Version Numbers</source>
        <translation>संस्करण संख्याएँ</translation>
    </message>
    <message>
        <source>Offsets</source>
        <translation>ऑफ़सेट</translation>
    </message>
</context>
</TS>
