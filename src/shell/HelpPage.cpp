#include "shell/HelpPage.h"

#include "help/HelpWindow.h"
#include "shell/SiteLink.h"
#include "shell/WindowState.h"
#include "widgets/Handlers.h"
#include "widgets/ShowModeless.h"

#include "ui_HelpPage.h"

#include <QScreen>

namespace shell {

using namespace engine;
using namespace skins;
using namespace widgets;
using namespace help;

HelpPage::HelpPage(WindowState& state, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::HelpPage>()), m_state(state) {
    m_ui->setupUi(this);
    makeSiteLink(m_ui->helpSiteLink, state.system);
    connectHandler(m_ui->openHelpButton, &QPushButton::clicked, this, [this] { openHelp(); });
    connect(m_ui->checkForUpdateButton, &QPushButton::clicked, this, &HelpPage::updateCheckAsked);
}

HelpPage::~HelpPage() = default;

void HelpPage::openHelp() {
    showModeless(&m_state.helpWindow(), screen()->availableGeometry());
}

} // namespace shell
