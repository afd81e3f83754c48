#include "shell/SplashScreen.h"

#include "widgets/Pictures.h"
#include "widgets/WindowFont.h"

#include "ui_SplashScreen.h"

#include <QGuiApplication>
#include <QScreen>

namespace shell {

using namespace widgets;

SplashScreen::SplashScreen(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      m_ui(std::make_unique<Ui::SplashScreen>()) {
    m_ui->setupUi(this);
    m_ui->picture->setPixmap(pictureNamed(QStringLiteral("splash")));
    m_ui->title->setFont(windowFont(19));
    m_ui->message->setFont(windowFont(QStringLiteral("Trebuchet MS"), 12));
    for (QLabel* label : {m_ui->title, m_ui->message}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
    }
}

SplashScreen::~SplashScreen() = default;

void SplashScreen::showNow() {
    // Subtracting the centres gives the top-left corner: (960, 520) minus (200, 100) moves the
    // splash to (760, 420). Without a primary screen the position stays as it was.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    repaint();
}

} // namespace shell
