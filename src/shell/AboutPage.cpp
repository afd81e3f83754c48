#include "shell/AboutPage.h"

#include <QCoreApplication>

#include "settings/BuildSettings.h"

#include "shell/SiteLink.h"
#include "shell/WindowState.h"
#include "widgets/Pictures.h"

#include "ui_AboutPage.h"

AboutPage::AboutPage(WindowState& state, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::AboutPage>()) {
    ui->setupUi(this);
    ui->logo->setPixmap(pictureNamed(QStringLiteral("logo")));
    makeSiteLink(ui->aboutSiteLink, state.system);
    const QString version =
        QCoreApplication::translate("AboutPage", "Version: ") + QString::fromUtf8(build::kVersion);
    ui->versionLine->setText(version);
    ui->versionLine->setAccessibleName(version);
}

AboutPage::~AboutPage() = default;
