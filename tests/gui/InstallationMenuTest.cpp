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

class InstallationMenuTest : public QObject {
    Q_OBJECT
private slots:
    void theMenuOffersEveryInstallationAndTheChosenOnesPrefixBecomesTheWindows() {
        QTemporaryDir home;
        const QByteArray previousHome = qgetenv("HOME");
        // HOME has to point at the temporary folder before the platform object exists, since that
        // object starts without a chosen prefix and has to find both below it.
        qputenv("HOME", home.path().toUtf8());
        // WINEPREFIX would name a prefix outright and XDG_DATA_HOME would replace ~/.local/share,
        // so values from the tester's shell could lead the search elsewhere.
        for (const char* name : {"WINEPREFIX", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
            qunsetenv(name);
        const std::filesystem::path root = home.path().toStdString();
        standin::layOutPrefix(root / ".wine", standin::startsWithWindows());
        // Version and folder both differ from the installation in .wine, so each check after the
        // choice shows which of the two is being read.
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
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.advertsPage().form()->folderEdit->text(),
                 QString("C:\\Program Files\\Yahoo!\\Messenger"));
        QCOMPARE(window.advertsPage().form()->version->text(), QString("10.0.0.1270"));
        QCOMPARE(system.winePrefix(), root / ".wine");

        // Without a name findChild returns the first QToolButton below the folder box, so a second
        // button added there could take this click. The code after it runs while the menu is open,
        // which requires the click to return without waiting for a choice.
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

        // The choice is made in the menu of the UI options page, yet the advert page and the
        // platform must follow. Nothing waits here, so the whole move has to be finished when
        // trigger returns.
        actions[1]->trigger();
        QCOMPARE(window.advertsPage().form()->folderEdit->text(),
                 QString("C:\\Program Files (x86)\\Yahoo!\\Messenger"));
        QCOMPARE(window.uiOptionsPage().form()->folderEdit->text(),
                 QString("C:\\Program Files (x86)\\Yahoo!\\Messenger"));
        QCOMPARE(system.winePrefix(), other);
        QCOMPARE(window.advertsPage().form()->version->text(), QString("11.0.0.1751"));
        QVERIFY(MessageBox::lastText().isEmpty());
        // Unlike a click on the entry, trigger leaves the menu open, so it is closed by hand.
        menu->hide();
        qputenv("HOME", previousHome);
    }
};

QTEST_MAIN(InstallationMenuTest)
#include "InstallationMenuTest.moc"
