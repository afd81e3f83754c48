#include "adverts/ColorDialog.h"
#include "adverts/Dropper.h"
#include "adverts/HtmlFileEditor.h"
#include "shell/MainWindow.h"
#include "widgets/MessageBox.h"
#include "widgets/ScreenCursors.h"

#include "GuiTestSupport.h"
#include "ui_HtmlFileEditor.h"
#include "ui_MainWindow.h"

#include <QtTest>

using namespace engine;
using namespace skins;
using namespace widgets;
using namespace adverts;
using namespace shell;

class ColorPickingTest : public QObject {
    Q_OBJECT

private slots:
    void theDialogIsSharedAndRemembersTheLastConfirmedColour() {
        GuiFixture fixture;
        MainWindow window(fixture.system());
        QVERIFY(searched(window));
        HtmlFileEditor editor(window.engine(), fixture.system());
        QCOMPARE(ColorDialog::remembered(), QColor(Qt::black));

        ColorDialog::setNextAnswer(QColor(0x0A, 0xB0, 0xC0));
        QTest::mouseClick(editor.form()->backgroundSwatch, Qt::RightButton); // any button's release opens it
        QCOMPARE(ColorDialog::remembered(), QColor(0x0A, 0xB0, 0xC0));
        QCOMPARE(previewHtml(), QString::fromStdString(advertPageHtml(0xC0B00A)));

        ColorDialog::setNextAnswer(std::nullopt); // cancelled: nothing changes
        QTest::mouseClick(window.advertsPage().form()->backgroundSwatch, Qt::LeftButton);
        QCOMPARE(window.advertsPage().form()->backgroundSwatch->brushColor(), QColor(Qt::white));
        QCOMPARE(ColorDialog::remembered(), QColor(0x0A, 0xB0, 0xC0));

        ColorDialog::setNextAnswer(QColor(Qt::red));
        QTest::mouseClick(window.advertsPage().form()->backgroundSwatch, Qt::MiddleButton);
        QCOMPARE(window.advertsPage().form()->backgroundSwatch->brushColor(), QColor(Qt::red));
    }

    void saveChangesWritesThePreviewedPageOrNothing() {
        GuiFixture fixture;
        MainWindow window(fixture.system());
        QVERIFY(searched(window));
        HtmlFileEditor editor(window.engine(), fixture.system());
        fixture.createFile(fixture.native("C:\\BlankQLXP.html"), "the user's page");
        editor.show();
        if (previewHtml().isEmpty()) {
            MessageBox::setNextAnswer(QMessageBox::Ok);
            QTest::mouseClick(editor.form()->saveButton, Qt::LeftButton);
            QCOMPARE(MessageBox::lastText(), QString("Choose a background color first, then save."));
            QVERIFY(editor.isVisible());
        }
        ColorDialog::setNextAnswer(QColor(0x00, 0x80, 0xFF));
        QTest::mouseClick(editor.form()->backgroundSwatch, Qt::LeftButton);
        QTest::mouseClick(editor.form()->saveButton, Qt::LeftButton);
        const auto bytes = fixture.system().readFile("C:\\BlankQLXP.html");
        QCOMPARE(std::string(bytes.begin(), bytes.end()),
                 "<html><body bgcolor=\"#0080FF\" style=\"overflow: hidden;\"></body></html>\r\n");
        QVERIFY(!editor.isVisible());
        QCOMPARE(window.advertsPage().form()->backgroundSwatch->brushColor(),
                 QColor(Qt::white)); // the main swatch is its own
    }

    void theDropperLiftsWhileHeldAndTakesNoSampleBeforeItsFirstTick() {
        GuiFixture fixture;
        MainWindow window(fixture.system());
        QVERIFY(searched(window));
        window.show();
        QLabel* picture = window.advertsPage().form()->dropperPicture;
        const QPixmap resting = picture->pixmap();
        QVERIFY(!resting.isNull());

        QTest::mousePress(picture, Qt::RightButton);
        QVERIFY(!QGuiApplication::overrideCursor());
        QTest::mouseRelease(picture, Qt::RightButton);

        QTest::mousePress(picture, Qt::LeftButton);
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->hotSpot(), QPoint(0, 15));
        QVERIFY(picture->pixmap().isNull());
        QTest::mouseRelease(picture, Qt::LeftButton);
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(picture->pixmap().toImage(), resting.toImage());
        QCOMPARE(window.advertsPage().form()->backgroundSwatch->brushColor(), QColor(Qt::white));
    }

    void hoverMarksTheFrames() {
        GuiFixture fixture;
        MainWindow window(fixture.system());
        QVERIFY(searched(window));
        window.show();
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(window.advertsPage().form()->dropperPicture, &enter);
        QCOMPARE(window.advertsPage().form()->dropperFrame->penColor(), QColor(255, 0, 0));
        QCoreApplication::sendEvent(window.advertsPage().form()->dropperPicture, &leave);
        QCOMPARE(window.advertsPage().form()->dropperFrame->penColor(), ColorSwatch::framePen());
        QCoreApplication::sendEvent(window.advertsPage().form()->backgroundSwatch, &enter);
        QCOMPARE(window.advertsPage().form()->backgroundSwatch->penColor(), QColor(255, 0, 0));
        QCoreApplication::sendEvent(window.advertsPage().form()->backgroundSwatch, &leave);
        QCOMPARE(window.advertsPage().form()->backgroundSwatch->penColor(), QColor(0xA7, 0xA6, 0xAA));
    }

    void aPointOffEveryScreenReadsAsAllOnes() {
        QCOMPARE(desktopPixel(-100000, -100000), ColorRef(0xFFFFFFFF));
    }
};

QTEST_MAIN(ColorPickingTest)
#include "ColorPickingTest.moc"
