// The windows at 150 % (144 DPI, as most Windows laptops run), or at the percentage
// QUELLIX_TEST_SCALE_PERCENT names: scaled whole, every caption within its control. Under Wine the
// prefix is set to the matching DPI; elsewhere Qt is told the same scale. With QUELLIX_TEST_LANGUAGE,
// in that language: every caption whole, and none of the main window's left in English.
#include "GuiTestSupport.h"
#include "ProgramWindows.h"
#include "ui_MainWindow.h"
#include "widgets/Language.h"

#include <QRegularExpression>
#include <QtTest>

using namespace engine;
using namespace skins;
using namespace update;
using namespace widgets;
using namespace adverts;
using namespace help;
using namespace updatedialogs;
using namespace shell;

namespace {

// What the main window shows once its search has ended.
QStringList mainCaptions(platform::Platform& system) {
    ProgramWindows windows(system);
    windows.main.show();
    if (!searched(windows.main))
        return {};
    return windows.mainCaptions();
}

// Names, figures and web addresses, which every language writes as English does.
bool sameInEveryLanguage(QString caption) {
    static const QRegularExpression kept(QStringLiteral("Quellix|Yahoo Messenger|Yahoo!|Wine|HTML|KB"));
    static const QRegularExpression address(QStringLiteral("^[\\w.-]+\\.[a-z]+$"));
    return address.match(caption).hasMatch() ||
           !caption.remove(kept).contains(QRegularExpression(QStringLiteral("[A-Za-z]")));
}

} // namespace

class HighDpiTest : public QObject {
    Q_OBJECT

    QString m_language = qEnvironmentVariable("QUELLIX_TEST_LANGUAGE");
    QStringList m_english; // the main window's captions before the language was put in

private slots:
    void initTestCase() {
        if (m_language.isEmpty())
            return;
        GuiFixture fixture(standin::startsWithWindows());
        m_english = mainCaptions(fixture.system());
        QVERIFY(!m_english.isEmpty());
        QVERIFY(!chosenLanguage({}, m_language).isEmpty());
        useLanguage(chosenLanguage({}, m_language));
    }

    void noCaptionOfTheMainWindowIsLeftInEnglish() {
        if (m_language.isEmpty())
            QSKIP("English");
        GuiFixture fixture(standin::startsWithWindows());
        const QStringList shown = mainCaptions(fixture.system());
        QCOMPARE(shown.size(), m_english.size());
        QStringList english;
        for (qsizetype i = 0; i < shown.size(); ++i)
            if (shown[i] == m_english[i] && !sameInEveryLanguage(shown[i]))
                english << shown[i];
        QVERIFY2(english.isEmpty(), qPrintable(english.join('\n')));
    }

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
