#include "adverts/ColorDialog.h"
#include "adverts/Dropper.h"
#include "adverts/uEdit.h"
#include "widgets/MessageBox.h"
#include "widgets/ScreenCursors.h"
#include "shell/MainWindow.h"

#include "GuiTestSupport.h"
#include "ui_uEdit.h"
#include "ui_MainWindow.h"

#include <QtTest>

class ColorPickingTest : public QObject {
    Q_OBJECT

private slots:
    void theDialogIsSharedAndRemembersTheLastConfirmedColour() {
        GuiFixture fixture;
        MainWindow window(fixture.system());
        TfrmEdit editor(window.engine(), fixture.system());
        QCOMPARE(ColorDialog::remembered(), QColor(Qt::black));

        ColorDialog::setNextAnswer(QColor(0x0A, 0xB0, 0xC0));
        QTest::mouseClick(editor.form()->shColor, Qt::RightButton); // any button's release opens it
        QCOMPARE(ColorDialog::remembered(), QColor(0x0A, 0xB0, 0xC0));
        QCOMPARE(PreviewHtml(), QString::fromStdString(AdvertPage(0xC0B00A)));

        ColorDialog::setNextAnswer(std::nullopt); // cancelled: nothing changes
        QTest::mouseClick(window.form()->shColor, Qt::LeftButton);
        QCOMPARE(window.form()->shColor->brushColor(), QColor(Qt::white));
        QCOMPARE(ColorDialog::remembered(), QColor(0x0A, 0xB0, 0xC0));

        ColorDialog::setNextAnswer(QColor(Qt::red));
        QTest::mouseClick(window.form()->shColor, Qt::MiddleButton);
        QCOMPARE(window.form()->shColor->brushColor(), QColor(Qt::red));
    }

    void saveChangesWritesThePreviewedPageOrNothing() {
        GuiFixture fixture;
        MainWindow window(fixture.system());
        TfrmEdit editor(window.engine(), fixture.system());
        fixture.createFile(fixture.native("C:\\BlankQLXP.html"), "the user's page");
        editor.show();
        if (PreviewHtml().isEmpty()) {
            MessageBox::setNextAnswer(QMessageBox::Ok);
            QTest::mouseClick(editor.form()->btnSave, Qt::LeftButton);
            QCOMPARE(MessageBox::lastText(), QString("Choose a background color first, then save."));
            QVERIFY(editor.isVisible());
        }
        ColorDialog::setNextAnswer(QColor(0x00, 0x80, 0xFF));
        QTest::mouseClick(editor.form()->shColor, Qt::LeftButton);
        QTest::mouseClick(editor.form()->btnSave, Qt::LeftButton);
        const auto bytes = fixture.system().readFile("C:\\BlankQLXP.html");
        QCOMPARE(std::string(bytes.begin(), bytes.end()),
                 "<html><body bgcolor=\"#0080FF\" style=\"overflow: hidden;\"></body></html>\r\n");
        QVERIFY(!editor.isVisible());
        QCOMPARE(window.form()->shColor->brushColor(), QColor(Qt::white)); // the main swatch is its own
    }

    void theDropperLiftsWhileHeldAndTakesNoSampleBeforeItsFirstTick() {
        GuiFixture fixture;
        MainWindow window(fixture.system());
        window.show();
        QLabel* picture = window.form()->imgDrop;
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
        QCOMPARE(window.form()->shColor->brushColor(), QColor(Qt::white));
    }

    void hoverMarksTheFrames() {
        GuiFixture fixture;
        MainWindow window(fixture.system());
        window.show();
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(window.form()->imgDrop, &enter);
        QCOMPARE(window.form()->shDrop->penColor(), QColor(255, 0, 0));
        QCoreApplication::sendEvent(window.form()->imgDrop, &leave);
        QCOMPARE(window.form()->shDrop->penColor(), ColorSwatch::framePen());
        QCoreApplication::sendEvent(window.form()->shColor, &enter);
        QCOMPARE(window.form()->shColor->penColor(), QColor(255, 0, 0));
        QCoreApplication::sendEvent(window.form()->shColor, &leave);
        QCOMPARE(window.form()->shColor->penColor(), QColor(0xA7, 0xA6, 0xAA));
    }

    void aPointOffEveryScreenReadsAsAllOnes() {
        QCOMPARE(DesktopPixel(-100000, -100000), TColor(0xFFFFFFFF));
    }
};

QTEST_MAIN(ColorPickingTest)
#include "ColorPickingTest.moc"
