// The windows at 150 % (144 DPI, as most Windows laptops run), or at the percentage
// QUELLIX_TEST_SCALE_PERCENT names: scaled whole, every caption within its control. Under Wine the
// prefix is set to the matching DPI; elsewhere Qt is told the same scale.
#include "adverts/HtmlFileEditor.h"
#include "adverts/StatusWindow.h"
#include "help/HelpWindow.h"
#include "shell/InstallationStatusWindow.h"
#include "shell/MainWindow.h"
#include "shell/Windows.h"
#include "updatedialogs/UpdateDownloadDialog.h"
#include "updatedialogs/UpdateOfferDialog.h"

#include "GuiTestSupport.h"
#include "ui_MainWindow.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTabBar>
#include <QtTest>

namespace {

// The captions a control cannot show whole: a label's or button's text wider than the room it has.
QStringList clippedCaptions(QWidget* window) {
    QStringList clipped;
    const auto check = [&](QWidget* control, const QString& text, int room) {
        const QString shown = QString(text).remove(QLatin1Char('&'));
        if (!shown.isEmpty() && control->fontMetrics().horizontalAdvance(shown) > room)
            clipped << window->windowTitle() + ": \"" + shown + "\" needs " +
                           QString::number(control->fontMetrics().horizontalAdvance(shown)) + ", has " +
                           QString::number(room);
    };
    for (QLabel* label : window->findChildren<QLabel*>())
        if (!label->isHidden() && !label->wordWrap() && label->textFormat() != Qt::RichText &&
            label->pixmap().isNull())
            check(label, label->text(), label->contentsRect().width());
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (!button->isHidden() && !button->text().isEmpty())
            check(button, button->text(), button->width() - 8); // the frame and its padding
    for (QTabBar* tabs : window->findChildren<QTabBar*>())
        for (int i = 0; i < tabs->count(); ++i)
            check(tabs, tabs->tabText(i), tabs->tabRect(i).width() - 4);
    return clipped;
}

} // namespace

class HighDpiTest : public QObject {
    Q_OBJECT

private slots:
    void everyWindowScalesWholeAndShowsItsCaptions() {
        MainWindowFixture run(standin::startsWithWindows());
        auto& fixture = run.fixture;
        auto& window = run.window;
        auto& status = run.status;
        HtmlFileEditor editor(window.engine(), fixture.system());
        HelpWindow help(window.storage());
        InstallationStatusWindow report(fixture.system(),
                                        [] { return QString::fromLatin1(standin::DefaultFolder.data()); });
        UpdateOfferDialog offer(fixture.system());
        UpdateDownloadDialog download;
        download.format = [](std::int64_t size) { return QString::number(size) + " KB"; };
        const QList<QWidget*> windows = {&window, &status, &editor, &help, &report, &offer, &download};
        const int percent = qEnvironmentVariableIntValue("QUELLIX_TEST_SCALE_PERCENT");
        const qreal scale = (percent ? percent : 150) / 100.0;
        for (QWidget* shown : windows) {
            shown->show();
            QVERIFY(QTest::qWaitForWindowExposed(shown));
            QCOMPARE(shown->devicePixelRatio(), scale);
            // Drawn that many times its size, nothing cut off at its edges.
            QCOMPARE(shown->grab().size(), shown->size() * scale);
            const QStringList clipped = clippedCaptions(shown);
            QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
        }
        for (QWidget* page : {window.tab(MainWindow::UiOptions), window.tab(MainWindow::Clean),
                              window.tab(MainWindow::About)}) {
            window.form()->pages->setCurrentWidget(page);
            const QStringList clipped = clippedCaptions(&window);
            QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
        }
        if (const char* folder = std::getenv("QUELLIX_PICTURE_FOLDER"); folder && scale == 1.5) {
            window.form()->pages->setCurrentWidget(window.tab(MainWindow::Adverts));
            QVERIFY(window.grab().save(QDir(folder).filePath("main-window-150.png")));
        }
    }
};

QTEST_MAIN(HighDpiTest)
#include "HighDpiTest.moc"
