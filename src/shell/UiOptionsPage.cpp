#include "shell/UiOptionsPage.h"

#include "adverts/StatusWindow.h"
#include "engine/OptionRules.h"
#include "shell/OptionLists.h"
#include "shell/PageRun.h"
#include "shell/WindowState.h"
#include "widgets/Handlers.h"
#include "widgets/MessageBox.h"
#include "workflows/UiApply.h"

#include "ui_UiOptionsPage.h"

#include <QShowEvent>

namespace shell {

using namespace engine;
using namespace skins;
using namespace workflows;
using namespace widgets;
using namespace adverts;

UiOptionsPage::UiOptionsPage(WindowState& state, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::UiOptionsPage>()), m_state(state) {
    m_ui->setupUi(this);
    m_ui->version->setTextFormat(Qt::PlainText); // the registered version comes from outside
    prepareOptionList(m_ui->uiOptions);
    m_ui->folderEdit->setText(m_state.installationFolder);
    m_ui->applyButton->setEnabled(!m_state.busy());
    connect(&m_state, &WindowState::busyChanged, m_ui->applyButton,
            [this](bool busy) { m_ui->applyButton->setEnabled(!busy); });
    connectHandler(m_ui->checkAllButton, &QPushButton::clicked, this, [this] { checkAllOptions(); });
    connectHandler(m_ui->applyButton, &QPushButton::clicked, this, [this] { applyUiOptions(); });
}

UiOptionsPage::~UiOptionsPage() = default;

FolderEdit* UiOptionsPage::folderEdit() const {
    return m_ui->folderEdit;
}

void UiOptionsPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, as when a minimised window is restored,
    // and do not cause another read.
    if (!event->spontaneous())
        runHandler(this, [this] { refresh(); });
}

void UiOptionsPage::refresh() {
    RuleInputs inputs(m_state.engine, m_state.system);
    m_ui->version->setText(QString::fromStdString(inputs.version()));
    setEnabled(majorWithin(inputs, 10, 11));
}

void UiOptionsPage::checkAllOptions() {
    checkAll(m_ui->uiOptions);
}

void UiOptionsPage::applyUiOptions() {
    if (m_state.busy())
        return; // an advert run is under way and owns the status window
    const UiRun run{m_ui->folderEdit->text().toStdString(), ticksOf<UiTicks>(m_ui->uiOptions)};
    PageRun page(m_state, this, "UI Options", m_ui->uiOptions);
    std::string friendList;
    if (!page.start(run.folder) || page.refused(uiRunRefusal(page.system(), run, friendList)))
        return;
    StatusWindow& status = m_state.statusWindow();
    status.showStatus();
    const auto card = m_state.storedFiles.content(StoredFiles::EmptyContactCard);
    page.run([&](platform::Platform& staged, const AddLine& addLine) {
        applyUiRun(staged, run, std::move(friendList),
                   std::string_view(reinterpret_cast<const char*>(card.data()), card.size()), addLine);
    });
    uncheckAll(m_ui->uiOptions);
    status.finish();
}

} // namespace shell
