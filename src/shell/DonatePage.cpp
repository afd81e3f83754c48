#include "shell/DonatePage.h"

#include "settings/BuildSettings.h"
#include <QCoreApplication>

#include "shell/SiteLink.h"
#include "shell/WindowState.h"
#include "widgets/ClickableLabel.h"
#include "widgets/Pictures.h"

#include "ui_DonatePage.h"

#include <string_view>

namespace shell {

using namespace engine;
using namespace skins;
using namespace widgets;

DonatePage::DonatePage(WindowState& state, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::DonatePage>()), m_state(state) {
    m_ui->setupUi(this);
    m_ui->donatePicture->setPixmap(pictureNamed(QStringLiteral("donate")));
    makeSiteLink(m_ui->donateSiteLink, state.system);
    if (build::kPaymentHost.empty()) {
        // No address to send a donation to: the button does nothing, and the page says so.
        m_ui->donatePicture->setEnabled(false);
        m_ui->donatePicture->unsetCursor();
        m_ui->donateText->setText(QCoreApplication::translate(
            "DonatePage", "This copy of Quellix takes no donations: it was built without "
                          "an address to send them to."));
        return;
    }
    connect(m_ui->donatePicture, &ClickableLabel::clicked, this, [this] { openDonationPage(); });
}

DonatePage::~DonatePage() = default;

void DonatePage::openDonationPage() {
    m_state.system.openUrl(build::donationUrl());
}

} // namespace shell
