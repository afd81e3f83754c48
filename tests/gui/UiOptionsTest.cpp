/*
 * Checks what the UI options do to the friend list and contact card skins, at two levels. A table
 * of cases runs applyUiOptionsTo on the bare template text; the other tests tick items in the main
 * window, press Apply and read the files back through the fixture's platform. Removed elements are
 * looked for by parsing, since a plain text search would still find them inside a comment. The
 * failure cases pin the order the window has to keep: a skin that cannot be used is found before
 * anything is changed.
 */
#include "adverts/StatusWindow.h"
#include "engine/InstallationStore.h"
#include "shell/MainWindow.h"
#include "shell/OptionLists.h"
#include "shell/Windows.h"
#include "skins/FriendListEditor.h"
#include "skins/InstalledSkins.h"
#include "skins/SkinDerivation.h"
#include "widgets/MessageBox.h"

#include "GuiTestSupport.h"
#include "HeldFile.h"
#include "ui_MainWindow.h"

#include <QXmlStreamReader>
#include <QtTest>

using namespace engine;
using namespace skins;
using namespace widgets;
using namespace adverts;
using namespace shell;

namespace {

// Ends in a backslash because the paths below are appended to it directly. Those two are built
// from it at start-up in the order of declaration, so it has to stay above them.
const std::string kSkins = "C:\\Program Files\\Yahoo!\\Messenger\\skins\\Default\\";
const std::string kFriendList = kSkins + "FriendList\\FriendList.xml";
const std::string kCard = kSkins + "ContactCard\\ContactCard.xml";

// The ways a skin is made unusable before Apply is pressed. The test table carries the value as an
// int, and the test casts it back.
enum class Spoil { FriendListUnrecognised, FriendListMissing, CardUnrecognised, CardMissing, FriendListHeld };

// Gives a fresh string on each call, so a test can edit one copy in place and compare it with
// another.
std::string templateText() {
    const auto bytes = StoredFiles().content(StoredFiles::MarkedFriendList);
    return std::string(bytes.begin(), bytes.end());
}

// The reader also counts as being at its end after an error, so the loop cannot hang on broken
// text.
bool wellFormed(const std::string& text) {
    QXmlStreamReader reader(QByteArray::fromStdString(text));
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

// Whether the element with this id is live, not inside a comment.
bool live(const std::string& text, const std::string& id) {
    // The reader delivers a comment as a single token, so an element inside one never turns up as
    // a start element. Text that breaks off with an error before the element gives false as well,
    // which is why the table test checks wellFormed first.
    QXmlStreamReader reader(QByteArray::fromStdString(text));
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement &&
            reader.attributes().value("id") == QString::fromStdString(id))
            return true;
    return false;
}

// Reads the first live element with the id. The result is empty when there is none or it lacks the
// attribute, so an expected "0" also proves that the element itself was not commented out.
QString attribute(const std::string& text, const std::string& id, const char* name) {
    QXmlStreamReader reader(QByteArray::fromStdString(text));
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement &&
            reader.attributes().value("id") == QString::fromStdString(id))
            return reader.attributes().value(name).toString();
    return {};
}

} // namespace

class UiOptionsTest : public QObject {
    Q_OBJECT

private slots:
    // Each row holds the ticked options, the expected report lines in order, the ids that must no
    // longer be live, the three toolbar widths, and whether the opening ConTab marker is still in
    // its untouched form.
    void theFriendListFollowsTheTickedOptions_data() {
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("gone");
        QTest::addColumn<QStringList>("widths"); // NewToolbar, NewToolbarLeft, NewToolbarRight
        QTest::addColumn<bool>("conTabMarkers");

        const QStringList all = {
            "InsiderEdge",    "Insider",     "InsiderIcon",        "Email",
            "GoMobile",       "Voice",       "PluginsArea.Plugin", "PluginsArea.AddPlugins",
            "MenuContacts",   "BtnContacts", "MenuUpdates",        "BtnUpdates",
            "SysNotification"};
        // The contact card is a file of its own, so the friend list keeps its widths and marker
        // and only the report line appears.
        QTest::newRow("only the contact card")
            << QList<int>{UiOption::ContactCard} << QStringList{"Contact Card: Successfully Removed"}
            << QStringList{} << QStringList{"100%", "50%", "51%"} << true;
        QTest::newRow("both tabs") << QList<int>{UiOption::ContactsTab, UiOption::YUpdatesTab}
                                   << QStringList{"Contacts Tab: Successfully Removed",
                                                  "YUpdates Tab: Successfully Removed"}
                                   << QStringList{"MenuContacts", "BtnContacts", "MenuUpdates", "BtnUpdates"}
                                   << QStringList{"0", "0", "0"} << false;
        // Here no report line is expected, though the updates ids go. The left half grows from 50%
        // to 100% to fill the toolbar and the right half drops to 0. The ConTab marker changes
        // although the contacts tab is not ticked.
        QTest::newRow("updates tab alone")
            << QList<int>{UiOption::YUpdatesTab} << QStringList{} << QStringList{"MenuUpdates", "BtnUpdates"}
            << QStringList{"100%", "100%", "0"} << false;
        // The outer toolbar goes to 0 together with the left half. The right half keeps its 51%,
        // and MenuUpdates must still be live, as it is not in the list of ids gone.
        QTest::newRow("contacts tab alone")
            << QList<int>{UiOption::ContactsTab} << QStringList{"Contacts Tab: Successfully Removed"}
            << QStringList{"MenuContacts", "BtnContacts"} << QStringList{"0", "0", "51%"} << false;
        QTest::newRow("all nine") << QList<int>{UiOption::InsiderButton,      UiOption::EmailButton,
                                                UiOption::MobileButton,       UiOption::VoiceButton,
                                                UiOption::ContactCard,        UiOption::PluginsToolbar,
                                                UiOption::ContactsTab,        UiOption::YUpdatesTab,
                                                UiOption::SystemNotifications}
                                  << QStringList{"Insider Button: Successfully Removed",
                                                 "Email Button: Successfully Removed",
                                                 "Mobile Button: Successfully Removed",
                                                 "Voice Button: Successfully Removed",
                                                 "Contact Card: Successfully Removed",
                                                 "Plugins Toolbar: Successfully Removed",
                                                 "Contacts Tab: Successfully Removed",
                                                 "YUpdates Tab: Successfully Removed",
                                                 "System Notifications: Successfully Removed"}
                                  << all << QStringList{"0", "0", "0"} << false;
    }

    void theFriendListFollowsTheTickedOptions() {
        QFETCH(QList<int>, ticked);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, gone);
        QFETCH(QStringList, widths);
        QFETCH(bool, conTabMarkers);
        // The UiOption values serve as indices and so must lie between 0 and 8. Further down, 4 is
        // the contact card and 5 the plugins toolbar. The flags lose the order of the ticked list,
        // so the order of the report lines comes from applyUiOptionsTo.
        std::array<bool, 9> options{};
        for (int item : ticked)
            options[item] = true;
        std::string text = templateText();
        QStringList reported;
        int contactCards = 0;
        // The text is edited in place. The contact card is left to the first callback, which only
        // counts here: once when ticked, otherwise not at all.
        applyUiOptionsTo(
            text, options, [&] { ++contactCards; },
            [&](const platform::Sentence& line) { reported << QString::fromStdString(line.english()); });
        QCOMPARE(reported, lines);
        QCOMPARE(contactCards, options[4] ? 1 : 0);
        QVERIFY(wellFormed(text));
        for (const QString& id : gone)
            QVERIFY2(!live(text, id.toStdString()), qPrintable(id));
        // The opposite check: an id the row does not name as gone has to be live, so removing too
        // much fails as well.
        for (const char* id : {"Insider", "Email", "GoMobile", "Voice", "SysNotification", "MenuContacts",
                               "MenuUpdates", "PluginsArea.Plugin"})
            if (!gone.contains(id))
                QVERIFY2(live(text, id), id);
        QCOMPARE(
            QStringList({attribute(text, "NewToolbar", "width"), attribute(text, "NewToolbarLeft", "width"),
                         attribute(text, "NewToolbarRight", "width")}),
            widths);
        // Commenting out a region takes the "-->" from its opening marker, and then this text is
        // no longer found.
        QCOMPARE(text.find("<!-- {ConTab} -->") != std::string::npos, conTabMarkers);
        // The panel and its edge are shrunk rather than commented out; attribute() would return an
        // empty string for an element that is not live.
        if (options[5]) {
            QCOMPARE(attribute(text, "PluginPanel", "width"), QString("0"));
            QCOMPARE(attribute(text, "BottomPluginEdge", "height"), QString("0"));
        }
        // The parsed checks would miss a change in white space or comments, so this case compares
        // the whole text.
        if (ticked == QList<int>{UiOption::ContactCard})
            QCOMPARE(text, templateText());
    }

    void theWindowWritesTheSkinsAndStartsFromTheTemplateEachTime() {
        MainWindowFixture run;
        auto& fixture = run.fixture;
        auto& window = run.window;
        auto& status = run.status;
        auto* ui = window.form();
        ui->pages->setCurrentWidget(window.tab(MainWindow::UiOptions));
        // Reads the file anew on each call, so each check sees what the latest Apply wrote.
        const auto friendList = [&] {
            const auto bytes = fixture.system().readFile(kSkins + "FriendList\\FriendList.xml");
            return std::string(bytes.begin(), bytes.end());
        };

        listItem(window.uiOptionsPage().form()->uiOptions, UiOption::InsiderButton)
            ->setCheckState(0, Qt::Checked);
        QTest::mouseClick(window.uiOptionsPage().form()->applyButton, Qt::LeftButton);
        QVERIFY(!live(friendList(), "Insider"));
        // Only this option is ticked for the second run, as the first one cleared its own tick. If
        // the run built on the file written before, Insider would still be gone below.
        listItem(window.uiOptionsPage().form()->uiOptions, UiOption::EmailButton)
            ->setCheckState(0, Qt::Checked);
        QTest::mouseClick(window.uiOptionsPage().form()->applyButton, Qt::LeftButton);
        QVERIFY(live(friendList(), "Insider"));
        QVERIFY(!live(friendList(), "Email"));
        // The status window was not closed in between, so the lines of both runs stand in it.
        QCOMPARE(status.lines(),
                 QStringList({"Insider Button: Successfully Removed", "Email Button: Successfully Removed"}));
        QCOMPARE(status.heading(), QString("Applying Options Complete"));
        // A finished run clears the ticks; the failure test below expects them to stay.
        QVERIFY(!anyChecked(window.uiOptionsPage().form()->uiOptions));

        listItem(window.uiOptionsPage().form()->uiOptions, UiOption::ContactCard)
            ->setCheckState(0, Qt::Checked);
        QTest::mouseClick(window.uiOptionsPage().form()->applyButton, Qt::LeftButton);
        const auto card = fixture.system().readFile(kSkins + "ContactCard\\ContactCard.xml");
        // The card is not edited like the friend list but replaced by the stored empty one, byte
        // for byte.
        QCOMPARE(card, StoredFiles().content(StoredFiles::EmptyContactCard));
    }

    // The friend list written is the installation's own, edited: here one laid out otherwise.
    void theFriendListIsMadeFromTheInstallationsOwn() {
        MainWindowFixture run;
        auto& fixture = run.fixture;
        auto& window = run.window;
        // Swapping two attributes changes the bytes but not the meaning of the XML. Had the window
        // written the bundled template instead, the comparison below would fail on this very tag.
        const std::string own = replaced(text(fixture.system().readFile(kFriendList)),
                                         "<textbutton id=\"GoMobile\" dock=\"left\"",
                                         "<textbutton dock=\"left\" id=\"GoMobile\"");
        write(fixture.system(), kFriendList, own);
        auto* ui = window.form();
        ui->pages->setCurrentWidget(window.tab(MainWindow::UiOptions));
        listItem(window.uiOptionsPage().form()->uiOptions, UiOption::MobileButton)
            ->setCheckState(0, Qt::Checked);
        QTest::mouseClick(window.uiOptionsPage().form()->applyButton, Qt::LeftButton);
        // The expected text takes the same steps: markers put into the installation's own skin,
        // then one region commented out. The region is called Mobile, while the button in it has
        // the id GoMobile. The result is dereferenced at once, so the skin must be one that
        // friendListTemplateOf accepts.
        std::string expected = *friendListTemplateOf(own);
        commentOut(expected, "Mobile");
        QCOMPARE(text(fixture.system().readFile(kFriendList)), expected);
        // The copy kept in the store must be the skin as it was before the run, without markers or
        // edits.
        const std::string kept =
            InstalledSkins(fixture.system(), std::string(standin::DefaultFolder)).storeFolder() +
            "\\FriendList.xml";
        QCOMPARE(text(fixture.system().readFile(kept)), own);
    }

    // A skin the run would write that is not recognised, missing or held stops the run before any
    // change: the friend list, and the contact card when it is ticked, are known, kept and writable first.
    void aSkinItCannotKeepOrWriteChangesNothing_data() {
        QTest::addColumn<int>("spoiled");
        QTest::addColumn<QString>("message");
        const QString list = QString::fromStdString(kFriendList), card = QString::fromStdString(kCard);
        const auto unrecognised = [](const QString& path) {
            return "The skin file \"" + path +
                   "\" is not one this program recognises, so nothing was changed.";
        };
        const auto unread = [](const QString& path) {
            return "The skin file \"" + path + "\" could not be read, so nothing was changed.";
        };
        QTest::newRow("friend list unrecognised") << int(Spoil::FriendListUnrecognised) << unrecognised(list);
        QTest::newRow("friend list missing") << int(Spoil::FriendListMissing) << unread(list);
        QTest::newRow("contact card unrecognised") << int(Spoil::CardUnrecognised) << unrecognised(card);
        QTest::newRow("contact card missing") << int(Spoil::CardMissing) << unread(card);
        // Gives only the beginning of the message. The test compares with startsWith, so the text
        // that follows is left open.
        QTest::newRow("friend list held")
            << int(Spoil::FriendListHeld) << "Cannot create file \"" + list + "\". ";
    }
    void aSkinItCannotKeepOrWriteChangesNothing() {
        QFETCH(int, spoiled);
        QFETCH(QString, message);
        MainWindowFixture run;
        auto& fixture = run.fixture;
        auto& window = run.window;
        auto& status = run.status;
        platform::Platform& system = fixture.system();
        // Declared outside the switch so that the file stays held during the click and the checks.
        // Being younger than the fixture, it is also released before the fixture goes.
        std::unique_ptr<standin::HeldFile> held;
        switch (Spoil(spoiled)) {
        case Spoil::FriendListUnrecognised:
            // The result is still well-formed XML, but the voice button can no longer be found by
            // its id.
            write(system, kFriendList,
                  replaced(text(system.readFile(kFriendList)), "id=\"Voice\"", "id=\"Call\""));
            break;
        case Spoil::FriendListMissing:
            system.deleteFile(kFriendList);
            break;
        case Spoil::CardUnrecognised:
            // An attribute value without quotes is not XML, so this card cannot even be parsed,
            // unlike the friend list case above.
            write(system, kCard,
                  replaced(text(system.readFile(kCard)), "name=\"ContactCard\"", "name=ContactCard"));
            break;
        case Spoil::CardMissing:
            system.deleteFile(kCard);
            break;
        case Spoil::FriendListHeld:
            held = std::make_unique<standin::HeldFile>(fixture.native(kFriendList));
            break;
        }
        // Taken after the spoiling, so that the damage done by the test does not count as a
        // change.
        const auto before = filesUnder(fixture.native(std::string(standin::DefaultFolder)));
        auto* ui = window.form();
        ui->pages->setCurrentWidget(window.tab(MainWindow::UiOptions));
        listItem(window.uiOptionsPage().form()->uiOptions, UiOption::VoiceButton)
            ->setCheckState(0, Qt::Checked);
        // With both ticked the run would write both files. A bad card must therefore also stop the
        // change to a friend list that is in order.
        listItem(window.uiOptionsPage().form()->uiOptions, UiOption::ContactCard)
            ->setCheckState(0, Qt::Checked);
        // The answer has to be set before the click, because the message comes up while the click
        // is being handled.
        MessageBox::setNextAnswer(QMessageBox::Ok);
        QTest::mouseClick(window.uiOptionsPage().form()->applyButton, Qt::LeftButton);
        QVERIFY2(MessageBox::lastText().startsWith(message), qPrintable(MessageBox::lastText()));
        // A run that is refused reports through the message box alone, and the ticks stay as they
        // were set.
        QVERIFY(!status.isVisible());
        QVERIFY(anyChecked(window.uiOptionsPage().form()->uiOptions));
        QVERIFY(filesUnder(fixture.native(std::string(standin::DefaultFolder))) == before);
        // Not even the store for the kept copies may have been created, so the refusal has to come
        // before the first copy is put away.
        QVERIFY(!std::filesystem::exists(fixture.native(installationStoreRoot(system))));
    }
};

QTEST_MAIN(UiOptionsTest)
#include "UiOptionsTest.moc"
