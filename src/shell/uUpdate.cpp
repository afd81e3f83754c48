/*
 * Builds a frameless splash with one picture and two labels, placed and painted by showNow.
 */
#include "shell/uUpdate.h"

#include "widgets/Pictures.h"

#include "ui_uUpdate.h"

#include <QGuiApplication>
#include <QScreen>

TfrmUpdate::TfrmUpdate(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), ui(std::make_unique<Ui::TfrmUpdate>()) {
    ui->setupUi(this);
    ui->Image1->setPixmap(Picture(QStringLiteral("splash")));
    QFont title(QStringLiteral("Tahoma"));
    title.setPixelSize(19);
    ui->Label1->setFont(title);
    QFont text(QStringLiteral("Trebuchet MS"));
    text.setPixelSize(12);
    ui->Label2->setFont(text);
    // Black is set on each label's own palette, leaving its other colours alone.
    for (QLabel* label : {ui->Label1, ui->Label2}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
    }
}

TfrmUpdate::~TfrmUpdate() = default;

void TfrmUpdate::showNow() {
    // availableGeometry leaves out taskbars and panels, so the splash is centred in the usable
    // area.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    // repaint() draws at once, where update() would wait for the event loop.
    repaint();
}
