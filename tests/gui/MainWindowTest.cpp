/*
 * Tests the main window against many states of an installed messenger: which options are offered,
 * what the notices and captions say, when pages are built, and how errors at start are told. Most
 * tests describe a machine, let a fixture lay it out, open the window on it and wait for the
 * search before comparing. Lists are compared as strings with one character per item, so a whole
 * list is checked at once. The window reads the installation as it starts, so whatever has to be
 * there from the beginning is written first; files changed later show that availability is read
 * anew. Error boxes are answered in advance and read back through MessageBox.
 */
#include "shell/MainWindow.h"
#include "adverts/HtmlFileEditor.h"
#include "engine/MessengerSettings.h"
#include "help/HelpWindow.h"
#include "shell/AvailabilityDelegate.h"
#include "shell/OptionLists.h"
#include "shell/SplashScreen.h"
#include "widgets/MessageBox.h"

#include "GuiTestSupport.h"
#ifndef _WIN32
#include "platform/wine/WinePlatform.h"
#endif
#include "ui_MainWindow.h"

#include <QAccessible>
#include <QLabel>
#include <QScreen>
#include <QTreeWidget>
#include <QtTest>

using namespace engine;
using namespace skins;
using namespace widgets;
using namespace adverts;
using namespace help;
using namespace shell;

namespace {

// One row's installation in the terms the tables need. It can be written as a braced list, in
// which trailing members may be left out: {"10.0.0.1270"} is a registered messenger with
// everything else off.
struct Machine {
    // No value means that no version is registered, which is different from a version that cannot
    // be read as a number.
    std::optional<std::string> version;
    bool autoOn = false;
    bool backup = false;
    bool html = false;
    std::string copiedRelease; // nothing registered, and the executable of this release
};

// Turns a machine into options for the fixture. The backup and html members are not used here,
// because those files can be written only once the fixture exists; the test does that itself.
standin::Options optionsFor(const Machine& machine) {
    standin::Options options;
    options.version = machine.version;
    if (!machine.copiedRelease.empty()) {
        options.versionResource = machine.copiedRelease;
        options.skins = true;
    }
    // When autoOn is false the option is left as a new Options has it.
    if (machine.autoOn)
        options.launchOnStartup = standin::dword(1);
    return options;
}

// '1' for each item of the list the predicate holds for.
template <typename Predicate> QString mask(QTreeWidget* list, Predicate holds) {
    // Characters follow the order of the items, counted from 0: "000000010" means the predicate
    // holds for item 7 alone. The predicate is called once for each item and may change it, as
    // refusedMask does.
    QString result;
    for (int i = 0; i < itemCount(list); ++i)
        result += holds(listItem(list, i)) ? QLatin1Char('1') : QLatin1Char('0');
    return result;
}

// Asks the delegate for the colour instead of looking at pixels, so the list need not be painted
// first. The list must have an AvailabilityDelegate, since the cast does not check it.
QString greyMask(QTreeWidget* list) {
    auto* delegate = static_cast<AvailabilityDelegate*>(list->itemDelegate());
    return mask(list, [&](QTreeWidgetItem* item) {
        return delegate->textColor(list->indexFromItem(item)) == AvailabilityDelegate::greyText();
    });
}

// Ticks every item one by one and reports which ticks did not stay.
QString refusedMask(QTreeWidget* list) {
    // A refused tick is taken back within setCheckState, so the state can be read straight after.
    // Every item is left unticked, including those that were ticked before the call.
    return mask(list, [](QTreeWidgetItem* item) {
        item->setCheckState(0, Qt::Checked);
        const bool refused = item->checkState(0) != Qt::Checked;
        item->setCheckState(0, Qt::Unchecked);
        return refused;
    });
}

QString checkedMask(QTreeWidget* list) {
    return mask(list, [](QTreeWidgetItem* item) { return item->checkState(0) == Qt::Checked; });
}

} // namespace

// Lets a Machine travel in a test table through addColumn and QFETCH. The macro has to stand at
// global scope, after the type is complete.
Q_DECLARE_METATYPE(Machine)

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The last message is shared by all tests, and several of them require that there is none, so
    // it is emptied before each one.
    void init() { MessageBox::clearLastText(); }

    // Grey and refused are separate columns because an item can look available and still refuse
    // its tick. In the masks, 1 stands for grey or refused, not for available.
    void availabilityFollowsTheInstalledMessenger_data() {
        QTest::addColumn<Machine>("machine");
        QTest::addColumn<QString>("advertGrey");
        QTest::addColumn<QString>("advertRefused");
        QTest::addColumn<QString>("clean");
        QTest::addColumn<bool>("advertPage");
        QTest::addColumn<bool>("uiPage");
        QTest::addColumn<int>("major");

        // Starting with Windows does not help here: without a version, item 7 is refused as well.
        QTest::newRow("no messenger") << Machine{std::nullopt, true} << "111111111"
                                      << "111111111"
                                      << "111" << false << false << 0;
        // Item 6 is the one that differs between the masks: it is not grey, yet its tick does not
        // stay. With the backup and the file present, the first two clean items are available.
        QTest::newRow("9.0.0.2162, starts with Windows, backup and file")
            << Machine{"9.0.0.2162", true, true, true} << "000001001"
            << "000001101"
            << "001" << true << false << 9;
        // Item 7 is refused because there is no start with Windows to turn off. The first two
        // clean items are grey because neither backup nor file is there.
        QTest::newRow("10.0.0.1270, not starting with Windows")
            << Machine{"10.0.0.1270", false} << "000000010"
            << "000000010"
            << "110" << true << true << 10;
        // The expected values equal those of the registered 10.0.0.1270: the executable's own
        // version counts as much as a registered one.
        QTest::newRow("10.0.0.1270 copied, nothing registered")
            << Machine{std::nullopt, false, false, false, "10.0.0.1270"} << "000000010"
            << "000000010"
            << "110" << true << true << 10;
        // Items 0 to 4 need a known release and are refused, while the remaining items and both
        // pages go by the major version 10.
        QTest::newRow("an unlisted 10") << Machine{"10.0.0.999", true} << "111110000"
                                        << "111110000"
                                        << "110" << true << true << 10;
        // Only item 7 is left, since the messenger starts with Windows; the advert page stays
        // enabled for it.
        QTest::newRow("12") << Machine{"12.0.0.100", true} << "111111101"
                            << "111111101"
                            << "111" << true << false << 12;
        // The text is shown as it was registered, but it gives major version 0, so both pages are
        // disabled.
        QTest::newRow("a version that is not a number") << Machine{"abc.1", true} << "111111111"
                                                        << "111111111"
                                                        << "111" << false << false << 0;
    }

    void availabilityFollowsTheInstalledMessenger() {
        QFETCH(Machine, machine);
        QFETCH(QString, advertGrey);
        QFETCH(QString, advertRefused);
        QFETCH(QString, clean);
        QFETCH(bool, advertPage);
        QFETCH(bool, uiPage);
        QFETCH(int, major);
        GuiFixture fixture(optionsFor(machine));
        // One byte is enough, because for availability it only matters that a backup is there.
        if (machine.backup)
            fixture.installation().writeBackup(std::vector<std::uint8_t>{'x'});
        if (machine.html)
            fixture.createFile(fixture.native("C:\\BlankQLXP.html"));
        // Created after the files, so that the first reading already finds them.
        MainWindow window(fixture.system());
        QVERIFY(searched(window));
        window.show();
        auto* ui = window.form();

        QCOMPARE(greyMask(window.advertsPage().form()->advertOptions), advertGrey);
        // Colours were compared first; this call ticks and unticks each item of the list.
        QCOMPARE(refusedMask(window.advertsPage().form()->advertOptions), advertRefused);
        QCOMPARE(greyMask(window.cleanPage().form()->cleanOptions), clean);
        QCOMPARE(refusedMask(window.cleanPage().form()->cleanOptions), clean);
        QCOMPARE(window.advertsPage().isEnabled(), advertPage);
        QCOMPARE(int(window.engine().majorVersion()), major);
        QCOMPARE(window.advertsPage().form()->version->text(),
                 QString::fromStdString(machine.version.value_or(
                     machine.copiedRelease.empty() ? std::string("0.0.0.0") : machine.copiedRelease)));

        // This page is built when its tab first shows, so it is brought forward before its state
        // is compared.
        ui->pages->setCurrentWidget(window.tab(MainWindow::UiOptions));
        QCOMPARE(window.uiOptionsPage().isEnabled(), uiPage);
        QCOMPARE(window.uiOptionsPage().form()->version->text(),
                 window.advertsPage().form()->version->text());
        // None of these machines is an error: even an odd version disables options without a
        // message.
        QVERIFY2(MessageBox::lastText().isEmpty(), qPrintable(MessageBox::lastText()));
    }

    // A page the window cannot work with says why below its buttons, and what to do.
    void aDeadEndIsToldOnTheAdvertPage_data() {
        // An empty notice means that the line is expected to be hidden.
        QTest::addColumn<Machine>("machine");
        QTest::addColumn<bool>("executable");
        QTest::addColumn<QString>("notice");
        QTest::newRow("registered") << Machine{"10.0.0.1270"} << true << "";
        QTest::newRow("no executable")
            << Machine{"10.0.0.1270"} << false
            << R"(Yahoo Messenger was not found in the folder above: choose its folder with "...".)";
        QTest::newRow("copied, nothing registered")
            << Machine{std::nullopt, false, false, false, "10.0.0.1270"} << true
            << "Not registered: Quellix goes by YahooMessenger.exe's own version, 10.0.0.1270.";
        QTest::newRow("copied, of an unknown release")
            << Machine{std::nullopt, false, false, false, "10.0.0.9999"} << true
            << "Nothing is registered, and YahooMessenger.exe is of no release Quellix knows.";
    }
    void aDeadEndIsToldOnTheAdvertPage() {
        QFETCH(Machine, machine);
        QFETCH(bool, executable);
        QFETCH(QString, notice);
        standin::Options options = optionsFor(machine);
        // Set apart from the machine, so that a version can be registered while the executable is
        // missing from its folder.
        options.executable = executable;
        GuiFixture fixture(options);
        MainWindow window(fixture.system());
        // Shown before the search has ended, so the notice also has to appear in a window that is
        // already open.
        window.show();
        QVERIFY(searched(window));
        QLabel* line = window.advertsPage().form()->noticeLine;
        QCOMPARE(line->text(), notice);
        // The line takes part only when it has something to say; an empty one is hidden, not just
        // blank.
        QCOMPARE(line->isVisible(), !notice.isEmpty());
        // The notice changes at once with the typed folder, whichever notice was there before, and
        // no new search is waited for.
        window.advertsPage().form()->folderEdit->setText(R"(D:\Elsewhere)");
        QCOMPARE(
            line->text(),
            QString(R"(Yahoo Messenger was not found in the folder above: choose its folder with "...".)"));
    }

#ifndef _WIN32
    // Left out on Windows, where the Wine platform is not included. The platform is pointed at a
    // folder below the fixture's root that this test does not create.
    void withoutAWinePrefixThePageSaysSo() {
        GuiFixture fixture;
        platform::wine::WinePlatform system(fixture.root() / "no-prefix");
        MainWindow window(system);
        window.show();
        QVERIFY(searched(window));
        QCOMPARE(window.advertsPage().form()->noticeLine->text(),
                 QString("No Wine prefix was found: install Yahoo Messenger with Wine, or set WINEPREFIX."));
        QCOMPARE(window.advertsPage().form()->version->text(), QString("0.0.0.0"));
    }
#endif

    // The files and the setting are changed behind the window's back, and no method of the window
    // is called to tell it. The masks change all the same, because the delegate reads the
    // installation when it is asked for a colour.
    void availabilityIsWorkedOutAgainAtEveryPaint() {
        GuiFixture fixture(optionsFor({"10.0.0.1270", true}));
        MainWindow window(fixture.system());
        QVERIFY(searched(window));
        window.show();
        QCOMPARE(greyMask(window.cleanPage().form()->cleanOptions), QString("110"));
        fixture.installation().writeBackup(std::vector<std::uint8_t>{'x'});
        fixture.createFile(fixture.native("C:\\BlankQLXP.html"));
        QCOMPARE(greyMask(window.cleanPage().form()->cleanOptions), QString("000"));
        // Takes away what item 7 would turn off, so that item alone becomes grey.
        MessengerSettings(fixture.system()).disableAutoStart();
        QCOMPARE(greyMask(window.advertsPage().form()->advertOptions), QString("000000010"));
    }

    // Every item of one paint sees one reading of the installation; the next paint reads it again.
    void aPaintReadsTheInstallationOnceForAllItsItems() {
        // Uses a bare list with its own delegate, so that readings can be counted. The count goes
        // 1 after the first paint, 4 after three single questions and 5 after the second paint.
        GuiFixture fixture(optionsFor({"10.0.0.1270", true}));
        PatchEngine engine(fixture.system());
        QTreeWidget list;
        auto* group = new QTreeWidgetItem(&list, {QStringLiteral("Group")});
        for (const char* caption : {"One", "Two", "Three"})
            new QTreeWidgetItem(group, {QString::fromLatin1(caption)});
        list.expandAll();
        int reads = 0;
        // The second function tells whether an item is unavailable: without the replacement file
        // it returns true and the row is grey. The list is the delegate's parent and so deletes
        // it, which setItemDelegate alone would not arrange.
        auto* delegate = new AvailabilityDelegate(
            &list,
            [&] {
                ++reads;
                return RuleInputs(engine, fixture.system());
            },
            [](int, RuleInputs& inputs) { return !inputs.hasReplacementFile(); });
        list.setItemDelegate(delegate);
        list.resize(300, 200);
        // The captions are children of the group, so their indexes need the group's index as
        // parent; with the row alone the group itself would be asked.
        const auto textColors = [&] {
            QString colors;
            for (int row = 0; row < 3; ++row)
                colors += delegate->textColor(list.model()->index(row, 0, list.model()->index(0, 0))) ==
                                  AvailabilityDelegate::greyText()
                              ? "g"
                              : "b";
            return colors;
        };
        // Grabbing paints the list at once, so the count can be compared without waiting for
        // events.
        list.grab();
        QCOMPARE(reads, 1);
        // Each of the three questions makes its own reading, which takes the count from 1 to 4.
        QCOMPARE(textColors(), QString("ggg")); // asked outside a paint: read for each
        QCOMPARE(reads, 4);
        fixture.createFile(fixture.native("C:\\BlankQLXP.html"));
        list.grab();
        // Had the earlier reading been kept, the count would still be 4 and the new file would go
        // unnoticed.
        QCOMPARE(reads, 5);
        QCOMPARE(textColors(), QString("bbb"));
    }

    void checkAllKeepsOnlyAvailableItems() {
        GuiFixture fixture(optionsFor({"9.0.0.2162", true}));
        MainWindow window(fixture.system());
        QVERIFY(searched(window));
        window.show();
        QTest::mouseClick(window.advertsPage().form()->checkAllButton, Qt::LeftButton);
        // The exact opposite of the refused mask for this machine: 000001101 refused leaves
        // 111110010 ticked.
        QCOMPARE(checkedMask(window.advertsPage().form()->advertOptions), QString("111110010"));
        QVERIFY(anyAdvertChecked(window.advertsPage().form()->advertOptions));
        QVERIFY(replacementNeeded(window.advertsPage().form()->advertOptions));
        uncheckAll(window.advertsPage().form()->advertOptions);
        // Looks at the whole list, also at items that are no adverts, so it confirms that no tick
        // is left.
        QVERIFY(!anyChecked(window.advertsPage().form()->advertOptions));

        // A second machine with its own window, as the UI options are not available for version 9.
        GuiFixture ten(optionsFor({"10.0.0.1270", true}));
        MainWindow tenWindow(ten.system());
        tenWindow.show();
        tenWindow.form()->pages->setCurrentWidget(tenWindow.tab(MainWindow::UiOptions));
        QTest::mouseClick(tenWindow.uiOptionsPage().form()->checkAllButton, Qt::LeftButton);
        QCOMPARE(checkedMask(tenWindow.uiOptionsPage().form()->uiOptions), QString("111111111"));
    }

    void listOperationsLookAtTheirItems() {
        GuiFixture fixture(optionsFor({"10.0.0.1270", true}));
        MainWindow window(fixture.system());
        QVERIFY(searched(window));
        window.show();
        QTreeWidget* list = window.advertsPage().form()->advertOptions;
        // Each entry gives an item, then whether it counts as an advert and whether it needs the
        // replacement file. Items 1 and 3 are both, 0 and 4 are adverts only, and 5 and 8 are
        // neither.
        const std::pair<int, std::pair<bool, bool>> cases[] = {{0, {true, false}},  {1, {true, true}},
                                                               {3, {true, true}},   {4, {true, false}},
                                                               {5, {false, false}}, {8, {false, false}}};
        for (const auto& [index, expected] : cases) {
            // With the earlier tick removed, the answers can come only from the one item ticked
            // next.
            uncheckAll(list);
            listItem(list, index)->setCheckState(0, Qt::Checked);
            QVERIFY(anyChecked(list));
            QCOMPARE(anyAdvertChecked(list), expected.first);
            QCOMPARE(replacementNeeded(list), expected.second);
        }
    }

    void togglesAreCaptionedByWhatApplyingDoes_data() {
        QTest::addColumn<bool>("on");
        QTest::newRow("settings on, file there") << true;
        QTest::newRow("settings off, no file") << false;
    }

    void togglesAreCaptionedByWhatApplyingDoes() {
        QFETCH(bool, on);
        standin::Options options;
        // Off is written as 0 here, whereas smiley search is left unset when off, so both ways of
        // being off are covered.
        options.plural = standin::dword(on ? 1 : 0);
        if (on)
            options.smileySearch = standin::dword(1);
        GuiFixture fixture(options);
        if (on)
            fixture.createFile(fixture.native("C:\\BlankQLXP.html"));
        MainWindow window(fixture.system());
        QVERIFY(searched(window));
        window.show();
        // The caption names the change and not the state: with the setting on, applying would
        // disable it.
        QCOMPARE(listItem(window.advertsPage().form()->advertOptions, 6)->text(0),
                 QString(on ? "Disable" : "Enable") +
                     " Multiple Instances of Yahoo Messenger 11, 10, 9, or 8");
        QCOMPARE(listItem(window.advertsPage().form()->advertOptions, 8)->text(0),
                 QString(on ? "Disable" : "Enable") + " Smiley Search");
        // There is something to edit only when the replacement file exists.
        QCOMPARE(window.advertsPage().form()->editReplacementButton->isVisible(), on);
    }

    void startsWithoutAMessenger() {
        standin::Options options;
        options.version = std::nullopt;
        options.pagerKey = false;
        options.runKey = false;
        options.executable = false;
        GuiFixture fixture(options);
        MainWindow window(fixture.system());
        QVERIFY(searched(window));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.advertsPage().form()->version->text(), QString("0.0.0.0"));
        QCOMPARE(window.advertsPage().form()->folderEdit->text(),
                 QString("C:\\Program Files\\Yahoo!\\Messenger"));
        QCOMPARE(window.uiOptionsPage().form()->folderEdit->text(),
                 QString("C:\\Program Files\\Yahoo!\\Messenger"));
        QCOMPARE(window.engine().messengerFolder(), std::string("C:\\Program Files\\Yahoo!\\Messenger"));
        // No row has been chosen, so the page falls back to describing the first one.
        QCOMPARE(window.aboutAdvertsPage().form()->advertDescription->text(),
                 listItem(window.aboutAdvertsPage().form()->advertList, 0)->text(1));
        QCOMPARE(itemCount(window.versionsPage().form()->supportedVersions), 21);
        // This list is for reading only, so its items must offer no box to tick.
        QVERIFY(!(listItem(window.versionsPage().form()->supportedVersions, 0)->flags() &
                  Qt::ItemIsUserCheckable));
        QCOMPARE(listItem(window.versionsPage().form()->supportedVersions, 20)->text(0),
                 QString("Yahoo Messenger 9.0.0.2018"));
        QVERIFY(MessageBox::lastText().isEmpty());
    }

    // Only the advert page is built with the window; each other page when its tab first shows, filling
    // its tab, with its captions and the tab's own name as before.
    void eachPageIsBuiltWhenItsTabFirstShows() {
        GuiFixture fixture(standin::startsWithWindows());
        MainWindow window(fixture.system());
        QVERIFY(searched(window));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList names = {"Adverts Options", "UI Options", "Versions", "About Adverts",
                                   "Donate",          "About",      "Help",     "Clean"};
        // Goes through all tabs before any is switched, because builtPage only looks and does not
        // build.
        for (int index = 0; index < MainWindow::TabCount; ++index) {
            const auto tab = MainWindow::Tab(index);
            QCOMPARE(window.builtPage(tab) != nullptr, tab == MainWindow::Adverts);
            QCOMPARE(window.form()->pages->tabText(index), names[index]);
            QCOMPARE(window.tab(tab)->accessibleName(), names[index]);
        }
        // Goes backwards because tab 0 shows at the start: the first step, to tab 7, is then a
        // real change, and so is each one after it down to 0.
        for (int index = MainWindow::TabCount - 1; index >= 0; --index) {
            const auto tab = MainWindow::Tab(index);
            window.form()->pages->setCurrentIndex(index);
            QWidget* page = window.builtPage(tab);
            QVERIFY(page);
            QVERIFY(page->isVisible());
            // A page made after the window was laid out still has to take the full area of its
            // tab.
            QVERIFY2(page->geometry() == window.tab(tab)->rect(), qPrintable(names[index]));
        }
        QCOMPARE(window.uiOptionsPage().form()->version->text(), QString("10.0.0.1270"));
        QVERIFY(window.uiOptionsPage().isEnabled());
        QVERIFY(MessageBox::lastText().isEmpty());
    }

    void anUnreadableVersionEndsTheHandlerWithAnErrorBox() {
        standin::Options options;
        // A number stands where the version is expected as text, so reading it fails by its type.
        options.productVersion = standin::dword(10);
        GuiFixture fixture(options);
        // Given before the window exists, because the box comes up during the start and would wait
        // for a user.
        MessageBox::setNextAnswer(QMessageBox::Ok);
        MainWindow window(fixture.system());
        QVERIFY(searched(window));
        window.show();
        QCOMPARE(MessageBox::lastText(), QString("Invalid data type for 'ProductVersion'"));
        // Painting carries on, with nothing available.
        QCOMPARE(greyMask(window.advertsPage().form()->advertOptions), QString("111111111"));
    }

    void anErrorAtStartStillTakesTheSplashAway() {
        standin::Options options = standin::startsWithWindows();
        options.plural = standin::text("1"); // read as a number while the window is made
        GuiFixture fixture(options);
        // Shown and made known before the window is built, as it would be while the program
        // starts.
        SplashScreen splash;
        g_splashScreen = &splash;
        splash.showNow();
        MessageBox::setNextAnswer(QMessageBox::Ok);
        MainWindow window(fixture.system());
        QVERIFY(searched(window));
        // Cleared before the local splash screen is destroyed.
        g_splashScreen = nullptr;
        QCOMPARE(MessageBox::lastText(), QString("Invalid data type for 'Plural'"));
        // The error interrupts the start, yet the splash screen must not stay on top of the
        // window.
        QVERIFY(!splash.isVisible());
    }

    // A screen reader hears what the screen shows, also after it changed.
    void labelsThatChangeAreReadAsTheyShow() {
        MainWindowFixture run(standin::startsWithWindows());
        // Asks Qt's accessibility interface for the name, which is what a screen reader is given,
        // not for the label's text.
        const auto heard = [](QWidget* label) {
            return QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
        };
        auto* ui = run.window.form();
        QCOMPARE(heard(run.window.advertsPage().form()->version), QString("10.0.0.1270"));
        ui->pages->setCurrentWidget(run.window.tab(MainWindow::UiOptions));
        QCOMPARE(heard(run.window.uiOptionsPage().form()->version), QString("10.0.0.1270"));
        listItem(run.window.uiOptionsPage().form()->uiOptions, UiOption::ContactCard)
            ->setCheckState(0, Qt::Checked);
        QTest::mouseClick(run.window.uiOptionsPage().form()->applyButton, Qt::LeftButton);
        QCOMPARE(run.status.heading(), QString("Applying Options Complete"));
        // The label is found by its object name; renaming it would leave this line without a
        // label.
        QCOMPARE(heard(run.status.findChild<QLabel*>("headingLabel")), QString("Applying Options Complete"));
        ui->pages->setCurrentWidget(run.window.tab(MainWindow::AboutAdverts));
        listItem(run.window.aboutAdvertsPage().form()->advertList, 2)->setSelected(true);
        // Compared with the text on the screen, so the description can be reworded without
        // changing the test.
        QCOMPARE(heard(run.window.aboutAdvertsPage().form()->advertDescription),
                 run.window.aboutAdvertsPage().form()->advertDescription->text());
    }

    // The help window is fixed in size and centred on the screen; the editor opens over the main window.
    void secondaryWindowsOpenWhereTheyBelong() {
        MainWindowFixture run;
        HelpWindow help(run.window.storage());
        HtmlFileEditor edit(run.window.engine(), run.fixture.system());
        g_helpWindow = &help;
        g_htmlFileEditor = &edit;
        // Centring halves sizes in whole pixels, so a small difference is allowed: one pixel off
        // both across and down gives 2 and still passes.
        const auto near = [](QPoint a, QPoint b) { return (a - b).manhattanLength() <= 2; };
        // Moved to the corner, so that the middle of this window can be told from the middle of
        // the screen.
        run.window.move(30, 20);
        run.window.helpPage().openHelp();
        QVERIFY(help.isVisible());
        QCOMPARE(help.minimumSize(), QSize(641, 458));
        QCOMPARE(help.maximumSize(), QSize(641, 458));
        QVERIFY(near(help.frameGeometry().center(), run.window.screen()->availableGeometry().center()));
        run.window.advertsPage().editReplacementFile();
        QVERIFY(edit.isVisible());
        QVERIFY(near(edit.frameGeometry().center(), run.window.frameGeometry().center()));
        // Both globals are cleared before the windows they point to go out of scope.
        g_helpWindow = nullptr;
        g_htmlFileEditor = nullptr;
    }

    void theVersionIsShownAsPlainText() {
        GuiFixture fixture(optionsFor({"<b>10</b>.0", true}));
        MainWindow window(fixture.system());
        QVERIFY(searched(window));
        window.show();
        // A label left to choose by itself would read the tags as markup and show a bold 10. The
        // text alone would not reveal that, since text() gives back the tags either way.
        QCOMPARE(window.advertsPage().form()->version->textFormat(), Qt::PlainText);
        QCOMPARE(window.advertsPage().form()->version->text(), QString("<b>10</b>.0"));
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
