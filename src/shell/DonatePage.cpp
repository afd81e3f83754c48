#include "shell/DonatePage.h"

#include "settings/BuildSettings.h"
#include <QCoreApplication>

#include "shell/SiteLink.h"
#include "shell/WindowState.h"
#include "widgets/ClickableLabel.h"
#include "widgets/Pictures.h"

#include "ui_DonatePage.h"

#include <string_view>

DonatePage::DonatePage(WindowState& state, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::DonatePage>()), m_state(state) {
    ui->setupUi(this);
    ui->donatePicture->setPixmap(pictureNamed(QStringLiteral("donate")));
    makeSiteLink(ui->donateSiteLink, state.system);
    if (build::kPaymentHost.empty()) {
        // No address to send a donation to: the button does nothing, and the page says so.
        ui->donatePicture->setEnabled(false);
        ui->donatePicture->unsetCursor();
        ui->donateText->setText(QCoreApplication::translate(
            "DonatePage", "This copy of Quellix takes no donations: it was built without "
                          "an address to send them to."));
        return;
    }
    connect(ui->donatePicture, &ClickableLabel::clicked, this, [this] { openDonationPage(); });
}

DonatePage::~DonatePage() = default;

void DonatePage::openDonationPage() {
    m_state.system.openUrl(build::donationUrl());
}
