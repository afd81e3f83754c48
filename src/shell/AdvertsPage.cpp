#include "shell/AdvertsPage.h"

#include "adverts/ColorDialog.h"
#include "adverts/Dropper.h"
#include "adverts/HtmlFileEditor.h"
#include "adverts/StatusWindow.h"
#include "engine/InstallationStore.h"
#include "engine/MessengerLocator.h"
#include "engine/OptionRules.h"
#include "shell/AvailabilityDelegate.h"
#include "shell/OptionLists.h"
#include "shell/PageRun.h"
#include "shell/RunLog.h"
#include "shell/WindowState.h"
#include "widgets/Handlers.h"
#include "widgets/MessageBox.h"
#include "widgets/Pictures.h"
#include "widgets/SentenceText.h"
#include "widgets/ShowModeless.h"
#include "workflows/AdvertApply.h"
#include "workflows/InstallationStatus.h"
#include "workflows/Installations.h"
#include "workflows/Notices.h"
#include "workflows/StatusReport.h"

#include "ui_AdvertsPage.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QShowEvent>
#include <QTimer>

namespace shell {

using namespace engine;
using namespace skins;
using namespace workflows;
using namespace widgets;
using namespace adverts;

namespace {
constexpr QRgb kHoverPen = qRgb(255, 0, 0);
}

AdvertsPage::AdvertsPage(WindowState& state, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::AdvertsPage>()), m_state(state) {
    m_ui->setupUi(this);
    m_ui->noticeLine->hide(); // until there is something to say: an update over removed adverts, a dead end
    m_ui->version->setTextFormat(Qt::PlainText); // the registered version comes from outside
    m_ui->dropperPicture->setPixmap(pictureNamed(QStringLiteral("dropper")));
    // The swatch paints itself whole (white until a colour is chosen), so the page is not painted beneath it.
    m_ui->backgroundSwatch->setBrushColor(Qt::white);
    m_dropper = new Dropper(
        m_ui->dropperPicture, new QTimer(this), QPixmap(),
        [this](ColorRef color) { m_ui->backgroundSwatch->setBrushColor(fromColorRef(color)); }, this);
    for (QWidget* watched :
         {static_cast<QWidget*>(m_ui->dropperPicture), static_cast<QWidget*>(m_ui->dropperFrame)})
        watched->installEventFilter(this);

    prepareOptionList(m_ui->advertOptions);
    m_ui->advertOptions->setItemDelegate(new AvailabilityDelegate(
        m_ui->advertOptions, [this] { return RuleInputs(m_state.engine, m_state.system); },
        [](int index, RuleInputs& inputs) {
            return index >= 0 && index < int(kAdvertOptionRules.size()) &&
                   isOptionUnavailable(inputs, kAdvertOptionRules[index].paintedGrey);
        }));
    m_ui->folderEdit->setText(m_state.installationFolder);
    m_state.engine.setMessengerFolder(m_state.installationFolder.toStdString());
    // The engine, and with it the clean list's rules, follow the installation in this box.
    connect(m_ui->folderEdit->lineEdit(), &QLineEdit::textChanged, this,
            [this](const QString& text) { m_state.engine.setMessengerFolder(text.toStdString()); });
    connect(&m_state, &WindowState::busyChanged, m_ui->applyButton, [this](bool busy) {
        m_ui->applyButton->setEnabled(!busy);
        if (!busy)
            tellWhatIsMissing(); // the search has said where the messenger is, or that it is nowhere
    });
    connect(m_ui->folderEdit->lineEdit(), &QLineEdit::textChanged, this, [this] { tellWhatIsMissing(); });

    connectHandler(m_ui->advertOptions, &QTreeWidget::itemChanged, this,
                   [this](QTreeWidgetItem* item, int) { keepTickIfAllowed(item); });
    connectHandler(m_ui->checkAllButton, &QPushButton::clicked, this, [this] { checkAllOptions(); });
    connectHandler(m_ui->editReplacementButton, &QPushButton::clicked, this,
                   [this] { editReplacementFile(); });
    connectHandler(m_ui->applyButton, &QPushButton::clicked, this, [this] { applyAdverts(); });
    connectHandler(m_ui->backgroundSwatch, &ColorSwatch::mouseReleased, this,
                   [this] { chooseBackgroundColor(); });
    connect(m_ui->backgroundSwatch, &ColorSwatch::mouseEntered, this,
            [this] { m_ui->backgroundSwatch->setPenColor(QColor(kHoverPen)); });
    connect(m_ui->backgroundSwatch, &ColorSwatch::mouseLeft, this,
            [this] { m_ui->backgroundSwatch->setPenColor(ColorSwatch::framePen()); });

    runHandler(this, [this] { refreshCaptions(); });
}

AdvertsPage::~AdvertsPage() = default;

FolderEdit* AdvertsPage::folderEdit() const {
    return m_ui->folderEdit;
}

QString AdvertsPage::folder() const {
    return m_ui->folderEdit->text();
}

QString AdvertsPage::messengerVersionShown() const {
    return m_ui->version->text();
}

void AdvertsPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) // shown with its tab or the window, not restored from the task bar
        runHandler(this, [this] { refresh(); });
}

bool AdvertsPage::eventFilter(QObject* watched, QEvent* event) {
    const bool dropper = watched == m_ui->dropperPicture;
    if (dropper && event->type() == QEvent::MouseButtonPress) {
        m_dropper->press(static_cast<QMouseEvent*>(event)->button());
        return true;
    }
    if (dropper && event->type() == QEvent::MouseButtonRelease) {
        m_dropper->release(static_cast<QMouseEvent*>(event)->button());
        return true;
    }
    // The dropper's frame shows the hover mark for the frame and the picture inside it alike.
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave)
        m_ui->dropperFrame->setPenColor(event->type() == QEvent::Enter ? QColor(kHoverPen)
                                                                       : ColorSwatch::framePen());
    return QWidget::eventFilter(watched, event);
}

void AdvertsPage::refresh() {
    // With nothing registered, the executable's own version; the line below then says so.
    const std::string version = installedVersionOf(m_state.system, folder().toStdString()).version;
    m_ui->version->setText(QString::fromStdString(version));
    std::optional<std::uint8_t> major;
    try {
        major = majorVersionOf(version);
    } catch (const ConversionError&) {
        // A version we cannot read is one we know nothing about: no version-bound option applies.
    }
    m_state.engine.setMajorVersion(major.value_or(0));
    refreshCaptions();
    setEnabled(version != kNoMessengerVersion && major.has_value());
    tellWhatIsMissing();
    tellWhetherUpdatedSinceApply();
}

void AdvertsPage::tellWhatIsMissing() {
    if (m_state.busy() || m_updateShown)
        return; // before the search has ended the default folder proves nothing; an update says more
    const std::optional<platform::Sentence> said = installationNotice(m_state.system, folder().toStdString());
    const QString notice = said ? shownText(*said) : QString();
    // The folder, in the middle, gives way first.
    m_ui->noticeLine->setText(m_ui->noticeLine->fontMetrics().elidedText(
        notice, Qt::ElideMiddle, m_ui->noticeLine->contentsRect().width()));
    m_ui->noticeLine->setVisible(!notice.isEmpty());
}

void AdvertsPage::refreshCaptions() {
    refreshOptionCaptions(m_ui->advertOptions, m_ui->editReplacementButton, m_state.system);
    m_ui->advertOptions->viewport()->update();
}

void AdvertsPage::forgetUpdatedLine() {
    m_updateTold = false;
    m_updateShown = false;
    m_ui->noticeLine->hide();
}

void AdvertsPage::tellWhetherUpdatedSinceApply() {
    if (m_updateTold)
        return;
    m_updateTold = true;
    if (!backupOfInstallation(m_state.system, folder().toStdString()))
        return; // nothing was applied to it: nothing to read at start-up
    // After the window has shown, so the start never waits on reading two executables.
    QTimer::singleShot(300, this, [this] {
        runHandler(this, [this] {
            if (messengerUpdatedSinceApply(m_state.system, folder().toStdString())) {
                m_updateShown = true;
                m_ui->noticeLine->setText(shownText(notice::kUpdatedSinceApply));
                m_ui->noticeLine->show();
            }
        });
    });
}

bool AdvertsPage::optionRefused(int index) {
    return index >= 0 && index < int(kAdvertOptionRules.size()) &&
           isOptionUnavailable(m_state.engine, m_state.system, kAdvertOptionRules[index].checkRefused);
}

void AdvertsPage::keepTickIfAllowed(QTreeWidgetItem* item) {
    if (item->checkState(0) != Qt::Unchecked && optionRefused(itemIndex(m_ui->advertOptions, item)))
        item->setCheckState(0, Qt::Unchecked);
}

void AdvertsPage::checkAllOptions() {
    checkAll(m_ui->advertOptions);
}

void AdvertsPage::chooseBackgroundColor() {
    if (const auto color = ColorDialog::choose(this))
        m_ui->backgroundSwatch->setBrushColor(*color);
}

void AdvertsPage::editReplacementFile() {
    showModeless(&m_state.htmlFileEditor(), window()->frameGeometry());
}

// The workflow runs; the page feeds its lines to the status window.
void AdvertsPage::applyAdverts() {
    if (m_state.busy())
        return; // a click that was queued while a run was under way
    const AdvertRun run{folder().toStdString(), ticksOf<AdvertTicks>(m_ui->advertOptions),
                        toColorRef(m_ui->backgroundSwatch->brushColor())};
    PageRun page(m_state, this, "Advert Options", m_ui->advertOptions);
    AdvertPlan plan;
    if (!page.start(run.folder) || page.refused(advertRunRefusal(page.system(), run, plan)))
        return;
    StatusWindow& status = m_state.statusWindow();
    status.setCloseEnabled(false);
    page.run([&](platform::Platform& staged, const AddLine& addLine) {
        // The major version the page read when it was shown, as the main advert's patch has always used.
        PatchEngine engine(staged);
        engine.setMajorVersion(m_state.engine.majorVersion());
        engine.setPump(m_state.engine.pump());
        applyAdvertRun(
            engine, staged, run, plan,
            [&status] {
                QCoreApplication::processEvents();
                status.showStatus();
            },
            addLine);
    });
    refreshCaptions();
    uncheckAll(m_ui->advertOptions);
    status.finish();
    status.setCloseEnabled(true);
}

} // namespace shell
