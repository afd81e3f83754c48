#include "adverts/StatusWindow.h"
#include "engine/MessengerLocator.h"
#include "shell/FolderEdit.h"
#include "shell/MainWindow.h"
#include "shell/OptionLists.h"
#include "shell/Windows.h"
#include "widgets/MessageBox.h"

#include "BusyRegistry.h"
#include "GuiTestSupport.h"
#include "HeldFile.h"
#include "ui_MainWindow.h"

#include <QToolButton>
#include <QtTest>

using namespace engine;
using namespace skins;
using namespace widgets;
using namespace adverts;
using namespace shell;

namespace {

const std::string kFolder = "C:\\Program Files\\Yahoo!\\Messenger";
const std::string kExe = kFolder + "\\YahooMessenger.exe";
const std::string kImSkin = kFolder + "\\skins\\Default\\IMWindow\\IMWindow.xml";

// Turns file contents into a type that QCOMPARE can compare and print. The bytes are copied, so
// the result may outlive a temporary vector passed in.
QByteArray bytes(const std::vector<std::uint8_t>& data) {
    return QByteArray(reinterpret_cast<const char*>(data.data()), qsizetype(data.size()));
}

// The executable as the given patches leave it.
std::vector<std::uint8_t> patchedImage(const standin::Options& options,
                                       std::initializer_list<PatchId> patches, bool mainAdvert) {
    auto image = standin::executableImage(options);
    for (PatchId id : patches)
        for (const auto& advert : options.adverts)
            if (advert.patch == id) {
                const auto& replacement = patchFor(id).replacement;
                std::copy(replacement.begin(), replacement.end(),
                          image.begin() + (advert.offset < 0 ? std::int64_t(image.size()) + advert.offset
                                                             : advert.offset));
            }
    if (mainAdvert)
        image[mainAdvertOffsetOf(*options.version)] -= 1;
    return image;
}

// An advert run's window, with what the checks look at.
struct Run : MainWindowFixture {
    using MainWindowFixture::MainWindowFixture;

    void tick(std::initializer_list<int> items) {
        for (int item : items)
            listItem(window.advertsPage().form()->advertOptions, item)->setCheckState(0, Qt::Checked);
    }
    void apply() { QTest::mouseClick(window.advertsPage().form()->applyButton, Qt::LeftButton); }
    QStringList ticked() {
        QStringList result;
        for (int i = 0; i < 9; ++i)
            if (listItem(window.advertsPage().form()->advertOptions, i)->checkState(0) == Qt::Checked)
                result << QString::number(i);
        return result;
    }
    QByteArray file(const std::string& path) { return bytes(fixture.system().readFile(path)); }
    bool exists(const std::string& path) { return fixture.system().fileExists(path); }
    std::optional<std::int32_t> setting(const char* key, const char* value) {
        const auto open = fixture.system().openRegistryKey(platform::RegistryRoot::CurrentUser, key,
                                                           platform::RegistryAccess::Read);
        if (!open || !open->valueExists(value))
            return std::nullopt;
        return open->readInteger(value);
    }
};

// The webcam option is one row in the list but covers four patches, each with a line of its own,
// in this order.
QStringList webcamLines(const char* outcome) {
    QStringList lines;
    for (const char* ad :
         {"Webcam Viewer Ad", "Webcam Viewer Ad Medium", "Webcam Viewer Ad Big", "Webcam Upload Ad"})
        lines << QString(ad) + ": " + outcome;
    return lines;
}

} // namespace

class ApplyAdvertsTest : public QObject {
    Q_OBJECT

private slots:
    // Without this, a check of the last message could pass on text left by an earlier test.
    void init() { MessageBox::clearLastText(); }

    // On 64-bit Windows the 32-bit messenger installs into "Program Files (x86)": found there, no browsing.
    void appliesWhereTheMessengerIsInstalled() {
        standin::Options options;
        options.runKey = false;
        options.folder = "C:\\Program Files (x86)\\Yahoo!\\Messenger";
        options.registersFolder = true;
        Run run(options);
        const QString folder = QString::fromStdString(options.folder);
        QCOMPARE(run.window.advertsPage().form()->folderEdit->text(), folder);
        QCOMPARE(run.window.uiOptionsPage().form()->folderEdit->text(), folder);
        const std::string exe = options.folder + "\\YahooMessenger.exe";
        // Read before the run, since afterwards the backup is the one place that still has these
        // bytes.
        const auto original = run.file(exe);
        run.tick({AdvertOption::MainAdvert});
        run.apply();
        QCOMPARE(run.status.lines().value(1), QString("Main Messenger Advert: Successfully Patched"));
        QVERIFY(run.file(exe) != original);
        QCOMPARE(run.file(run.fixture.installation().backupPath()), original);
    }

    void everyOptionOnMessengerTen() {
        const standin::Options options = standin::startsWithWindows();
        Run run(options);
        const auto original = run.file(kExe);
        run.window.advertsPage().form()->backgroundSwatch->setBrushColor(QColor(0x0A, 0xB0, 0xC0));
        QTest::mouseClick(run.window.advertsPage().form()->checkAllButton, Qt::LeftButton);
        QCOMPARE(run.ticked().size(), 9);
        run.apply();

        QCOMPARE(
            run.status.lines(),
            QStringList({"Yahoo Messenger Backup: Successfully Created",
                         "Main Messenger Advert: Successfully Patched",
                         "Change Room Banner: Successfully Patched",
                         "Chat Room Advert: Successfully Patched"}) +
                webcamLines("Successfully Patched") +
                QStringList({"Video Call Advert: Successfully Patched",
                             "IM Statusbar Advert: Successfully Removed", "Urls: Successfully Patched",
                             "HTML Replacement File: Successfully Saved",
                             "Save: Successfully saved changes to Yahoo Messenger",
                             "Multiple Instances: Successfully Enabled", "Auto Start: Successfully Disabled",
                             "Smiley Search: Successfully Disabled"}));
        QCOMPARE(run.status.heading(), QString("Applying Options Complete"));
        QVERIFY(run.status.closeEnabled());
        QVERIFY(!run.status.barRunning());

        const auto all = {PatchId::ChangeRoomBanner,   PatchId::ChatRoomAdvert,  PatchId::WebcamViewer,
                          PatchId::WebcamViewerMedium, PatchId::WebcamViewerBig, PatchId::WebcamUpload,
                          PatchId::VideoCall,          PatchId::AdvertUrls};
        QCOMPARE(run.file(kExe), bytes(patchedImage(options, all, true)));
        QCOMPARE(run.file(run.fixture.native(run.fixture.installation().backupPath()).string()), original);
        QCOMPARE(
            run.file("C:\\BlankQLXP.html"),
            QByteArray("<html><body bgcolor=\"#0AB0C0\" style=\"overflow: hidden;\"></body></html>\r\n"));
        QCOMPARE(run.file(kImSkin),
                 bytes(StoredFiles(run.fixture.system()).content(StoredFiles::ImWindowWithoutAdvert)));
        QCOMPARE(run.setting("Software\\yahoo\\pager\\Test", "Plural"), std::optional(1));
        QCOMPARE(run.setting("Software\\yahoo\\pager", "Launch on Startup"), std::optional(0));
        QCOMPARE(run.setting("Software\\yahoo\\pager", "SmileySearch"), std::nullopt);
        QCOMPARE(run.setting("Software\\Microsoft\\Windows\\CurrentVersion\\Run", "Yahoo! Pager"),
                 std::nullopt);

        QVERIFY(run.ticked().isEmpty());
        QCOMPARE(listItem(run.window.advertsPage().form()->advertOptions, 6)->text(0),
                 QString("Disable Multiple Instances of Yahoo Messenger 11, 10, 9, or 8"));
        QCOMPARE(listItem(run.window.advertsPage().form()->advertOptions, 8)->text(0),
                 QString("Enable Smiley Search"));
        QVERIFY(run.window.advertsPage().form()->editReplacementButton->isVisible());
        QVERIFY(run.window.engine().image().empty());
    }

    // The rows differ in what follows from the ticks. The status bar alone changes a skin, so
    // there is no backup and no save. A patch to the executable brings the backup, the Urls patch
    // and the save with it. The video call alone writes no HTML file, while the banner with the
    // webcams asks for one.
    void someOptions_data() {
        QTest::addColumn<QList<int>>("items");
        QTest::addColumn<bool>("htmlThere");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("htmlAfter");

        QTest::newRow("only the IM status bar")
            << QList<int>{5} << false << QStringList{"IM Statusbar Advert: Successfully Removed"} << false
            << false;
        QTest::newRow("only the video call, no HTML file")
            << QList<int>{4} << false
            << QStringList{"Yahoo Messenger Backup: Successfully Created",
                           "Video Call Advert: Successfully Patched", "Urls: Successfully Patched",
                           "Save: Successfully saved changes to Yahoo Messenger"}
            << true << false;
        QTest::newRow("banner and webcams with the HTML file there")
            << QList<int>{1, 3} << true
            << (QStringList{"Yahoo Messenger Backup: Successfully Created",
                            "Change Room Banner: Successfully Patched"} +
                webcamLines("Successfully Patched") +
                QStringList{"Urls: Successfully Patched", "HTML Replacement File: Already Exists",
                            "Save: Successfully saved changes to Yahoo Messenger"})
            << true << true;
    }

    void someOptions() {
        // QFETCH looks a column up by the variable's name and type, so both must match the
        // addColumn calls above.
        QFETCH(QList<int>, items);
        QFETCH(bool, htmlThere);
        QFETCH(QStringList, lines);
        QFETCH(bool, saved);
        QFETCH(bool, htmlAfter);
        Run run(standin::startsWithWindows());
        // Has to be there before the run, which must then report it as existing and leave its
        // contents alone.
        if (htmlThere)
            run.fixture.createFile(run.fixture.native("C:\\BlankQLXP.html"), "the user's own page");
        const auto original = run.file(kExe);
        for (int item : items)
            run.tick({item});
        run.apply();
        QCOMPARE(run.status.lines(), lines);
        // Compared as true or false, so a row expecting no save also fails if the executable
        // changed. The backup check below uses the same flag, as a backup is expected just when
        // the executable is saved.
        QCOMPARE(run.file(kExe) != original, saved);
        QCOMPARE(run.exists("C:\\BlankQLXP.html"), htmlAfter);
        if (htmlThere)
            QCOMPARE(run.file("C:\\BlankQLXP.html"), QByteArray("the user's own page"));
        QCOMPARE(run.fixture.system().fileExists(run.fixture.installation().backupPath()), saved);
    }

    // Both rows start from a patched executable. They differ in whether an earlier backup exists,
    // which decides the first status line.
    void anAlreadyPatchedExecutableIsNotSavedNorBackedUp_data() {
        QTest::addColumn<bool>("backupBefore");
        QTest::addColumn<QString>("backupLine");
        QTest::newRow("a backup is there") << true << "Yahoo Messenger Backup: Original Backup Kept";
        QTest::newRow("no backup yet")
            << false << "Yahoo Messenger Backup: Not Created, Yahoo Messenger Already Carries Patches";
    }
    void anAlreadyPatchedExecutableIsNotSavedNorBackedUp() {
        QFETCH(bool, backupBefore);
        QFETCH(QString, backupLine);
        standin::Options options = standin::startsWithWindows();
        // The main advert's byte is already lowered and no advert addresses are placed, so none of
        // the chosen patches can change anything.
        options.mainAdvertPatched = true;
        options.adverts = {};
        Run run(options);
        const auto original = run.file(kExe);
        const auto backup = run.fixture.native(run.fixture.installation().backupPath()).string();
        // Differs from the options above in one flag, which gives the bytes the executable had
        // before it was patched.
        standin::Options unpatched = options;
        unpatched.mainAdvertPatched = false;
        const auto theOriginal = standin::executableImage(unpatched);
        if (backupBefore)
            run.fixture.installation().writeBackup(theOriginal);
        run.tick({AdvertOption::MainAdvert, AdvertOption::ChangeRoomBanner, AdvertOption::ChatRoomAdvert,
                  AdvertOption::WebcamAdverts, AdvertOption::VideoCallAdvert});
        run.apply();
        // The main advert is looked up at a known offset and can be called patched for certain.
        // The others are searched for, and a failed search cannot tell a patched address from an
        // absent one. There is no save line because nothing changed, yet the HTML file is still
        // written.
        QCOMPARE(run.status.lines(), QStringList({backupLine, "Main Messenger Advert: Already Patched",
                                                  "Change Room Banner: Not Found or Already Patched",
                                                  "Chat Room Advert: Not Found or Already Patched"}) +
                                         webcamLines("Not Found or Already Patched") +
                                         QStringList({"Video Call Advert: Not Found or Already Patched",
                                                      "Urls: Not Found or Already Patched",
                                                      "HTML Replacement File: Successfully Saved"}));
        QCOMPARE(run.file(kExe), original);
        // A patched image is never written as a backup: it would pass for the original.
        if (backupBefore)
            QCOMPARE(run.file(backup), bytes(theOriginal));
        else
            QVERIFY(!std::filesystem::exists(backup));
    }

    // Runs after the first find the executable patched and keep the original in the backup, so a
    // restore brings the original back; a fresh unpatched release (an update) replaces the backup.
    void theOriginalSurvivesLaterRunsAndIsRestored() {
        Run run(standin::startsWithWindows());
        const auto original = run.file(kExe);
        const auto backup = run.fixture.native(run.fixture.installation().backupPath()).string();
        const auto runWith = [&](std::initializer_list<int> items) {
            run.status.close(); // each run's lines on their own
            run.tick(items);
            run.apply();
            return run.status.lines().first();
        };
        QCOMPARE(runWith({0, 1, 2, 3, 4}), QString("Yahoo Messenger Backup: Successfully Created"));
        QVERIFY(run.file(kExe) != original);
        QCOMPARE(runWith({3}), QString("Yahoo Messenger Backup: Original Backup Kept"));
        QCOMPARE(runWith({2}), QString("Yahoo Messenger Backup: Original Backup Kept"));
        QCOMPARE(run.file(backup), original);

        run.window.form()->pages->setCurrentWidget(run.window.tab(MainWindow::Clean));
        listItem(run.window.cleanPage().form()->cleanOptions, 0)->setCheckState(0, Qt::Checked);
        run.status.close();
        QTest::mouseClick(run.window.cleanPage().form()->applyButton, Qt::LeftButton);
        QCOMPARE(run.status.lines().first(), QString("Yahoo Messenger Backup: Successfully Restored"));
        QCOMPARE(run.file(kExe), original);

        QByteArray update = original;
        update[update.size() / 2] = char(update[update.size() / 2] ^ 0x5A); // another unpatched release
        run.fixture.createFile(backup, "an older backup");
        run.fixture.system().writeFile(kExe, std::vector<std::uint8_t>(update.begin(), update.end()));
        run.window.form()->pages->setCurrentWidget(run.window.tab(MainWindow::Adverts));
        QCOMPARE(runWith({1}), QString("Yahoo Messenger Backup: Successfully Created"));
        QCOMPARE(run.file(backup), update);
    }

    void preconditionsAreTestedInOrder() {
        Run run(standin::startsWithWindows());
        standin::RunningMessenger messenger(run.fixture.installation());
        QTRY_VERIFY(messengerRuns(run.fixture.system()));

        const std::pair<QString, QString> cases[] = {
            {"C:\\Nowhere",
             "Yahoo Messenger is not located at the path specified. Enter the correct path to Yahoo "
             "Messenger and try again."},
            {QString::fromStdString(kFolder),
             "Yahoo Messenger is running. Close Yahoo Messenger and try again."}};
        for (const auto& [folder, message] : cases) {
            run.window.advertsPage().form()->folderEdit->setText(folder);
            MessageBox::setNextAnswer(QMessageBox::Ok);
            run.apply();
            QCOMPARE(MessageBox::lastText(), message);
        }
        messenger.stop();
        MessageBox::setNextAnswer(QMessageBox::Ok);
        run.apply();
        QCOMPARE(MessageBox::lastText(), QString("You must select at least one option first."));
        QVERIFY(!run.status.isVisible());
    }

    // A Wine server that owns the prefix would refuse the registry step after the executable changed.
    void aHeldRegistryIsRefusedBeforeAnythingChanges() {
        if (!standin::BusyRegistry::possible())
            QSKIP("only a Wine prefix's registry can be held by another program");
        Run run(standin::startsWithWindows());
        const auto original = run.file(kExe);
        const auto backup = run.fixture.native(run.fixture.installation().backupPath()).string();
        standin::BusyRegistry server(run.fixture.installation());
        run.tick({AdvertOption::MainAdvert, AdvertOption::ChangeRoomBanner, AdvertOption::SmileySearch});
        MessageBox::setNextAnswer(QMessageBox::Ok);
        run.apply();
        QVERIFY(MessageBox::lastText().startsWith("Wine is running in "));
        QVERIFY(MessageBox::lastText().contains("\"wineserver -k\""));
        QVERIFY(!run.status.isVisible());
        QCOMPARE(run.ticked(), QStringList({"0", "1", "8"}));
        QCOMPARE(run.file(kExe), original);
        QVERIFY(!run.exists(backup));
        QVERIFY(!run.exists("C:\\BlankQLXP.html"));

        listItem(run.window.advertsPage().form()->advertOptions, 8)->setCheckState(0, Qt::Unchecked);
        run.apply(); // the executable alone needs no registry
        QCOMPARE(run.status.lines().last(), QString("Save: Successfully saved changes to Yahoo Messenger"));
    }

    // The dialog hands over the system's own folder; the box shows it as the messenger's Windows path.
    void aBrowsedFolderIsAppliedTo() {
        Run run(standin::startsWithWindows());
        // A wrong folder to begin with, so the run below can succeed only if browsing really
        // replaced it.
        run.window.advertsPage().form()->folderEdit->setText("C:\\Nowhere");
        FolderEdit::setNextChoice(QString::fromStdWString(run.fixture.native(kFolder).wstring()));
        QTest::mouseClick(run.window.advertsPage().form()->folderEdit->findChild<QToolButton*>(),
                          Qt::LeftButton);
        QCOMPARE(run.window.advertsPage().form()->folderEdit->text(), QString::fromStdString(kFolder));
        run.tick({AdvertOption::MainAdvert});
        run.apply();
        QCOMPARE(run.status.lines().last(), QString("Save: Successfully saved changes to Yahoo Messenger"));

        // A path that the messenger can see gives a result here. The rest needs a folder outside
        // the prefix's drives, which the fixture's root is not on Windows.
        if (run.fixture.system().programPath(run.fixture.root()))
            return; // on Windows every folder is the messenger's to see
        // This folder has no Windows path to show, so the choice is refused with a message and the
        // box keeps the folder it had.
        FolderEdit::setNextChoice(QString::fromStdWString(run.fixture.root().wstring()));
        MessageBox::setNextAnswer(QMessageBox::Ok);
        QTest::mouseClick(run.window.advertsPage().form()->folderEdit->findChild<QToolButton*>(),
                          Qt::LeftButton);
        QVERIFY(MessageBox::lastText().contains("outside every drive of the Wine prefix"));
        QCOMPARE(run.window.advertsPage().form()->folderEdit->text(), QString::fromStdString(kFolder));
    }

    void aLoadErrorEndsTheRunBeforeTheStatusWindow() {
        Run run(standin::startsWithWindows());
        // A file that claims to be there but cannot be read.
        const auto exe = run.fixture.native(kExe);
        // The file still exists, so the check for the messenger's folder passes and the failure
        // comes from the load itself.
        standin::UnreadableFile unreadable(exe);
        run.tick({AdvertOption::MainAdvert, AdvertOption::ImStatusbarAdvert});
        MessageBox::setNextAnswer(QMessageBox::Ok);
        run.apply();
        QCOMPARE(MessageBox::lastText(), QString("Unable to load Yahoo Messenger data."));
        QVERIFY(!run.status.isVisible());
        // The ticks stay and the button is enabled again, so the run can be repeated without
        // choosing everything anew.
        QCOMPARE(run.ticked(), QStringList({"0", "5"}));
        QVERIFY(run.window.advertsPage().form()->applyButton->isEnabled());
    }

    // The IM window is made from the installation's own; without one the run does not start.
    void aMissingImWindowSkinStopsTheRunBeforeAnythingChanges() {
        standin::Options options = standin::startsWithWindows();
        // The status bar option is ticked along with the main advert, so a run that noticed the
        // missing skin late would already have patched the executable.
        options.skins = false;
        Run run(options);
        const auto original = run.file(kExe);
        run.tick({AdvertOption::MainAdvert, AdvertOption::ImStatusbarAdvert});
        MessageBox::setNextAnswer(QMessageBox::Ok);
        run.apply();
        QCOMPARE(MessageBox::lastText(), "The skin file \"" + QString::fromStdString(kImSkin) +
                                             "\" could not be read, so nothing was changed.");
        QVERIFY(!run.status.isVisible());
        QCOMPARE(run.ticked(), QStringList({"0", "5"}));
        QCOMPARE(run.file(kExe), original);
        QVERIFY(!run.fixture.system().fileExists(run.fixture.installation().backupPath()));
    }

    // Found before any change: no backup, no HTML file, no skin is written for a run that cannot save.
    void aHeldExecutableRefusesTheRunBeforeAnyChange() {
        Run run(standin::startsWithWindows());
        // Collects the installation's files without the two that the program writes for itself, so
        // that any other difference after the run is a change the refused run made.
        const auto messengerFiles = [&run] {
            auto files = filesUnder(run.fixture.root());
            // The log and the lock that keeps runs apart are the program's own.
            std::erase_if(files, [](const auto& file) {
                return file.first.filename() == "Quellix.log" || file.first.filename() == "Run.lock";
            });
            return files;
        };
        // Taken after the window is built, so files made during start-up are not mistaken for
        // changes made by the run.
        const auto before = messengerFiles();
        run.tick(
            {AdvertOption::ChatRoomAdvert, AdvertOption::WebcamAdverts, AdvertOption::ImStatusbarAdvert});
        // Held until the test ends, so both the run and the comparison take place while the
        // executable cannot be written.
        standin::HeldFile running(run.fixture.native(kExe));
        MessageBox::setNextAnswer(QMessageBox::Ok);
        run.apply();
        QVERIFY2(
            MessageBox::lastText().startsWith("Cannot create file \"" + QString::fromStdString(kExe) + "\"."),
            qPrintable(MessageBox::lastText()));
        QVERIFY(MessageBox::lastText().endsWith(" Nothing was changed."));
        QVERIFY(!run.status.isVisible());
        QVERIFY(messengerFiles() == before);
    }

    void aTrailingBackslashStillFindsTheFiles() {
        Run run(standin::startsWithWindows());
        // The joined paths now contain two backslashes in a row. One option is chosen for the
        // executable and one for the skin, so both paths are covered.
        run.window.advertsPage().form()->folderEdit->setText(QString::fromStdString(kFolder) + "\\");
        run.tick({AdvertOption::MainAdvert, AdvertOption::ImStatusbarAdvert});
        run.apply();
        QCOMPARE(run.status.lines().last(), QString("Save: Successfully saved changes to Yahoo Messenger"));
        QCOMPARE(run.file(kImSkin),
                 bytes(StoredFiles(run.fixture.system()).content(StoredFiles::ImWindowWithoutAdvert)));
    }

    void aSecondApplyDuringARunIsRefused() {
        Run run(standin::startsWithWindows());
        run.tick({AdvertOption::MainAdvert});
        // Clicked from inside the run's own event processing.
        int clicks = 0;
        // A timer of 0 fires when events are next processed, which happens inside the run, as the
        // click in apply returns only when the run is over.
        QTimer::singleShot(0, &run.window, [&] {
            ++clicks;
            QVERIFY(run.window.busy());
            QVERIFY(!run.window.advertsPage().form()->applyButton->isEnabled());
            // The direct call gets past the disabled button and so tests the guard in applyAdverts
            // itself; the click after it tests the button.
            run.window.advertsPage().applyAdverts();
            QTest::mouseClick(run.window.advertsPage().form()->applyButton, Qt::LeftButton);
        });
        run.apply();
        // Without this count the test would also pass if the timer had never fired.
        QCOMPARE(clicks, 1);
        // One set of lines shows that the two inner attempts added nothing to the run in progress.
        QCOMPARE(run.status.lines(),
                 QStringList({"Yahoo Messenger Backup: Successfully Created",
                              "Main Messenger Advert: Successfully Patched", "Urls: Successfully Patched",
                              "Save: Successfully saved changes to Yahoo Messenger"}));
        QVERIFY(run.window.advertsPage().form()->applyButton->isEnabled());
    }
};

// Creates the application object that widgets need and runs the slots. The generated code included
// below defines members of the class, so it must come after the class.
QTEST_MAIN(ApplyAdvertsTest)
#include "ApplyAdvertsTest.moc"
