#include "shell/MainWindow.h"
#include "settings/BuildSettings.h"

#include "shell/AboutAdvertsPage.h"
#include "shell/AboutPage.h"
#include "shell/AdvertsPage.h"
#include "shell/CleanPage.h"
#include "shell/DonatePage.h"
#include "shell/HelpPage.h"
#include "shell/InstallationFinder.h"
#include "shell/InstallationStatusWindow.h"
#include "shell/SplashScreen.h"
#include "shell/UiOptionsPage.h"
#include "shell/VersionsPage.h"
#include "shell/WindowState.h"
#include "shell/Windows.h"
#include "updatedialogs/UpdateCheck.h"
#include "widgets/Handlers.h"
#include "widgets/MessageBox.h"
#include "widgets/Pictures.h"
#include "widgets/ScreenCursors.h"
#include "widgets/WindowFont.h"
#include "workflows/ActivityLog.h"
#include "workflows/Installations.h"
#include "workflows/Workflow.h"

#include "ui_MainWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QProxyStyle>
#include <QScreen>
#include <QShowEvent>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

namespace shell {

using namespace engine;
using namespace skins;
using namespace update;
using namespace workflows;
using namespace widgets;
using namespace updatedialogs;

namespace {

constexpr int kQuietCheckDelayMilliseconds = 500;

// Tabs as narrow as Windows draws them, so all eight fit the page control's width side by side.
class NarrowTabsStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_TabBarTabHSpace)
            return 12;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

MainWindow::MainWindow(platform::Platform& system, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::MainWindow>()), m_state(new WindowState(system, this)),
      m_updateCheck(new UpdateCheck(system, this)),
      m_finder(new InstallationFinder([this] { return installationSearch(); }, this)) {
    // The splash goes however this ends: an error here must not leave it up for the whole session.
    struct HideSplash {
        ~HideSplash() {
            if (g_splashScreen)
                g_splashScreen->hide();
        }
    } hideSplash;
    // Set before the controls exist, so they take it as they are made instead of being told of a change
    // one by one.
    setFont(windowFont());
    m_ui->setupUi(this);
    setFixedSize(521, 481);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    auto* tabStyle = new NarrowTabsStyle;
    tabStyle->setParent(m_ui->pages);
    m_ui->pages->tabBar()->setStyle(tabStyle);
    for (int index = 0; index < TabCount; ++index) {
        QWidget* slot = tab(Tab(index));
        auto* layout = new QVBoxLayout(slot);
        layout->setContentsMargins(0, 0, 0, 0);
        slot->installEventFilter(this); // builds the page when its tab first shows
    }
    setUpUpdateCheck();

    // The dropper's cursor: its tip, the hot spot, is at column 0, row 15.
    ScreenCursors::registerCursor(ScreenCursors::kDropper,
                                  QCursor(pictureNamed(QStringLiteral("dropper-cursor")), 0, 15));
    // The default folder until the search, which may read hundreds of Wine prefixes, has found one.
    m_state->installationFolder =
        QString::fromLatin1(kDefaultMessengerFolder.data(), qsizetype(kDefaultMessengerFolder.size()));
    m_advertsPage = &page<AdvertsPage>(Adverts);
    m_state->advertFolder = [this] { return advertFolder(); };
    connect(m_finder, &InstallationFinder::finished, this,
            [this] { runHandler(this, [this] { searchEnded(); }); });
    m_state->setBusy(true);
    m_finder->start();
}

MainWindow::~MainWindow() = default;

QWidget* MainWindow::tab(Tab tab) const {
    return m_ui->pages->widget(tab);
}

QWidget* MainWindow::buildPage(Tab tab) {
    if (m_pages[tab])
        return m_pages[tab];
    QWidget* slot = this->tab(tab);
    QWidget* page = nullptr;
    switch (tab) {
    case Adverts: {
        auto* adverts = new AdvertsPage(*m_state, slot);
        offerInstallations(adverts->folderEdit());
        page = adverts;
        break;
    }
    case UiOptions: {
        auto* options = new UiOptionsPage(*m_state, slot);
        offerInstallations(options->folderEdit());
        page = options;
        break;
    }
    case Versions:
        page = new VersionsPage(slot);
        break;
    case AboutAdverts:
        page = new AboutAdvertsPage(*m_state, slot);
        break;
    case Donate:
        page = new DonatePage(*m_state, slot);
        break;
    case About:
        page = new AboutPage(*m_state, slot);
        break;
    case Help: {
        auto* help = new HelpPage(*m_state, slot);
        connect(help, &HelpPage::updateCheckAsked, this,
                [this] { runHandler(this, [this] { checkForUpdate(); }); });
        page = help;
        break;
    }
    case Clean: {
        auto* clean = new CleanPage(
            *m_state, [this] { return advertFolder(); }, slot);
        connect(clean, &CleanPage::cleaned, this, [this] { m_advertsPage->refreshCaptions(); });
        page = clean;
        break;
    }
    case TabCount:
        break;
    }
    m_pages[tab] = page;
    slot->layout()->addWidget(page);
    if (slot->isVisible()) {
        // Laid out and shown now, not when the layout gets round to it, so its first paint is whole.
        page->show(); // a hidden widget takes no place in a layout
        slot->layout()->activate();
    }
    return page;
}

UiOptionsPage& MainWindow::uiOptionsPage() {
    return page<UiOptionsPage>(UiOptions);
}
VersionsPage& MainWindow::versionsPage() {
    return page<VersionsPage>(Versions);
}
AboutAdvertsPage& MainWindow::aboutAdvertsPage() {
    return page<AboutAdvertsPage>(AboutAdverts);
}
DonatePage& MainWindow::donatePage() {
    return page<DonatePage>(Donate);
}
AboutPage& MainWindow::aboutPage() {
    return page<AboutPage>(About);
}
HelpPage& MainWindow::helpPage() {
    return page<HelpPage>(Help);
}
CleanPage& MainWindow::cleanPage() {
    return page<CleanPage>(Clean);
}

QString MainWindow::messengerVersionShown() const {
    return m_advertsPage->messengerVersionShown();
}

QString MainWindow::advertFolder() const {
    return m_advertsPage->folder();
}

PatchEngine& MainWindow::engine() const {
    return m_state->engine;
}

const StoredFiles& MainWindow::storage() const {
    return m_state->storedFiles;
}

bool MainWindow::busy() const {
    return m_state->busy();
}

bool MainWindow::searching() const {
    return !m_startSearched;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show)
        for (int index = 0; index < TabCount; ++index)
            if (watched == tab(Tab(index)) && !m_pages[index])
                runHandler(this, [this, index] { buildPage(Tab(index)); });
    return QWidget::eventFilter(watched, event);
}

void MainWindow::offerInstallations(FolderEdit* box) {
    box->setSystem(m_state->system);
    box->setOffers([this, box] { return installationOffers(box); });
}

// In the program's chosen prefix only, when there is one; the places that cannot be read go to the log.
InstallationSearch MainWindow::installationSearch() const {
    platform::Platform& system = m_state->system;
    InstallationSearch search;
    search.onlyPrefix = platform::chosenWinePrefixOf(system);
    search.skipped = [&system](std::string_view line) {
        ActivityLog(system).write("skipped: " + std::string(line));
    };
    return search;
}

// The first installation found goes into the folder boxes; on Linux its Wine prefix becomes the
// program's. The default folder stays when none is found. An open folder menu shows what was found.
void MainWindow::searchEnded() {
    if (!m_startSearched) {
        m_startSearched = true;
        const std::vector<Installation>& found = m_finder->lastAnswer();
        // A folder typed or chosen meanwhile stands; the default folder of the window's own system is
        // shown already, with nothing to read again.
        const bool untouched = m_advertsPage->folder() == m_state->installationFolder;
        if (untouched && !found.empty() &&
            (found.front().folder != m_advertsPage->folder().toStdString() ||
             (!found.front().winePrefix.empty() &&
              found.front().winePrefix != platform::winePrefixOf(m_state->system))))
            showInstallation(found.front());
        m_state->setBusy(false);
        emit installationFound();
    }
    m_advertsPage->folderEdit()->refreshOffers();
    if (m_pages[UiOptions])
        uiOptionsPage().folderEdit()->refreshOffers();
}

std::vector<FolderOffer> MainWindow::installationOffers(FolderEdit* box) {
    const std::vector<Installation>* found = m_finder->searching() ? nullptr : m_finder->currentAnswer();
    if (!found) {
        m_finder->start();
        return {{QCoreApplication::translate("MainWindow", "Searching\u2026"), {}}};
    }
    std::vector<FolderOffer> offers;
    for (const Installation& installation : *found)
        offers.push_back({QString::fromStdString(installationLine(installation)),
                          [this, box, installation] { chooseInstallation(box, installation); }});
    return offers;
}

// An installation in another prefix moves the whole program there.
void MainWindow::chooseInstallation(FolderEdit* box, const Installation& installation) {
    platform::Platform& system = m_state->system;
    if (installation.winePrefix.empty() || installation.winePrefix == platform::winePrefixOf(system)) {
        box->setText(QString::fromStdString(installation.folder));
        return;
    }
    platform::useWinePrefix(system, installation.winePrefix);
    ActivityLog(system).write("window: working on the Wine prefix " + installation.winePrefix.string());
    showInstallation(installation);
}

// Both boxes, the registry, the running check, the stores, the status window.
void MainWindow::showInstallation(const Installation& installation) {
    const QString folder = QString::fromStdString(installation.folder);
    platform::Platform& system = m_state->system;
    if (!installation.winePrefix.empty())
        platform::useWinePrefix(system, installation.winePrefix);
    m_state->installationFolder = folder;
    m_advertsPage->folderEdit()->setText(folder);
    if (m_pages[UiOptions])
        uiOptionsPage().folderEdit()->setText(folder);
    m_advertsPage->forgetUpdatedLine();
    m_advertsPage->refresh();
    if (m_ui->pages->currentIndex() == UiOptions)
        uiOptionsPage().refresh();
    if (m_pages[Clean])
        if (InstallationStatusWindow* status = cleanPage().installationStatus();
            status && status->isVisible())
            status->refresh();
}

void MainWindow::setUpUpdateCheck() {
    m_updateCheck->setFont(windowFont());
    m_updateCheck->setReadmeFont(windowFont());
    m_updateCheck->sizeUnit = SizeUnit::Auto;
    // Over https with certificate checks; the signed statement's SHA-256 vouches for the installer, so the
    // update file's unsigned hashes (which older versions check) are not compared.
    m_updateCheck->hashType = HashType::None;
    if (build::kUpdateCheck) {
        m_updateCheck->updateFileUrl = QString::fromStdString(build::updateFileUrl());
        m_updateCheck->updatePageUrl = QString::fromStdString(build::updatePageUrl());
    }
    m_updateCheck->version = QString::fromUtf8(build::kVersion);
#ifdef QUELLIX_TEST_HOOKS
    // Tests, the demo and the benchmarks point the check elsewhere (empty: no check). A release build
    // has no such hook: whatever can set the environment must not steer an elevated program.
    if (qEnvironmentVariableIsSet("QUELLIX_UPDATE_FILE_URL"))
        m_updateCheck->updateFileUrl = qEnvironmentVariable("QUELLIX_UPDATE_FILE_URL");
#endif
}

void MainWindow::checkForUpdate() {
    if (!build::kUpdateCheck) {
        MessageBox::ask(this, QMessageBox::Information,
                        QCoreApplication::translate(
                            "MainWindow",
                            "This copy of Quellix does not check for updates: the package manager "
                            "that installed it brings its new versions (on Debian: \"sudo apt "
                            "update\", then \"sudo apt upgrade\")."),
                        QMessageBox::Ok);
        return;
    }
    if (m_checking)
        return; // a check is under way; a second one would disturb it
    m_checking = true;
    struct Reset {
        bool& flag;
        ~Reset() {
            flag = false;
            if (g_splashScreen)
                g_splashScreen->hide();
        }
    } reset{m_checking};
    if (g_splashScreen)
        g_splashScreen->showNow();
    m_updateCheck->checkNow(false);
}

void MainWindow::bringForward() {
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_updateChecked && build::kUpdateCheck) {
        // The quiet check starts a moment after the window shows, so its first paint (which on a desktop
        // comes back from the window system later) never waits for the update code to load, and it
        // never holds the window: a newer version is offered when it is known and nothing else is under way.
        m_updateChecked = true;
        QTimer::singleShot(kQuietCheckDelayMilliseconds, this, [this] {
            runHandler(this, [this] {
                m_updateCheck->checkInBackground(
                    [this] { return !busy() && !m_checking && !QApplication::activeModalWidget(); });
            });
        });
    }
}

} // namespace shell
