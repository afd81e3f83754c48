#include "shell/CleanPage.h"

#include "adverts/StatusWindow.h"
#include "engine/OptionRules.h"
#include "shell/AvailabilityDelegate.h"
#include "shell/InstallationStatusWindow.h"
#include "shell/OptionLists.h"
#include "shell/PageRun.h"
#include "shell/WindowState.h"
#include "widgets/Handlers.h"
#include "widgets/MessageBox.h"
#include "widgets/SentenceText.h"
#include "widgets/ShowModeless.h"
#include "workflows/Clean.h"

#include "ui_CleanPage.h"

namespace shell {

using namespace engine;
using namespace skins;
using namespace workflows;
using namespace widgets;
using namespace adverts;

CleanPage::CleanPage(WindowState& state, std::function<QString()> advertFolder, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::CleanPage>()), m_state(state),
      m_advertFolder(std::move(advertFolder)) {
    m_ui->setupUi(this);
    prepareOptionList(m_ui->cleanOptions);
    m_ui->cleanOptions->setItemDelegate(new AvailabilityDelegate(
        m_ui->cleanOptions, [this] { return RuleInputs(m_state.engine, m_state.system); },
        [](int index, RuleInputs& inputs) {
            return index >= 0 && index < int(kCleanOptionRules.size()) &&
                   isOptionUnavailable(inputs, kCleanOptionRules[index]);
        }));
    m_ui->applyButton->setEnabled(!m_state.busy());
    connect(&m_state, &WindowState::busyChanged, m_ui->applyButton,
            [this](bool busy) { m_ui->applyButton->setEnabled(!busy); });
    connectHandler(m_ui->cleanOptions, &QTreeWidget::itemChanged, this,
                   [this](QTreeWidgetItem* item, int) { keepTickIfAllowed(item); });
    connectHandler(m_ui->applyButton, &QPushButton::clicked, this, [this] { applyClean(); });
    connectHandler(m_ui->installationStatusButton, &QPushButton::clicked, this,
                   [this] { showInstallationStatus(); });
}

CleanPage::~CleanPage() = default;

bool CleanPage::optionUnavailable(int index) {
    return index >= 0 && index < int(kCleanOptionRules.size()) &&
           isOptionUnavailable(m_state.engine, m_state.system, kCleanOptionRules[index]);
}

void CleanPage::keepTickIfAllowed(QTreeWidgetItem* item) {
    if (item->checkState(0) != Qt::Unchecked && optionUnavailable(itemIndex(m_ui->cleanOptions, item)))
        item->setCheckState(0, Qt::Unchecked);
}

void CleanPage::showInstallationStatus() {
    if (!m_installationStatus) {
        m_installationStatus = new InstallationStatusWindow(m_state.system, m_advertFolder, window());
        m_installationStatus->setFont(window()->font());
    }
    m_installationStatus->refresh();
    showModeless(m_installationStatus, window()->frameGeometry());
}

void CleanPage::applyClean() {
    if (m_state.busy())
        return; // an advert run is under way and owns the image and the status window
    const CleanRun run{m_advertFolder().toStdString(), ticksOf<CleanTicks>(m_ui->cleanOptions)};
    PageRun page(m_state, this, "Clean", m_ui->cleanOptions);
    if (page.refused(cleanRefusal(m_state.system, run)) || !page.start(run.folder))
        return;
    StatusWindow& status = m_state.statusWindow();
    status.showStatus();
    CleanPlan plan;
    const auto confirm = [this](const platform::Sentence& question) {
        return MessageBox::ask(this, QMessageBox::Warning, shownText(question),
                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };
    const bool refused = page.refused(planClean(page.system(), run, plan, confirm));
    if (!refused && plan.declined)
        page.declined(QStringLiteral("the restore of a backup that is not the original was declined"));
    if (refused || plan.declined) {
        status.closeWindow();
        return;
    }
    page.run([&](platform::Platform& staged, const AddLine& addLine) {
        PatchEngine engine(staged);
        applyCleanRun(engine, staged, run, plan, addLine);
    });
    uncheckAll(m_ui->cleanOptions);
    status.finish();
    emit cleaned();
}

} // namespace shell
