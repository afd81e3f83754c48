// The windows at 150 % (144 DPI, as most Windows laptops run), or at the percentage
// QUELLIX_TEST_SCALE_PERCENT names: scaled whole, every caption within its control. Under Wine the
// prefix is set to the matching DPI; elsewhere Qt is told the same scale.
#include "GuiTestSupport.h"
#include "ProgramWindows.h"
#include "ui_MainWindow.h"

#include <QtTest>

class HighDpiTest : public QObject {
    Q_OBJECT

private slots:
    void everyWindowScalesWholeAndShowsItsCaptions() {
        GuiFixture fixture(standin::startsWithWindows());
        ProgramWindows windows(fixture.system());
        MainWindow& window = windows.main;
        window.show();
        QVERIFY(searched(window));
        const int percent = qEnvironmentVariableIntValue("QUELLIX_TEST_SCALE_PERCENT");
        const qreal scale = (percent ? percent : 150) / 100.0;
        for (QWidget* shown : windows.all()) {
            shown->show();
            QVERIFY(QTest::qWaitForWindowExposed(shown));
            QCOMPARE(shown->devicePixelRatio(), scale);
            // Drawn that many times its size, nothing cut off at its edges.
            QCOMPARE(shown->grab().size(), shown->size() * scale);
        }
        const QStringList clipped = windows.clipped();
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
        if (const char* folder = std::getenv("QUELLIX_PICTURE_FOLDER"); folder && scale == 1.5) {
            window.form()->pages->setCurrentWidget(window.tab(MainWindow::Adverts));
            QVERIFY(window.grab().save(QDir(folder).filePath("main-window-150.png")));
        }
    }
};

QTEST_MAIN(HighDpiTest)
#include "HighDpiTest.moc"
