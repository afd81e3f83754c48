// The folder boxes on a machine with the messenger in two Wine prefixes: the window starts with the
// first, the "..." menu offers both, and choosing the other moves the whole window to its prefix.
#include "shell/AdvertsPage.h"
#include "shell/FolderEdit.h"
#include "shell/MainWindow.h"
#include "shell/UiOptionsPage.h"
#include "widgets/MessageBox.h"

#include "StandIn.h"
#include "platform/wine/WinePlatform.h"
#include "ui_AdvertsPage.h"
#include "ui_UiOptionsPage.h"

#include <QMenu>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <cstdlib>

using namespace engine;
using namespace widgets;
using namespace shell;

// A home of its own with no prefix chosen, as the program starts for a user; the real one comes back
// however the test ends.
struct EmptyHome {
    EmptyHome() {
        qputenv("HOME", folder.path().toUtf8());
        for (const char* name : {"WINEPREFIX", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
            qunsetenv(name);
    }
    ~EmptyHome() { qputenv("HOME", previousHome); }
    EmptyHome(const EmptyHome&) = delete;
    EmptyHome& operator=(const EmptyHome&) = delete;

    const QByteArray previousHome = qgetenv("HOME");
    QTemporaryDir folder;
    const std::filesystem::path root = folder.path().toStdString();
};

class InstallationMenuTest : public QObject {
    Q_OBJECT
private slots:
    void theMenuOffersEveryInstallationAndTheChosenOnesPrefixBecomesTheWindows() {
        const EmptyHome home;
        const std::filesystem::path& root = home.root;
        standin::layOutPrefix(root / ".wine", standin::startsWithWindows());
        standin::Options eleven;
        eleven.version = "11.0.0.1751";
        eleven.exeSize = 6 * standin::MiB;
        eleven.runKey = false;
        eleven.folder = "C:\\Program Files (x86)\\Yahoo!\\Messenger";
        eleven.registersFolder = true;
        const std::filesystem::path other = root / ".local/share/wineprefixes/yahoo";
        standin::layOutPrefix(other, eleven);

        platform::wine::WinePlatform system; // as the program starts: no prefix chosen
        MainWindow window(system);
        // Until the search has said which installation the boxes show, nothing can be applied to them,
        // and the menu says why it offers none.
        QVERIFY(window.searching());
        QVERIFY(!window.advertsPage().form()->applyButton->isEnabled());
        QTest::mouseClick(window.advertsPage().form()->folderEdit->findChild<QToolButton*>(), Qt::LeftButton);
        QVERIFY(window.advertsPage().form()->folderEdit->offersMenu());
        QCOMPARE(window.advertsPage().form()->folderEdit->offersMenu()->actions().first()->text(),
                 QString("Searching\u2026"));
        QVERIFY(!window.advertsPage().form()->folderEdit->offersMenu()->actions().first()->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!window.searching(), 10000);
        QVERIFY(window.advertsPage().form()->applyButton->isEnabled());
        QCOMPARE(window.advertsPage().form()->folderEdit->offersMenu()->actions().size(), 4);
        window.advertsPage().form()->folderEdit->offersMenu()->hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.advertsPage().form()->folderEdit->text(),
                 QString("C:\\Program Files\\Yahoo!\\Messenger"));
        QCOMPARE(window.advertsPage().form()->version->text(), QString("10.0.0.1270"));
        QCOMPARE(platform::winePrefixOf(system), root / ".wine");

        QTest::mouseClick(window.uiOptionsPage().form()->folderEdit->findChild<QToolButton*>(),
                          Qt::LeftButton);
        QMenu* menu = window.uiOptionsPage().form()->folderEdit->offersMenu();
        QVERIFY(menu);
        const QList<QAction*> actions = menu->actions();
        QCOMPARE(actions.size(), 4); // two installations, a separator, the folder dialog
        QCOMPARE(actions[0]->text(), "C:\\Program Files\\Yahoo!\\Messenger, version 10.0.0.1270, prefix " +
                                         QString::fromStdString((root / ".wine").string()) + " (wine)");
        QCOMPARE(actions[1]->text(),
                 "C:\\Program Files (x86)\\Yahoo!\\Messenger, version 11.0.0.1751, prefix " +
                     QString::fromStdString(other.string()) + " (winetricks)");
        QCOMPARE(actions[3]->text(), QString("Other folder\u2026"));
        if (const char* folder = std::getenv("QUELLIX_PICTURE_FOLDER")) {
            menu->resize(menu->sizeHint()); // whole, however wide the test's screen is
            QVERIFY(menu->grab().save(QDir(folder).filePath("installations-menu.png")));
        }

        const QString firstLine = actions[0]->text();
        actions[1]->trigger();
        QCOMPARE(window.advertsPage().form()->folderEdit->text(),
                 QString("C:\\Program Files (x86)\\Yahoo!\\Messenger"));
        QCOMPARE(window.uiOptionsPage().form()->folderEdit->text(),
                 QString("C:\\Program Files (x86)\\Yahoo!\\Messenger"));
        QCOMPARE(platform::winePrefixOf(system), other);
        QCOMPARE(window.advertsPage().form()->version->text(), QString("11.0.0.1751"));
        QVERIFY(MessageBox::lastText().isEmpty());
        menu->hide();

        // The menu shows the last search's answer while the registries it read stay as they were.
        FolderEdit* box = window.advertsPage().form()->folderEdit; // on the tab that shows
        const auto firstOffer = [box] {
            QTest::mouseClick(box->findChild<QToolButton*>(), Qt::LeftButton);
            QMenu* menu = box->offersMenu();
            const QString first = menu ? menu->actions().first()->text() : QString();
            if (menu)
                menu->hide();
            return first;
        };
        QCOMPARE(firstOffer(), firstLine);
        const std::filesystem::path userReg = root / ".wine/user.reg";
        std::filesystem::last_write_time(userReg,
                                         std::filesystem::last_write_time(userReg) + std::chrono::seconds(1));
        QCOMPARE(firstOffer(), QString("Searching\u2026"));
        QTRY_COMPARE_WITH_TIMEOUT(firstOffer(), firstLine, 10000);
    }

    // A folder typed while the search runs is the user's choice: the search's answer does not replace it.
    void aFolderTypedDuringTheSearchStands() {
        const EmptyHome home;
        const std::filesystem::path& root = home.root;
        standin::Options elsewhere;
        elsewhere.folder = "C:\\Program Files (x86)\\Yahoo!\\Messenger";
        elsewhere.registersFolder = true;
        standin::layOutPrefix(root / ".local/share/wineprefixes/yahoo", elsewhere);

        platform::wine::WinePlatform system;
        MainWindow window(system);
        QVERIFY(window.searching());
        window.advertsPage().form()->folderEdit->setText(QStringLiteral("D:\\Messenger"));
        QTRY_VERIFY_WITH_TIMEOUT(!window.searching(), 10000);
        QCOMPARE(window.advertsPage().form()->folderEdit->text(), QString("D:\\Messenger"));
        QCOMPARE(platform::winePrefixOf(system), root / ".wine");
    }
};

QTEST_MAIN(InstallationMenuTest)
#include "InstallationMenuTest.moc"
