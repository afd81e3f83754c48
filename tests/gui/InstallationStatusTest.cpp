/*
 * Checks the report on an installation: what it says, how it follows a change, how it is copied
 * and saved, and when the advert page tells of an updated messenger. The report tests share a
 * fixture whose helpers work the main window by clicks: one opens the report from the clean page,
 * the other ticks and applies adverts. The notice tests instead build the fixture and the window
 * themselves, because the backup has to be on disk before the window first looks.
 */
#include "adverts/StatusWindow.h"
#include "shell/InstallationStatusWindow.h"
#include "shell/MainWindow.h"
#include "shell/OptionLists.h"
#include "shell/Windows.h"
#include "widgets/MessageBox.h"

#include "GuiTestSupport.h"
#include "ui_InstallationStatusWindow.h"
#include "ui_MainWindow.h"

#include <QClipboard>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace engine;
using namespace skins;
using namespace widgets;
using namespace adverts;
using namespace shell;

namespace {

const std::string kExe = std::string(standin::DefaultFolder) + "\\YahooMessenger.exe";

// Adds the two paths most used here, opening the report and applying adverts, to a main window on
// a messenger that starts with Windows.
struct StatusFixture : MainWindowFixture {
    StatusFixture() : MainWindowFixture(standin::startsWithWindows()) {}

    // Goes the user's way, by the tab and then the button, and hands back the window the clean
    // page holds. The reference stays usable after another tab is chosen, which the first test
    // relies on.
    InstallationStatusWindow& open() {
        window.form()->pages->setCurrentWidget(window.tab(MainWindow::Clean));
        QTest::mouseClick(window.cleanPage().form()->installationStatusButton, Qt::LeftButton);
        InstallationStatusWindow* shown = window.cleanPage().installationStatus();
        return *shown;
    }
    // Only adds ticks: items ticked earlier stay ticked and are applied too.
    void applyAdverts(std::initializer_list<int> items) {
        window.form()->pages->setCurrentWidget(window.tab(MainWindow::Adverts));
        for (int item : items)
            listItem(window.advertsPage().form()->advertOptions, item)->setCheckState(0, Qt::Checked);
        QTest::mouseClick(window.advertsPage().form()->applyButton, Qt::LeftButton);
    }
};

} // namespace

class InstallationStatusTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function, so a message left by one test is not taken for
    // one of the next.
    void init() { MessageBox::clearLastText(); }

    // The button on the clean page opens the report of the advert page's folder, in words.
    void theCleanPageShowsWhereTheInstallationStands() {
        StatusFixture f;
        QCOMPARE(f.window.cleanPage().form()->installationStatusButton->geometry(), QRect(20, 395, 141, 25));
        QCOMPARE(f.window.cleanPage().form()->installationStatusButton->text(),
                 QString("Installation Status"));
        InstallationStatusWindow& status = f.open();
        QVERIFY(status.isVisible());
        QCOMPARE(status.windowTitle(), QString("Installation Status"));
        // Equal smallest and largest sizes mean the window cannot be resized.
        QCOMPARE(status.minimumSize(), status.maximumSize());
        QCOMPARE(status.form()->report->accessibleName(), QString("Installation status"));
        const QString text = status.form()->report->toPlainText();
        // Each line is looked for by itself, so their order is not tested; the missing line is
        // printed on failure.
        for (const char* line :
             {"  Version: 10.0.0.1270 (supported)", "  Main Messenger Advert: present",
              "Backup YahooMessenger.bak: absent", "  Friend list: as installed; original not kept",
              "  Start with Windows: on"})
            QVERIFY2(text.contains(line), line);
        if (const char* folder = std::getenv("QUELLIX_PICTURE_FOLDER"))
            QVERIFY(status.grab().save(QDir(folder).filePath("status-window.png")));

        f.applyAdverts({AdvertOption::MainAdvert, AdvertOption::WebcamAdverts});
        // The report stayed open while the adverts were removed, so it is asked to read the
        // installation again before its text is compared.
        QTest::mouseClick(status.form()->refreshButton, Qt::LeftButton);
        const QString after = status.form()->report->toPlainText();
        QVERIFY(after.contains("  Main Messenger Advert: removed"));
        // This advert was not ticked and has to stay, which shows that applying touched only the
        // chosen ones.
        QVERIFY(after.contains("  Chat Room Advert: present"));
        // Before applying, the same line said absent: removing the adverts made the backup.
        QVERIFY(after.contains("Backup YahooMessenger.bak: the original of this release"));
        QTest::mouseClick(status.form()->copyButton, Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), after);
        QTest::mouseClick(status.form()->closeButton, Qt::LeftButton);
        QVERIFY(!status.isVisible());
    }

    // The report holds the program, the system, the status and what the log says was done.
    void saveReportWritesWhatToAttach() {
        StatusFixture f;
        // Applied before the report is saved, so that the log has an entry to be quoted.
        f.applyAdverts({AdvertOption::ChatRoomAdvert});
        InstallationStatusWindow& status = f.open();
        QTemporaryDir folder;
        const QString file = folder.filePath("report.txt");
        // Takes the place of the file dialog, which would otherwise wait for a user.
        InstallationStatusWindow::chooseReportFile = [&](QWidget*) { return file; };
        QTest::mouseClick(status.form()->saveReportButton, Qt::LeftButton);
        // The function above refers to a local name, so it is replaced before that name goes; an
        // empty name stands for no choice.
        InstallationStatusWindow::chooseReportFile = [](QWidget*) { return QString(); };
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QString report = QString::fromUtf8(saved.readAll());
        QVERIFY(report.startsWith("Quellix 1.0.4.8 problem report\nSystem: "));
        QVERIFY(report.contains("  Chat Room Advert: removed"));
        QVERIFY(report.contains("window: Advert Options, Apply Options: "));
        QVERIFY(report.contains("  Chat Room Advert: Successfully Patched"));
    }

    // A backup of another release beside an executable without our patches: the messenger was updated,
    // and the advert page says so once.
    void anUpdateOverRemovedAdvertsIsToldOnTheAdvertPage() {
        GuiFixture fixture(standin::startsWithWindows());
        standin::Options older = standin::startsWithWindows();
        // The backup is built with another size than the executable gets by default, so the two do
        // not pass for one release.
        older.exeSize = 4 * standin::MiB;
        fixture.installation().writeBackup(standin::executableImage(older));
        MainWindow window(fixture.system());
        QVERIFY(searched(window));
        window.show();
        window.advertsPage().refresh();
        // The line may come a little after refresh returns, hence the repeated look.
        QTRY_VERIFY(window.advertsPage().form()->noticeLine->isVisible());
        QCOMPARE(window.advertsPage().form()->noticeLine->text(),
                 QString("Yahoo Messenger was updated: apply the advert options again."));
    }

    // Without an executable in the folder the backup cannot be judged: nothing says it was updated.
    void aBackupWithoutTheExecutableIsNoUpdate() {
        standin::Options missing = standin::startsWithWindows();
        missing.executable = false;
        GuiFixture fixture(missing);
        fixture.installation().writeBackup(standin::executableImage(standin::startsWithWindows()));
        MainWindow window(fixture.system());
        QVERIFY(searched(window));
        window.show();
        window.advertsPage().refresh();
        // That something does not appear cannot be polled for, so a fixed time has to pass.
        QTest::qWait(600); // past the moment the line would have been shown
        QVERIFY(window.advertsPage().form()->noticeLine->text().startsWith(
            "Yahoo Messenger was not found in the folder above"));
    }
};

QTEST_MAIN(InstallationStatusTest)
#include "InstallationStatusTest.moc"
