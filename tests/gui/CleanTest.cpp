#include "adverts/StatusWindow.h"
#include "engine/InstallationStore.h"
#include "engine/MessengerLocator.h"
#include "shell/MainWindow.h"
#include "shell/OptionLists.h"
#include "shell/Windows.h"
#include "skins/InstalledSkins.h"
#include "widgets/MessageBox.h"

#include "GuiTestSupport.h"
#include "ui_MainWindow.h"

#include <QtTest>

using namespace engine;
using namespace skins;
using namespace widgets;
using namespace adverts;
using namespace shell;

namespace {

// No trailing separator here, while kSkins ends in one: file names are appended directly to
// kSkins, but need a leading "\\" after kFolder. kSkins is built from kFolder, so it has to stay
// below it.
const std::string kFolder = "C:\\Program Files\\Yahoo!\\Messenger";
const std::string kSkins = kFolder + "\\skins\\Default\\";

struct Clean : MainWindowFixture {
    explicit Clean(const standin::Options& options = standin::startsWithWindows())
        : MainWindowFixture(options) {
        window.form()->pages->setCurrentWidget(window.tab(MainWindow::Clean));
    }

    void tick(std::initializer_list<int> items) {
        for (int item : items)
            listItem(window.cleanPage().form()->cleanOptions, item)->setCheckState(0, Qt::Checked);
    }
    void apply() { QTest::mouseClick(window.cleanPage().form()->applyButton, Qt::LeftButton); }
    std::vector<std::uint8_t> file(const std::string& path) { return fixture.system().readFile(path); }
};

} // namespace

class CleanTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and each data row, so a comparison with
    // lastText() cannot pass on a message left by an earlier one.
    void init() { MessageBox::clearLastText(); }

    void allThreeUndoEverything() {
        Clean clean;
        const auto original = clean.file(kFolder + "\\YahooMessenger.exe");
        clean.fixture.installation().writeBackup(original);
        auto patched = original; // the main advert removed since the backup
        patched[std::size_t(mainAdvertOffsetOf("10.0.0.1270"))] = 0x56;
        clean.fixture.system().writeFile(kFolder + "\\YahooMessenger.exe", patched);
        clean.fixture.createFile(clean.fixture.native("C:\\BlankQLXP.html"));
        StoredFiles storage(clean.fixture.system());
        const InstalledSkins skins(clean.fixture.system(), kFolder);
        skins.write(Skin::IMWindow, text(storage.content(StoredFiles::ImWindowWithoutAdvert)));
        skins.write(Skin::ContactCard, text(storage.content(StoredFiles::EmptyContactCard)));
        clean.window.advertsPage().refresh(); // the edit button follows the file
        QVERIFY(!clean.window.advertsPage().form()->editReplacementButton->isHidden());

        clean.tick({CleanOption::MessengerBackup, CleanOption::HtmlReplacementFile, CleanOption::UiChanges});
        QCOMPARE(listItem(clean.window.cleanPage().form()->cleanOptions, 0)->checkState(0), Qt::Checked);
        clean.apply();
        QCOMPARE(clean.status.lines(), QStringList({"Yahoo Messenger Backup: Successfully Restored",
                                                    "HTML Replacement File: Successfully Removed",
                                                    "Yahoo UI Options: Successfully Restored"}));
        QCOMPARE(clean.status.heading(), QString("Applying Options Complete"));
        QCOMPARE(clean.file(kFolder + "\\YahooMessenger.exe"), original);
        QVERIFY(!clean.fixture.system().fileExists(clean.fixture.installation().backupPath()));
        QVERIFY(!clean.fixture.system().fileExists("C:\\BlankQLXP.html"));
        QCOMPARE(clean.file(kSkins + "IMWindow\\IMWindow.xml"),
                 storage.content(StoredFiles::OriginalImWindow));
        QCOMPARE(clean.file(kSkins + "FriendList\\FriendList.xml"),
                 storage.content(StoredFiles::OriginalFriendList));
        QCOMPARE(clean.file(kSkins + "ContactCard\\ContactCard.xml"),
                 storage.content(StoredFiles::OriginalContactCard));
        QVERIFY(!anyChecked(clean.window.cleanPage().form()->cleanOptions));
        QVERIFY(clean.window.advertsPage().form()->editReplacementButton->isHidden());
    }

    void restoringIntoAWrongFolderChangesNothing() {
        Clean clean;
        // A backup made while the messenger was in that folder.
        platform::Platform& system = clean.fixture.system();
        const std::string backup = backupPathOf(system, "C:\\Nowhere");
        std::filesystem::create_directories(
            clean.fixture.native(installationStoreFolder(system, "C:\\Nowhere")));
        system.writeFile(backup, std::vector<std::uint8_t>{'b', 'a', 'c', 'k', 'u', 'p'});
        clean.fixture.createFile(clean.fixture.native("C:\\BlankQLXP.html"));
        clean.window.advertsPage().form()->folderEdit->setText("C:\\Nowhere");
        clean.tick({CleanOption::MessengerBackup, CleanOption::HtmlReplacementFile, CleanOption::UiChanges});
        MessageBox::setNextAnswer(QMessageBox::Ok);
        clean.apply();
        QCOMPARE(
            MessageBox::lastText(),
            QString("Yahoo Messenger is not located at the path specified. Enter the correct path to Yahoo "
                    "Messenger in the Advert Options tab and try again."));
        QVERIFY(!clean.status.isVisible());
        QVERIFY(clean.fixture.system().fileExists("C:\\BlankQLXP.html"));
        QVERIFY(system.fileExists(backup));
        QVERIFY(anyChecked(clean.window.cleanPage().form()->cleanOptions));
    }

    // Skins whose originals are unknown stop the run before anything changes, the HTML file included.
    void skinsItCannotRestoreChangeNothing_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("emptyCard");
        QTest::addColumn<QString>("message");
        const QString skins = QString::fromStdString(kSkins);
        QTest::newRow("a wrong folder")
            << "C:\\Nowhere" << false
            << "The skin file \"C:\\Nowhere\\skins\\Default\\FriendList\\FriendList.xml\" "
               "could not be read, so nothing was changed.";
        QTest::newRow("a contact card removed before its original was kept")
            << QString::fromStdString(kFolder) << true
            << "The skin file \"" + skins +
                   "ContactCard\\ContactCard.xml\" is not one this program recognises, so nothing was "
                   "changed.";
    }
    void skinsItCannotRestoreChangeNothing() {
        QFETCH(QString, folder);
        QFETCH(bool, emptyCard);
        QFETCH(QString, message);
        Clean clean;
        clean.fixture.createFile(clean.fixture.native("C:\\BlankQLXP.html"));
        if (emptyCard)
            StoredFiles(clean.fixture.system())
                .writeToFile(StoredFiles::EmptyContactCard, kSkins + "ContactCard\\ContactCard.xml");
        const auto before = filesUnder(clean.fixture.native(kFolder));
        clean.window.advertsPage().form()->folderEdit->setText(folder);
        clean.tick({CleanOption::HtmlReplacementFile, CleanOption::UiChanges});
        MessageBox::setNextAnswer(QMessageBox::Ok);
        clean.apply();
        QCOMPARE(MessageBox::lastText(), message);
        QVERIFY(!clean.status.isVisible());
        QVERIFY(clean.fixture.system().fileExists("C:\\BlankQLXP.html"));
        QVERIFY(filesUnder(clean.fixture.native(kFolder)) == before);
        QVERIFY(anyChecked(clean.window.cleanPage().form()->cleanOptions));
    }

    // Every change of the three pages undone: the skins are byte for byte what the messenger had.
    void undoingEverythingLeavesTheSkinsAsTheyWere() {
        Clean clean;
        const auto skinFiles = [&] {
            return std::vector{clean.file(kSkins + "IMWindow\\IMWindow.xml"),
                               clean.file(kSkins + "FriendList\\FriendList.xml"),
                               clean.file(kSkins + "ContactCard\\ContactCard.xml")};
        };
        const auto before = skinFiles();
        auto* ui = clean.window.form();
        ui->pages->setCurrentWidget(clean.window.tab(MainWindow::Adverts));
        listItem(clean.window.advertsPage().form()->advertOptions, AdvertOption::MainAdvert)
            ->setCheckState(0, Qt::Checked);
        listItem(clean.window.advertsPage().form()->advertOptions, AdvertOption::ImStatusbarAdvert)
            ->setCheckState(0, Qt::Checked);
        QTest::mouseClick(clean.window.advertsPage().form()->applyButton, Qt::LeftButton);
        ui->pages->setCurrentWidget(clean.window.tab(MainWindow::UiOptions));
        for (std::initializer_list<int> options :
             {std::initializer_list<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}, {7}}) {
            for (int option : options)
                listItem(clean.window.uiOptionsPage().form()->uiOptions, option)
                    ->setCheckState(0, Qt::Checked);
            QTest::mouseClick(clean.window.uiOptionsPage().form()->applyButton, Qt::LeftButton);
        }
        QVERIFY(skinFiles() != before);
        ui->pages->setCurrentWidget(clean.window.tab(MainWindow::Clean));
        clean.tick({CleanOption::MessengerBackup, CleanOption::UiChanges});
        clean.apply();
        QCOMPARE(clean.status.lines().mid(clean.status.lines().size() - 2),
                 QStringList({"Yahoo Messenger Backup: Successfully Restored",
                              "Yahoo UI Options: Successfully Restored"}));
        QVERIFY(skinFiles() == before);
    }

    // A native folder typed into the box is no path of the messenger's: restoring its skins must fail
    // aloud, not make a file named with backslashes beside it.
    void aNativeFolderIsNoMessengerFolder() {
        Clean clean;
        // The host's own path to the folder, which the platform does not take as a messenger path
        // where the two forms differ.
        const std::filesystem::path native = clean.fixture.native(kFolder);
        // Where both forms are equal the folder box would hold a valid path and the restore would
        // rightly succeed. QSKIP leaves the test function at once.
        if (QString::fromStdWString(native.wstring()) == QString::fromStdString(kFolder))
            QSKIP("on Windows a folder's native path is its Windows path");
        clean.window.advertsPage().form()->folderEdit->setText(QString::fromStdWString(native.wstring()));
        // Counts what lies next to the messenger folder; a default-built directory_iterator is the
        // end. One stray file with backslashes in its name would raise the count by one.
        const auto entries = [&] {
            return std::distance(std::filesystem::directory_iterator(native.parent_path()),
                                 std::filesystem::directory_iterator());
        };
        const auto before = entries();
        clean.tick({CleanOption::UiChanges});
        MessageBox::setNextAnswer(QMessageBox::Ok);
        clean.apply();
        // Only the start is compared, because the rest of the message depends on the host's path.
        QVERIFY(MessageBox::lastText().startsWith("The skin file \""));
        QVERIFY(!clean.status.lines().contains("Yahoo UI Options: Successfully Restored"));
        QCOMPARE(entries(), before);
    }

    // A backup of another release is refused; one that differs from the installed executable where no
    // patch of ours writes goes back only after the user said Yes. Either way nothing changes before.
    void aBackupTheExecutableDoesNotComeFromIsNotRestoredSilently_data() {
        QTest::addColumn<bool>("otherRelease");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("restored");
        QTest::newRow("another release") << true << int(QMessageBox::Ok) << false;
        QTest::newRow("changed elsewhere, No") << false << int(QMessageBox::No) << false;
        QTest::newRow("changed elsewhere, Yes") << false << int(QMessageBox::Yes) << true;
    }
    void aBackupTheExecutableDoesNotComeFromIsNotRestoredSilently() {
        QFETCH(bool, otherRelease);
        QFETCH(int, answer);
        QFETCH(bool, restored);
        Clean clean;
        const std::string exe = kFolder + "\\YahooMessenger.exe";
        auto backup = clean.file(exe);
        if (otherRelease)
            backup.resize(backup.size() + 4096);
        else
            backup[backup.size() / 2] ^= 0x5A;
        clean.fixture.installation().writeBackup(backup);
        const auto installed = clean.file(exe);
        clean.fixture.createFile(clean.fixture.native("C:\\BlankQLXP.html"));
        clean.tick({CleanOption::MessengerBackup, CleanOption::HtmlReplacementFile});
        MessageBox::setNextAnswer(QMessageBox::StandardButton(answer));
        clean.apply();
        const QString named =
            "The backup \"" + QString::fromStdString(clean.fixture.installation().backupPath());
        QVERIFY(MessageBox::lastText().startsWith(
            named + (otherRelease ? "\" belongs to another release" : "\" is of the installed release")));
        QCOMPARE(clean.file(exe), restored ? backup : installed);
        QCOMPARE(clean.fixture.system().fileExists(clean.fixture.installation().backupPath()), !restored);
        QCOMPARE(clean.fixture.system().fileExists("C:\\BlankQLXP.html"), !restored);
        QCOMPARE(clean.status.isVisible(), restored);
        QCOMPARE(anyChecked(clean.window.cleanPage().form()->cleanOptions), !restored);
    }

    // Fixes the order of two refusals: the messenger runs throughout, yet with nothing ticked the
    // user first hears about the missing choice.
    void nothingTickedIsReportedBeforeTheRunningMessenger() {
        Clean clean;
        standin::RunningMessenger messenger(clean.fixture.installation());
        // Polls until the platform sees the messenger, since a single look right after its start
        // could come too early.
        QTRY_VERIFY(clean.fixture.system().isMessengerRunning());
        MessageBox::setNextAnswer(QMessageBox::Ok);
        clean.apply();
        QCOMPARE(MessageBox::lastText(), QString("You must select at least one option first."));
        // One tick gets past the first refusal, so the same click now meets the check for the
        // running messenger.
        clean.tick({CleanOption::UiChanges});
        MessageBox::setNextAnswer(QMessageBox::Ok);
        clean.apply();
        QCOMPARE(MessageBox::lastText(),
                 QString("Yahoo Messenger is running. Close Yahoo Messenger and try again."));
        messenger.stop();
        QVERIFY(!clean.status.isVisible());
    }
};

// Supplies main() with an application object, which widgets need. The moc file is included because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(CleanTest)
#include "CleanTest.moc"
