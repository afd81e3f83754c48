#include "shell/AboutPage.h"

#include <QCoreApplication>

#include "settings/BuildSettings.h"

#include "shell/SiteLink.h"
#include "shell/WindowState.h"
#include "widgets/Pictures.h"

#include "ui_AboutPage.h"

namespace shell {

using namespace engine;
using namespace skins;
using namespace widgets;

AboutPage::AboutPage(WindowState& state, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::AboutPage>()) {
    m_ui->setupUi(this);
    m_ui->logo->setPixmap(pictureNamed(QStringLiteral("logo")));
    makeSiteLink(m_ui->aboutSiteLink, state.system);
    const QString version =
        QCoreApplication::translate("AboutPage", "Version: ") + QString::fromUtf8(build::kVersion);
    m_ui->versionLine->setText(version);
    m_ui->versionLine->setAccessibleName(version);
}

AboutPage::~AboutPage() = default;

} // namespace shell
