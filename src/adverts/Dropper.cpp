/*
 * Runs a press-to-release sampling session on a label and reads single pixels off the screen.
 * While the session lasts, a timer hands the colour under the pointer to the callback. The running
 * timer is itself the session's state, so starting and stopping it decides which presses and
 * releases count.
 */
#include "adverts/Dropper.h"

#include "widgets/ScreenCursors.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace adverts {

using namespace engine;
using namespace widgets;

// The resting picture is taken from the label here, so the label must already show it.
Dropper::Dropper(QLabel* picture, QTimer* timer, const QPixmap& lifted, std::function<void(ColorRef)> sample,
                 QObject* parent)
    : QObject(parent), m_picture(picture), m_timer(timer), m_resting(picture->pixmap()), m_lifted(lifted),
      m_sample(std::move(sample)) {
    m_timer->setInterval(300);
    connect(m_timer, &QTimer::timeout, this, [this] {
        const QPoint at = QCursor::pos();
        m_sample(desktopPixel(at.x(), at.y()));
    });
}

void Dropper::press(Qt::MouseButton button) {
    // A second press would stack another override cursor, which the single restore in release()
    // would leave behind.
    if (button != Qt::LeftButton || sampling())
        return;
    m_timer->start();
    QGuiApplication::setOverrideCursor(ScreenCursors::cursor(ScreenCursors::kDropper));
    m_picture->setPixmap(m_lifted);
    m_picture->grabMouse(); // the release reaches the dropper wherever the pointer roams
}

void Dropper::release(Qt::MouseButton button) {
    if (button != Qt::LeftButton || !sampling())
        return;
    m_timer->stop();
    m_picture->releaseMouse();
    QGuiApplication::restoreOverrideCursor(); // the arrow again
    m_picture->setPixmap(m_resting);
}

bool Dropper::sampling() const {
    return m_timer->isActive();
}

ColorRef desktopPixel(int x, int y) {
    constexpr ColorRef unreadable = 0xFFFFFFFF;
    QScreen* screen = QGuiApplication::screenAt(QPoint(x, y));
    if (!screen)
        return unreadable;
    // grabWindow counts from the screen's own corner: on a screen starting at x = 1920, point 2000
    // is column 80.
    const QPoint local = QPoint(x, y) - screen->geometry().topLeft();
    const QImage pixel = screen->grabWindow(0, local.x(), local.y(), 1, 1).toImage();
    if (pixel.isNull() || pixel.width() < 1 || pixel.height() < 1)
        return unreadable;
    const QRgb rgb = pixel.pixel(0, 0);
    return ColorRef(qRed(rgb)) | ColorRef(qGreen(rgb)) << 8 | ColorRef(qBlue(rgb)) << 16;
}

} // namespace adverts
