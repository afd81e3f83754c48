/*
 * Drives the pages that inform the user, which are the advert previews, the help window and the
 * links, through a real main window. A test builds a fixture, opens the main window on the
 * fixture's system and waits for its search to end before it looks at a page. Pages are then
 * worked by selecting rows or by simulated clicks, and the outcome is read back from their labels,
 * the help browser or a file of opened addresses. The help window is reached through the global
 * g_helpWindow, which has to be set before the button is clicked.
 */
#include "help/HelpWindow.h"
#include "help/Previews.h"
#include "shell/MainWindow.h"
#include "shell/OptionLists.h"
#include "shell/Windows.h"

#include "GuiTestSupport.h"
#include "StartRecorder.h"
#include "ui_MainWindow.h"

#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

using namespace engine;
using namespace skins;
using namespace adverts;
using namespace help;
using namespace shell;

class InformationTest : public QObject {
    Q_OBJECT

private slots:
    // In each row one side fills a box of 189 by 202: the main advert is 202 high, the change room
    // banner 189 wide.
    void previewsTakeTheirWholeNumberSizes_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("main advert") << 0 << QSize(100, 202);
        QTest::newRow("change room banner") << 1 << QSize(189, 109);
        QTest::newRow("chat room advert") << 2 << QSize(189, 147);
        QTest::newRow("webcam adverts") << 3 << QSize(184, 202);
        QTest::newRow("video call advert") << 4 << QSize(175, 202);
        QTest::newRow("IM status bar advert") << 5 << QSize(189, 165);
    }
    void previewsTakeTheirWholeNumberSizes() {
        QFETCH(int, row);
        QFETCH(QSize, shown);
        GuiFixture fixture;
        MainWindow window(fixture.system());
        QVERIFY(searched(window));
        window.form()->pages->setCurrentWidget(window.tab(MainWindow::AboutAdverts));
        window.show();
        auto* about = window.aboutAdvertsPage().form();
        listItem(about->advertList, row)->setSelected(true);
        QCOMPARE(about->advertPreview->pixmap().size(), shown);
        // Every preview is a window under a blue title bar: swapped colour channels would show it orange.
        const QColor title = about->advertPreview->pixmap().toImage().pixelColor(shown.width() / 2, 3);
        // The margin of 60 asks for a clear blue, since in a grey the two channels would be nearly
        // equal. On failure the colour itself is printed.
        QVERIFY2(title.blue() > title.red() + 60, qPrintable(title.name()));
        QCOMPARE(about->advertDescription->text(), listItem(about->advertList, row)->text(1));
        // A square picture goes by the height: 300 by 300 becomes 202 by 202, although that is
        // wider than 189.
        QCOMPARE(previewSize(QSize(189, 202), QSize(300, 300)), QSize(202, 202));
    }

    // Selecting is not the only thing that changes a row. The page has to keep row 4 both when the
    // selection moves there from row 1 and when row 4 is unselected again.
    void theLastChangedRowStaysShown() {
        GuiFixture fixture;
        MainWindow window(fixture.system());
        QVERIFY(searched(window));
        window.show();
        QVERIFY(
            !window.builtPage(MainWindow::AboutAdverts)); // built, and its picture drawn, when first shown
        window.form()->pages->setCurrentWidget(window.tab(MainWindow::AboutAdverts));
        QVERIFY(window.builtPage(MainWindow::AboutAdverts));
        auto* about = window.aboutAdvertsPage().form();
        QCOMPARE(about->advertPreview->pixmap().size(),
                 QSize(100, 202)); // row 0 at start-up, nothing selected
        listItem(about->advertList, 1)->setSelected(true);
        about->advertList->setCurrentItem(listItem(about->advertList, 4)); // moves the selection: 1 out, 4 in
        QCOMPARE(about->advertPreview->pixmap().size(), QSize(175, 202));
        QCOMPARE(about->advertDescription->text(), listItem(about->advertList, 4)->text(1));
        about->advertList->clearSelection(); // unselecting keeps the row's picture and description
        QCOMPARE(about->advertPreview->pixmap().size(), QSize(175, 202));
        QCOMPARE(about->advertDescription->text(), listItem(about->advertList, 4)->text(1));
    }

    void theHelpWindowIsOneWindowLoadedOnce() {
        GuiFixture fixture;
        MainWindow window(fixture.system());
        QVERIFY(searched(window));
        HelpWindow help(window.storage());
        // The button finds the window through this pointer, so it is set before the first click.
        g_helpWindow = &help;
        QTest::mouseClick(window.helpPage().form()->openHelpButton, Qt::LeftButton);
        QVERIFY(help.isVisible());
        QVERIFY(help.browser()->toPlainText().contains("Questions and Answers"));
        QCOMPARE(help.browser()->documentTitle(), QString("Quellix - Help"));
        QCOMPARE(help.browser()->contextMenuPolicy(), Qt::NoContextMenu);
        // The scroll position is the mark by which a second loading would be noticed: a text
        // loaded again would start at the top.
        help.browser()->verticalScrollBar()->setValue(help.browser()->verticalScrollBar()->maximum());
        const int scrolled = help.browser()->verticalScrollBar()->value();
        help.close();
        QVERIFY(!help.isVisible());
        QTest::mouseClick(window.helpPage().form()->openHelpButton, Qt::LeftButton);
        QVERIFY(help.isVisible());
        QCOMPARE(help.browser()->verticalScrollBar()->value(), scrolled);
        // Cleared while the local window still exists, so that the global does not point to a
        // destroyed one.
        g_helpWindow = nullptr;
    }

    void linksAndTheDonatePictureOpenTheirAddresses() {
        QTemporaryDir scratch;
        standin::StartRecorder recorder(scratch.path().toStdWString());

        GuiFixture fixture;
        MainWindow window(fixture.system());
        QVERIFY(searched(window));
        QCOMPARE(window.helpPage().form()->helpSiteLink->text(), QString("quellix.example"));
        QCOMPARE(window.donatePage().form()->donateSiteLink->font().underline(), true);
        QTest::mouseClick(window.aboutPage().form()->aboutSiteLink, Qt::LeftButton);
        QTest::mouseClick(window.donatePage().form()->donatePicture, Qt::LeftButton);
        // Two programs started one after the other may write in either order.
        const auto opened = [&] {
            QFile file(scratch.filePath(standin::StartRecorder::Urls));
            file.open(QIODevice::ReadOnly);
            // A closing newline leaves an empty last piece; skipping it makes two written lines
            // give exactly two entries.
            QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
            lines.sort();
            return lines;
        };
        // The addresses are written by programs that run on their own, so the file is read again
        // until both are there or the time is up.
        QTRY_COMPARE(
            opened(),
            QStringList(
                {"http://quellix.example/",
                 "https://payments.example/cgi-bin/webscr?cmd=_s-xclick&hosted_button_id=QUELLIX-DONATE"}));
    }
};

QTEST_MAIN(InformationTest)
#include "InformationTest.moc"
