#include "shell/MainWindow.h"

#include "adverts/ColorDialog.h"
#include "adverts/Dropper.h"
#include "adverts/uEdit.h"
#include "engine/InstallationStore.h"
#include "engine/MessengerLocator.h"
#include "engine/OptionRules.h"
#include "help/Previews.h"
#include "help/uHelp.h"
#include "shell/AvailabilityDelegate.h"
#include "shell/InstallationStatusWindow.h"
#include "shell/OptionLists.h"
#include "shell/Windows.h"
#include "shell/uUpdate.h"
#include "updater/NuxAppUpdate.h"
#include "widgets/Handlers.h"
#include "widgets/Pictures.h"
#include "widgets/ScreenCursors.h"
#include "workflows/ActivityLog.h"
#include "workflows/InstallationStatus.h"
#include "workflows/Installations.h"
#include "workflows/StatusReport.h"
#include "workflows/Workflow.h"

#include "ui_MainWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QScreen>
#include <QShowEvent>
#include <QTabBar>
#include <QTimer>

namespace {

constexpr int QuietCheckDelayMilliseconds = 500;

// Tabs as narrow as Windows draws them, so all eight fit the page control's width side by side.
class NarrowTabsStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_TabBarTabHSpace)
            return 12;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// Unlike expandAll, which lays the whole list out at once, this leaves the layout to the list's first
// showing: most lists sit on pages that are not shown at start.
void expandEveryGroup(QTreeWidgetItem* parent) {
    for (int i = 0; i < parent->childCount(); ++i)
        if (QTreeWidgetItem* item = parent->child(i); item->childCount() > 0) {
            item->setExpanded(true);
            expandEveryGroup(item);
        }
}

bool unavailable(PatchEngine& engine, platform::Platform& system, Rule rule) {
    RuleInputs inputs(engine, system);
    try {
        return rule(inputs);
    } catch (const std::exception&) {
        return true; // an unreadable registry value makes nothing available
    }
}

} // namespace

MainWindow::MainWindow(platform::Platform& system, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::MainWindow>()), m_system(system), mxStorage(system), tmrDrop(new QTimer(this)),
      NuxAppUpdate(new TNuxAppUpdate(system, this)) {
    QFont font;
    // Where there is no Tahoma, a narrow face keeps the captions within their places. Set before the
    // controls exist, so they take it as they are made instead of being told of a change one by one.
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed")});
    font.setPixelSize(12);
    setFont(font);
    ui->setupUi(this);
    ui->lbUpdated->hide(); // until the messenger is found updated over removed adverts
    const QPixmap dropper = Picture(QStringLiteral("dropper"));
    ui->imgDrop->setPixmap(dropper);
    ui->imgCDrop->setPixmap(dropper);
    ui->imgDonate->setPixmap(Picture(QStringLiteral("donate")));
    ui->Image1->setPixmap(Picture(QStringLiteral("logo")));
    setFixedSize(521, 481);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    auto* tabStyle = new NarrowTabsStyle;
    tabStyle->setParent(ui->pcMain);
    ui->pcMain->tabBar()->setStyle(tabStyle);
    ui->imgBlank->setPixmap(QPixmap());
    m_dropper = new Dropper(
        ui->imgDrop, tmrDrop, ui->imgBlank->pixmap(),
        [this](TColor color) { ui->shColor->setBrushColor(fromColorRef(color)); }, this);
    for (QWidget* watched : {static_cast<QWidget*>(ui->imgDrop), static_cast<QWidget*>(ui->shDrop),
                             static_cast<QWidget*>(ui->imgDonate)})
        watched->installEventFilter(this);
    setUpLinks();
    setUpUpdates();
    setUpLists();
    connectHandlers();
    runHandler(this, [this] { FormCreate(); });
}

QString MainWindow::messengerVersionShown() const {
    return ui->lbVersion->text();
}

QString MainWindow::advertFolder() const {
    return ui->dePath->text();
}

// FormDestroy: the engine and its image go with the window.
MainWindow::~MainWindow() = default;

void MainWindow::FormCreate() {
    // The splash goes however this ends: an error here must not leave it up for the whole session.
    struct HideSplash {
        ~HideSplash() {
            if (frmUpdate)
                frmUpdate->hide();
        }
    } hideSplash;
    const QString folder = startingFolder();
    ui->dePath->setText(folder);
    ui->deUpath->setText(folder);
    for (FolderEdit* box : {ui->dePath, ui->deUpath}) {
        box->setSystem(m_system);
        box->setOffers([this, box] { return installationOffers(box); });
    }

    // The dropper's cursor: its tip, the hot spot, is at column 0, row 15.
    ScreenCursors::registerCursor(ScreenCursors::Dropper,
                                  QCursor(Picture(QStringLiteral("dropper-cursor")), 0, 15));

    // The swatch paints itself whole (white until a colour is chosen), so the tab is not painted beneath it.
    ui->shColor->setBrushColor(Qt::white);

    // The first advert's picture is drawn when its page first shows (tabShown): decoding it here would
    // hold the start.
    ui->lbDisc->setText(ListItem(ui->lvAboutAds, 0)->text(1));

    Engine = std::make_unique<PatchEngine>(m_system);
    Engine->YahooMessengerPath = ui->dePath->text().toStdString();
    Engine->setPump([] { QCoreApplication::processEvents(); });
    // The clean list's rules look for the backup of the installation in the box.
    connect(ui->dePath->lineEdit(), &QLineEdit::textChanged, this,
            [this](const QString& text) { Engine->YahooMessengerPath = text.toStdString(); });

    RefreshOptionCaptions(ui->lvOptions, ui->btnReplace, *Engine, m_system);
}

// The first installation found; on Linux its Wine prefix becomes the program's. The default folder when
// none is found. Only the first is looked for, and without reading any executable, so the start stays quick.
QString MainWindow::startingFolder() {
    InstallationSearch search;
    search.onlyPrefix = m_system.chosenWinePrefix();
    search.firstOnly = true;
    search.fileVersions = false;
    search.skipped = [this](std::string_view line) {
        ActivityLog(m_system).write("skipped: " + std::string(line));
    };
    const std::vector<Installation> found = FindInstallations(search);
    if (found.empty())
        return QString::fromLatin1(DefaultMessengerFolder.data(), qsizetype(DefaultMessengerFolder.size()));
    if (!found.front().winePrefix.empty())
        m_system.useWinePrefix(found.front().winePrefix);
    return QString::fromStdString(found.front().folder);
}

std::vector<FolderOffer> MainWindow::installationOffers(FolderEdit* box) {
    InstallationSearch search;
    search.onlyPrefix = m_system.chosenWinePrefix();
    search.skipped = [this](std::string_view line) {
        ActivityLog(m_system).write("skipped: " + std::string(line));
    };
    std::vector<FolderOffer> offers;
    for (Installation& installation : FindInstallations(search))
        offers.push_back({QString::fromStdString(InstallationLine(installation)),
                          [this, box, installation] { chooseInstallation(box, installation); }});
    return offers;
}

// An installation in another prefix moves the whole program there: both boxes, the registry, the
// running check, the stores, the status window.
void MainWindow::chooseInstallation(FolderEdit* box, const Installation& installation) {
    const QString folder = QString::fromStdString(installation.folder);
    if (installation.winePrefix.empty() || installation.winePrefix == m_system.winePrefix()) {
        box->setText(folder);
        return;
    }
    m_system.useWinePrefix(installation.winePrefix);
    ActivityLog(m_system).write("window: working on the Wine prefix " + installation.winePrefix.string());
    ui->dePath->setText(folder);
    ui->deUpath->setText(folder);
    m_updateTold = false;
    ui->lbUpdated->hide();
    tbAdvertsShow();
    if (ui->pcMain->currentIndex() == ui->pcMain->indexOf(ui->tbUI))
        tbUIShow();
    if (m_installationStatus && m_installationStatus->isVisible())
        m_installationStatus->refresh();
}

void MainWindow::setUpLists() {
    for (QTreeWidget* list : {ui->lvOptions, ui->lvUI, ui->lvClean, ui->lvVersions, ui->lvAboutAds}) {
        expandEveryGroup(list->invisibleRootItem());
        list->setColumnWidth(0, 420);
    }
    ui->lvAboutAds->setColumnWidth(0, 180);
    for (QTreeWidget* list : {ui->lvVersions, ui->lvAboutAds})
        for (int i = 0; i < ItemCount(list); ++i)
            ListItem(list, i)->setFlags(ListItem(list, i)->flags() & ~Qt::ItemIsUserCheckable);
    ui->lvVersions->setColumnHidden(1, true); // "Version Numbers" and "Offsets" are never filled
    ui->lvVersions->setColumnHidden(2, true);
    ui->lvAboutAds->setColumnHidden(1, true); // the descriptions, shown in lbDisc
    for (QLabel* label : {ui->lbVersion, ui->lbUIVer, ui->lbDisc})
        label->setTextFormat(Qt::PlainText); // the registered version comes from outside

    ui->lvOptions->setItemDelegate(new AvailabilityDelegate(
        ui->lvOptions, [this](int index) { return advertOptionPaintedGrey(index); }));
    ui->lvClean->setItemDelegate(
        new AvailabilityDelegate(ui->lvClean, [this](int index) { return cleanOptionUnavailable(index); }));
}

void MainWindow::connectHandlers() {
    connectHandler(ui->pcMain, &QTabWidget::currentChanged, this, [this](int index) { tabShown(index); });
    connectHandler(ui->lvOptions, &QTreeWidget::itemChanged, this,
                   [this](QTreeWidgetItem* item, int) { lvOptionsItemChecked(item); });
    connectHandler(ui->lvClean, &QTreeWidget::itemChanged, this,
                   [this](QTreeWidgetItem* item, int) { lvCleanItemChecked(item); });
    connectHandler(ui->btnCallm, &QPushButton::clicked, this, [this] { btnCallmClick(); });
    connectHandler(ui->btnCallu, &QPushButton::clicked, this, [this] { btnCalluClick(); });
    connectHandler(ui->btnApply, &QPushButton::clicked, this, [this] { btnApplyClick(); });
    connectHandler(ui->btnUIApply, &QPushButton::clicked, this, [this] { btnUIApplyClick(); });
    connectHandler(ui->btnHelp, &QPushButton::clicked, this, [this] { btnHelpClick(); });
    connectHandler(ui->btnUpdate, &QPushButton::clicked, this, [this] { btnUpdateClick(); });
    // Every change of selection, the row left first and the row entered last, so the latter stays shown.
    connectHandler(ui->lvAboutAds->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                   [this](const QItemSelection& selected, const QItemSelection& deselected) {
                       for (const QModelIndex& index : deselected.indexes())
                           lvAboutAdsSelectItem(ui->lvAboutAds->itemFromIndex(index), false);
                       for (const QModelIndex& index : selected.indexes())
                           lvAboutAdsSelectItem(ui->lvAboutAds->itemFromIndex(index), true);
                   });
    connectHandler(ui->btnClean, &QPushButton::clicked, this, [this] { btnCleanClick(); });
    connectHandler(ui->btnReplace, &QPushButton::clicked, this, [this] { btnReplaceClick(); });
    connectHandler(ui->btnInstallStatus, &QPushButton::clicked, this, [this] { btnInstallStatusClick(); });
    connectHandler(ui->shColor, &ColorSwatch::mouseReleased, this, [this] { shColorMouseUp(); });
    connect(ui->shColor, &ColorSwatch::mouseEntered, this,
            [this] { ui->shColor->setPenColor(QColor(255, 0, 0)); });
    connect(ui->shColor, &ColorSwatch::mouseLeft, this,
            [this] { ui->shColor->setPenColor(ColorSwatch::framePen()); });
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == ui->imgDonate) {
            imgDonateClick();
            return true;
        }
        for (QLabel* link : {ui->mxLinkLabel1, ui->mxLinkLabel2, ui->mxLinkLabel3})
            if (watched == link) {
                m_system.openUrl(QStringLiteral("http://" QUELLIX_SITE_HOST "/").toStdString());
                return true;
            }
    }
    const bool dropper = watched == ui->imgDrop;
    if (dropper && event->type() == QEvent::MouseButtonPress) {
        m_dropper->press(static_cast<QMouseEvent*>(event)->button());
        return true;
    }
    if (dropper && event->type() == QEvent::MouseButtonRelease) {
        m_dropper->release(static_cast<QMouseEvent*>(event)->button());
        return true;
    }
    // The dropper's frame shows the hover mark for the frame and the picture inside it alike.
    if ((dropper || watched == ui->shDrop) &&
        (event->type() == QEvent::Enter || event->type() == QEvent::Leave))
        ui->shDrop->setPenColor(event->type() == QEvent::Enter ? QColor(255, 0, 0) : ColorSwatch::framePen());
    return QWidget::eventFilter(watched, event);
}

void MainWindow::setUpLinks() {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(12);
    font.setUnderline(true);
    QPalette palette = ui->mxLinkLabel1->palette();
    palette.setColor(QPalette::WindowText, QColor(0x00, 0x80, 0xC0));
    for (QLabel* link : {ui->mxLinkLabel1, ui->mxLinkLabel2, ui->mxLinkLabel3}) {
        link->setTextFormat(Qt::PlainText);
        link->setText(QStringLiteral(QUELLIX_SITE_HOST));
        link->setFont(font);
        link->setPalette(palette);
        link->setCursor(Qt::PointingHandCursor);
        link->setAccessibleName(QStringLiteral("Quellix web site"));
        link->installEventFilter(this);
    }
}

void MainWindow::setUpUpdates() {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(12);
    NuxAppUpdate->setFont(font);
    NuxAppUpdate->setFontReadme(font);
    NuxAppUpdate->FileSizeUnit = TNuxAppUpdateFileSizeUnit::Auto;
    // Over https with certificate checks, and nothing is started whose SHA-1 the update file does not vouch
    // for.
    NuxAppUpdate->HashType = THashType::SHA1;
    NuxAppUpdate->UpdateFileURL = QStringLiteral("https://" QUELLIX_SITE_HOST "/VantrelUpdate.txt");
    NuxAppUpdate->UpdatePageURL = QStringLiteral("https://" QUELLIX_SITE_HOST "/");
    NuxAppUpdate->Version = QStringLiteral("1.0.4.8");
#ifdef QUELLIX_TEST_HOOKS
    // Tests, the demo and the benchmarks point the check elsewhere (empty: no check). A release build
    // has no such hook: whatever can set the environment must not steer an elevated program.
    if (qEnvironmentVariableIsSet("QUELLIX_UPDATE_FILE_URL"))
        NuxAppUpdate->UpdateFileURL = qEnvironmentVariable("QUELLIX_UPDATE_FILE_URL");
#endif
}

void MainWindow::btnUpdateClick() {
    if (m_checking)
        return; // a check is under way; a second one would disturb it
    m_checking = true;
    struct Reset {
        bool& flag;
        ~Reset() {
            flag = false;
            if (frmUpdate)
                frmUpdate->hide();
        }
    } reset{m_checking};
    if (frmUpdate)
        frmUpdate->showNow();
    NuxAppUpdate->CheckForUpdate(false);
}

namespace {
// A secondary window shown without blocking the main one, centred over `area` when it opens, or
// brought to the front when it shows already.
void showModeless(QWidget* window, const QRect& area) {
    if (!window)
        return;
    if (!window->isVisible()) {
        window->show(); // its frame is known once it shows
        const QSize frame = window->frameGeometry().size();
        window->move(area.x() + (area.width() - frame.width()) / 2,
                     area.y() + (area.height() - frame.height()) / 2);
    }
    window->show();
    window->raise();
    window->activateWindow();
}
} // namespace

void MainWindow::btnHelpClick() {
    showModeless(frmHelp, screen()->availableGeometry());
}

void MainWindow::imgDonateClick() {
    m_system.openUrl("https://" QUELLIX_PAYMENT_HOST
                     "/cgi-bin/webscr?cmd=_s-xclick&hosted_button_id=" QUELLIX_DONATE_BUTTON);
}

void MainWindow::lvAboutAdsSelectItem(QTreeWidgetItem* item, bool) {
    const int index = ItemIndex(ui->lvAboutAds, item);
    if (index < 0)
        return;
    LoadPreview(mxStorage, index, ui->imgPreview);
    ui->lbDisc->setText(item->text(1));
}

void MainWindow::shColorMouseUp() {
    if (const auto color = ColorDialog::choose(this))
        ui->shColor->setBrushColor(*color);
}

void MainWindow::btnReplaceClick() {
    showModeless(frmEdit, frameGeometry());
}

void MainWindow::btnInstallStatusClick() {
    if (!m_installationStatus) {
        m_installationStatus = new InstallationStatusWindow(
            m_system, [this] { return advertFolder(); }, this);
        m_installationStatus->setFont(font());
    }
    m_installationStatus->refresh();
    showModeless(m_installationStatus, frameGeometry());
}

void MainWindow::tellWhetherUpdatedSinceApply() {
    if (m_updateTold)
        return;
    m_updateTold = true;
    if (!BackupOfInstallation(m_system, advertFolder().toStdString()))
        return; // nothing was applied to it: nothing to read at start-up
    // After the window has shown, so the start never waits on reading two executables.
    QTimer::singleShot(300, this, [this] {
        runHandler(this, [this] {
            if (MessengerUpdatedSinceApply(m_system, advertFolder().toStdString())) {
                ui->lbUpdated->setText(
                    QString::fromUtf8(UpdatedSinceApplyLine.data(), qsizetype(UpdatedSinceApplyLine.size())));
                ui->lbUpdated->show();
            }
        });
    });
}

bool MainWindow::advertOptionPaintedGrey(int index) {
    return index >= 0 && index < int(AdvertOptionRules.size()) &&
           unavailable(*Engine, m_system, AdvertOptionRules[index].paintedGrey);
}

bool MainWindow::advertOptionRefused(int index) {
    return index >= 0 && index < int(AdvertOptionRules.size()) &&
           unavailable(*Engine, m_system, AdvertOptionRules[index].checkRefused);
}

bool MainWindow::cleanOptionUnavailable(int index) {
    return index >= 0 && index < int(CleanOptionRules.size()) &&
           unavailable(*Engine, m_system, CleanOptionRules[index]);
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
    if (!event->spontaneous())
        runHandler(this, [this] { tabShown(ui->pcMain->currentIndex()); });
    if (!m_updateChecked) {
        // The quiet check starts a moment after the window shows, so its first paint (which on a desktop
        // comes back from the window system later) never waits for the update code to load, and it
        // never holds the window: a newer version is offered when it is known and nothing else is under way.
        m_updateChecked = true;
        QTimer::singleShot(QuietCheckDelayMilliseconds, this, [this] {
            runHandler(this, [this] {
                NuxAppUpdate->CheckInBackground(
                    [this] { return !m_busy && !m_checking && !QApplication::activeModalWidget(); });
            });
        });
    }
}

void MainWindow::tabShown(int index) {
    if (index == ui->pcMain->indexOf(ui->tbAdverts))
        tbAdvertsShow();
    else if (index == ui->pcMain->indexOf(ui->tbUI))
        tbUIShow();
    else if (index == ui->pcMain->indexOf(ui->tbAboutAdverts) && ui->imgPreview->pixmap().isNull())
        LoadPreview(mxStorage, 0, ui->imgPreview); // nothing drawn there yet
}

void MainWindow::tbAdvertsShow() {
    const std::string version = ReadMessengerVersion(m_system);
    ui->lbVersion->setText(QString::fromStdString(version));
    std::optional<std::uint8_t> major;
    try {
        major = MajorVersion(version);
    } catch (const ConversionError&) {
        // A version we cannot read is one we know nothing about: no version-bound option applies.
    }
    Engine->YahooMajor = major.value_or(0);
    RefreshOptionCaptions(ui->lvOptions, ui->btnReplace, *Engine, m_system);
    ui->tbAdverts->setEnabled(version != NoMessengerVersion && major.has_value());
    tellWhetherUpdatedSinceApply();
}

void MainWindow::tbUIShow() {
    RuleInputs inputs(*Engine, m_system);
    ui->lbUIVer->setText(QString::fromStdString(inputs.V()));
    ui->tbUI->setEnabled(MajorWithin(inputs, 10, 11));
}

void MainWindow::lvOptionsItemChecked(QTreeWidgetItem* item) {
    if (item->checkState(0) != Qt::Unchecked && advertOptionRefused(ItemIndex(ui->lvOptions, item)))
        item->setCheckState(0, Qt::Unchecked);
}

void MainWindow::lvCleanItemChecked(QTreeWidgetItem* item) {
    if (item->checkState(0) != Qt::Unchecked && cleanOptionUnavailable(ItemIndex(ui->lvClean, item)))
        item->setCheckState(0, Qt::Unchecked);
}

void MainWindow::btnCallmClick() {
    CheckAll(ui->lvOptions);
}

void MainWindow::btnCalluClick() {
    CheckAll(ui->lvUI);
}
