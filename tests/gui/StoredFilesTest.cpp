/*
 * Checks the bundled files that StoredFiles hands out by index: their order, the pixel sizes of
 * the previews, the form of the skin XML and how the edited skins relate to the originals. Content
 * is read through item(). Two tests undo the known edits in one stored item and compare the result
 * with its original, so a change to one of such a pair must be matched in the other. The last test
 * writes files, through the platform of a GuiFixture.
 */
#include "skins/StoredFiles.h"

#include "GuiTestSupport.h"

#include <QXmlStreamReader>
#include <QtTest>

using namespace engine;
using namespace skins;
using namespace adverts;
using namespace shell;

namespace {

// The QByteArray constructor copies the bytes, so the result outlives the local they came from.
QByteArray item(int index) {
    const auto bytes = StoredFiles().content(index);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// An empty result means well formed. atEnd() also turns true on an error, so the loop stops at the
// first one and the line number points to it.
QString xmlError(const QByteArray& text) {
    QXmlStreamReader reader(text);
    while (!reader.atEnd())
        reader.readNext();
    return reader.hasError() ? reader.errorString() + " at line " + QString::number(reader.lineNumber())
                             : QString();
}

// The width and height a JPEG's frame header gives.
QSize jpegSize(const QByteArray& jpeg) {
    // Starts behind the two-byte start marker and hops from segment to segment. The bound keeps
    // the furthest byte read, at + 8, inside the data.
    for (qsizetype at = 2; at + 9 < jpeg.size();) {
        if (uchar(jpeg[at]) != 0xFF)
            return {};
        const uchar marker = uchar(jpeg[at + 1]);
        const int length = uchar(jpeg[at + 2]) << 8 | uchar(jpeg[at + 3]);
        // These markers are frame headers. Behind the length come one byte of precision, then the
        // height, then the width, hence the later bytes for the width. Bytes 0x02 0x2B give 2 *
        // 256 + 43 = 555.
        if (marker >= 0xC0 && marker <= 0xC3)
            return QSize(uchar(jpeg[at + 7]) << 8 | uchar(jpeg[at + 8]),
                         uchar(jpeg[at + 5]) << 8 | uchar(jpeg[at + 6]));
        // The length counts its own two bytes but not the two of the marker: a segment with length
        // 16 moves the position by 18.
        at += 2 + length;
    }
    // The default QSize is -1 by -1, so data without a readable frame header fails the comparison
    // with a real size.
    return {};
}

// The names as they stand in the template's markers. The position is also the bit number in the
// test that runs through the subsets.
const char* const kRegions[] = {"Insider", "Email",  "Mobile",  "Voice",
                                "SysNot",  "ConTab", "YUpdate", "Plugin"};

} // namespace

class StoredFilesTest : public QObject {
    Q_OBJECT

private slots:
    // The order matters beyond this test: the preview sizes are looked up by the plain numbers 0
    // to 5, and the skin test runs from one index to another.
    void theThirteenItemsInTheirOrder() {
        const QStringList names = {"MainAdvertPreview",  "ChangeRoomPreview",     "ChatRoomPreview",
                                   "WebcamPreview",      "VideoCallPreview",      "ImStatusbarPreview",
                                   "HelpDocument",       "ImWindowWithoutAdvert", "OriginalImWindow",
                                   "OriginalFriendList", "OriginalContactCard",   "MarkedFriendList",
                                   "EmptyContactCard"};
        QCOMPARE(StoredFiles::count(), 13);
        for (int i = 0; i < 13; ++i)
            QCOMPARE(QString::fromLatin1(StoredFiles::name(i).data(), StoredFiles::name(i).size()), names[i]);
        QCOMPARE(QByteArray(StoredFiles::fileName(StoredFiles::MarkedFriendList).data()),
                 QByteArray("FriendList_Temp.xml"));
    }

    void previewsHaveTheirSizes_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QSize>("size");
        QTest::newRow("main") << 0 << QSize(277, 555);
        QTest::newRow("change") << 1 << QSize(704, 409);
        QTest::newRow("chat") << 2 << QSize(704, 549);
        QTest::newRow("webcam") << 3 << QSize(380, 416);
        QTest::newRow("video") << 4 << QSize(480, 552);
        QTest::newRow("IM status") << 5 << QSize(521, 457);
    }
    void previewsHaveTheirSizes() {
        QFETCH(int, index);
        QFETCH(QSize, size);
        QCOMPARE(jpegSize(item(index)), size);
    }

    void skinsAreWellFormedAsciiWithCrLf() {
        // Takes the enumerators as an unbroken range, so an item placed between these two is
        // checked as a skin as well.
        for (int index = StoredFiles::ImWindowWithoutAdvert; index <= StoredFiles::EmptyContactCard;
             ++index) {
            const QByteArray text = item(index);
            QVERIFY2(xmlError(text).isEmpty(), qPrintable(QString::number(index) + ": " + xmlError(text)));
            QVERIFY(text.startsWith(
                "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\r\n<theme app=\"Y!Msgr\" version=\"2\" >\r\n"));
            // Equal counts mean that no line feed stands without its carriage return.
            QCOMPARE(text.count('\n'), text.count("\r\n"));
            // The cast is needed where char is signed: a byte from 0x80 up would be negative there
            // and pass.
            for (char c : text)
                QVERIFY(uchar(c) < 0x80);
            const bool imWindow =
                index == StoredFiles::ImWindowWithoutAdvert || index == StoredFiles::OriginalImWindow;
            QVERIFY(text.endsWith(imWindow ? "</theme>\r\n" : "</theme>"));
        }
        QCOMPARE(item(StoredFiles::EmptyContactCard),
                 QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\" ?>\r\n<theme app=\"Y!Msgr\" "
                            "version=\"2\" >\r\n\r\n</theme>"));
        // The last line has no line ending, so 215 line breaks make 216 lines.
        QCOMPARE(item(StoredFiles::OriginalContactCard).count("\r\n") + 1, 216);
    }

    void theImWindowPairDiffersInFourCommentedLabels() {
        const QByteArray withoutAdvert = item(StoredFiles::ImWindowWithoutAdvert);
        QByteArray restored = withoutAdvert;
        // The closing quote in the second id matters: without it the search would also match the
        // longer ids that begin the same way, such as the Tag one.
        for (const char* id :
             {"IMWnd.StatusBarTag", "IMWnd.StatusBar\"", "IMWnd.StatusBarGap", "IMWnd.StatusBarUrl\""}) {
            const qsizetype label = restored.indexOf(id);
            QVERIFY2(label > 0, id);
            const qsizetype open = restored.lastIndexOf("<!--<label", label);
            const qsizetype close = restored.indexOf("/>-->", label);
            QVERIFY2(open > 0 && close > label, id);
            // The end is cut first so that the position of the start stays valid. Skipping two
            // characters keeps the "/>" of the label and drops only the "-->".
            restored.remove(close + 2, 3);
            restored.remove(open, 4);
        }
        // Each commented label costs four characters in front and three behind, so four of them
        // make 28.
        QCOMPARE(withoutAdvert.size(), item(StoredFiles::OriginalImWindow).size() + 28);
        QCOMPARE(restored, item(StoredFiles::OriginalImWindow));
    }

    void theFriendListTemplateIsTheSkinWithSixteenMarkers() {
        QByteArray marked = item(StoredFiles::MarkedFriendList);
        for (const char* region : kRegions) {
            for (const QByteArray& marker :
                 {"<!-- {" + QByteArray(region) + "} -->", "<!-- {/" + QByteArray(region) + "} -->"}) {
                // Counted before the replacement, which would remove repeated markers without a
                // trace. Eight regions with an opening and a closing marker give the sixteen.
                QCOMPARE(marked.count(marker), 1);
                marked.replace(marker, "");
            }
        }
        // The one white-space change before the first region.
        marked.replace(QByteArray(14, ' ') + "\r\n\t\t\t  ", QByteArray(14, ' '));
        QCOMPARE(marked, item(StoredFiles::OriginalFriendList));
        // These are the elements whose width or height the UI options change. They are matched as
        // exact text, attribute order and spacing included, and must occur once.
        for (const char* tag :
             {"<dockpanel id=\"NewToolbar\" dock=\"top\" width=\"100%\" >",
              "<dockpanel id=\"NewToolbarLeft\" dock=\"left\" width=\"50%\" >",
              "<dockpanel id=\"NewToolbarRight\" dock=\"right\" width=\"51%\" >",
              "<dockpanel id=\"BottomPluginEdge\" dock=\"bottom\" height=\"7\" width=\"100%\" "
              "imagefile=\"BottomPluginEdge.png\" resizemargin=\"7,0,7,0\" />",
              "<dockpanel id=\"PluginPanel\" dock=\"bottom\" imagefile=\"PluginPanel.png\" width=\"100%\" "
              "resizemargin=\"5,5,5,5\" margin=\"5,3,5,0\" spacersize=\"5\" >"})
            QCOMPARE(item(StoredFiles::MarkedFriendList).count(tag), 1);
    }

    void theTemplateStaysWellFormedWhateverRegionsAreCommentedOut() {
        const QByteArray text = item(StoredFiles::MarkedFriendList);
        // Each number stands for one subset of the eight regions: 5 has bits 0 and 2 set and
        // comments out Insider and Mobile.
        for (int set = 0; set < 256; ++set) {
            QByteArray edited = text;
            for (int region = 0; region < 8; ++region) {
                if (!(set & (1 << region)))
                    continue;
                const QByteArray name = kRegions[region];
                // Without the first "-->" and the second "<!--" the two markers become one comment
                // around the region. XML comments cannot nest or contain "--", so a region holding
                // a comment of its own would fail here.
                edited.replace("<!-- {" + name + "} -->", "<!-- {" + name + "}");
                edited.replace("<!-- {/" + name + "} -->", "{/" + name + "} -->");
            }
            QVERIFY2(xmlError(edited).isEmpty(), qPrintable(QString::number(set) + ": " + xmlError(edited)));
        }
    }

    void writingCreatesOrTruncatesAndNeverCreatesFolders() {
        GuiFixture fixture;
        StoredFiles storage(fixture.system());
        const std::string card =
            "C:\\Program Files\\Yahoo!\\Messenger\\skins\\Default\\ContactCard\\ContactCard.xml";
        storage.writeToFile(StoredFiles::EmptyContactCard, card);
        // Goes over the file just written. The read below must give this content alone, so a write
        // that appended would fail.
        storage.writeToFile(StoredFiles::OriginalContactCard, card);
        const auto written = fixture.system().readFile(card);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(written.data()), qsizetype(written.size())),
                 item(StoredFiles::OriginalContactCard));
        const std::string missing =
            "C:\\Program Files\\Yahoo!\\Messenger\\skins\\Other\\IMWindow\\IMWindow.xml";
        QVERIFY_THROWS_EXCEPTION(platform::FileCreateError,
                                 storage.writeToFile(StoredFiles::ImWindowWithoutAdvert, missing));
        // The folder above the missing one is checked, so a path created only in part is noticed
        // too.
        QVERIFY(
            !std::filesystem::exists(fixture.native("C:\\Program Files\\Yahoo!\\Messenger\\skins\\Other")));
    }
};

QTEST_MAIN(StoredFilesTest)
#include "StoredFilesTest.moc"
