#include "shell/SplashScreen.h"

#include "widgets/Pictures.h"
#include "widgets/WindowFont.h"

#include "ui_SplashScreen.h"

#include <QGuiApplication>
#include <QScreen>

SplashScreen::SplashScreen(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), ui(std::make_unique<Ui::SplashScreen>()) {
    ui->setupUi(this);
    ui->picture->setPixmap(pictureNamed(QStringLiteral("splash")));
    ui->title->setFont(windowFont(19));
    ui->message->setFont(windowFont(QStringLiteral("Trebuchet MS"), 12));
    for (QLabel* label : {ui->title, ui->message}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
    }
}

SplashScreen::~SplashScreen() = default;

void SplashScreen::showNow() {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    repaint();
}
