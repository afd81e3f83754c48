#include "shell/CleanPage.h"

#include "adverts/StatusWindow.h"
#include "engine/OptionRules.h"
#include "shell/AvailabilityDelegate.h"
#include "shell/InstallationStatusWindow.h"
#include "shell/OptionLists.h"
#include "shell/RunLog.h"
#include "shell/WindowState.h"
#include "widgets/Handlers.h"
#include "widgets/MessageBox.h"
#include "widgets/ShowModeless.h"
#include "workflows/Clean.h"

#include "ui_CleanPage.h"

CleanPage::CleanPage(WindowState& state, std::function<QString()> advertFolder, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::CleanPage>()), m_state(state),
      m_advertFolder(std::move(advertFolder)) {
    ui->setupUi(this);
    PrepareOptionList(ui->cleanOptions);
    ui->cleanOptions->setItemDelegate(
        new AvailabilityDelegate(ui->cleanOptions, [this](int index) { return optionUnavailable(index); }));
    ui->applyButton->setEnabled(!m_state.busy());
    connect(&m_state, &WindowState::busyChanged, ui->applyButton,
            [this](bool busy) { ui->applyButton->setEnabled(!busy); });
    connectHandler(ui->cleanOptions, &QTreeWidget::itemChanged, this,
                   [this](QTreeWidgetItem* item, int) { keepTickIfAllowed(item); });
    connectHandler(ui->applyButton, &QPushButton::clicked, this, [this] { applyClean(); });
    connectHandler(ui->installationStatusButton, &QPushButton::clicked, this,
                   [this] { showInstallationStatus(); });
}

CleanPage::~CleanPage() = default;

bool CleanPage::optionUnavailable(int index) {
    return index >= 0 && index < int(CleanOptionRules.size()) &&
           OptionUnavailable(m_state.engine, m_state.system, CleanOptionRules[index]);
}

void CleanPage::keepTickIfAllowed(QTreeWidgetItem* item) {
    if (item->checkState(0) != Qt::Unchecked && optionUnavailable(ItemIndex(ui->cleanOptions, item)))
        item->setCheckState(0, Qt::Unchecked);
}

void CleanPage::showInstallationStatus() {
    if (!m_installationStatus) {
        m_installationStatus = new InstallationStatusWindow(m_state.system, m_advertFolder, window());
        m_installationStatus->setFont(window()->font());
    }
    m_installationStatus->refresh();
    ShowModeless(m_installationStatus, window()->frameGeometry());
}

void CleanPage::applyClean() {
    if (m_state.busy())
        return; // an advert run is under way and owns the image and the status window
    const ChangeSession session(m_state.system);
    const CleanRun run{m_advertFolder().toStdString(), TicksOf<CleanTicks>(ui->cleanOptions)};
    RunLog log(m_state.system, "Clean", ui->cleanOptions);
    if (const std::string refusal = CleanRefusal(m_state.system, run); !refusal.empty()) {
        log.refused(QString::fromStdString(refusal));
        MessageBox::plain(this, QString::fromStdString(refusal));
        return;
    }
    StatusWindow& status = m_state.statusWindow();
    status.showStatus();
    CleanPlan plan;
    const auto confirm = [this](std::string_view question) {
        return MessageBox::ask(this, QMessageBox::Warning,
                               QString::fromUtf8(question.data(), qsizetype(question.size())),
                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };
    const std::string refusal = PlanClean(m_state.system, run, plan, confirm);
    if (!refusal.empty()) {
        log.refused(QString::fromStdString(refusal));
        MessageBox::plain(this, QString::fromStdString(refusal));
    } else if (plan.declined) {
        log.refused(QStringLiteral("the restore of a backup that is not the original was declined"));
    }
    if (!refusal.empty() || plan.declined) {
        status.closeWindow();
        return;
    }
    log.run([&] { ApplyClean(m_state.engine, m_state.system, run, plan, log.linesTo(status)); });
    UncheckAll(ui->cleanOptions);
    status.finish();
    emit cleaned();
}
