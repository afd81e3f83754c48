#include "shell/SiteLink.h"

#include "settings/BuildSettings.h"
#include <QCoreApplication>

#include "platform/Platform.h"
#include "widgets/ClickableLabel.h"

#include <string_view>

namespace shell {

using namespace widgets;

void makeSiteLink(ClickableLabel* label, platform::Platform& system) {
    if (build::kSiteHost.empty()) {
        label->hide(); // a build without a site (a distribution's package) links to none
        return;
    }
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(12);
    font.setUnderline(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0x00, 0x80, 0xC0));
    label->setTextFormat(Qt::PlainText);
    label->setText(QString::fromUtf8(build::kSiteHost));
    label->setFont(font);
    label->setPalette(palette);
    label->setCursor(Qt::PointingHandCursor);
    label->setAccessibleName(QCoreApplication::translate("SiteLink", "Quellix web site"));
    QObject::connect(label, &ClickableLabel::clicked, label,
                     [&system] { system.openUrl(build::siteLinkUrl()); });
}

} // namespace shell
