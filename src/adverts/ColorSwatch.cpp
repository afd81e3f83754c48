/*
 * Paints a framed, optionally filled rectangle and passes mouse events on as signals, so the owner
 * decides what hovering or clicking does.
 */
#include "adverts/ColorSwatch.h"

#include <QMouseEvent>
#include <QPainter>

namespace adverts {

ColorSwatch::ColorSwatch(QWidget* parent) : QWidget(parent) {}

void ColorSwatch::setPenColor(const QColor& color) {
    m_pen = color;
    update();
}

void ColorSwatch::setBrushColor(const QColor& color) {
    m_brush = color;
    // A filled swatch paints every pixel itself, so nothing beneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent, color.isValid());
    update();
}

void ColorSwatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(m_pen);
    painter.setBrush(m_brush.isValid() ? QBrush(m_brush) : Qt::NoBrush);
    // A one-pixel outline reaches one pixel beyond the rectangle's size, so a 20 by 10 widget
    // draws 19 by 9 to keep its right and bottom edges.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ColorSwatch::enterEvent(QEnterEvent*) {
    emit mouseEntered();
}
void ColorSwatch::leaveEvent(QEvent*) {
    emit mouseLeft();
}
void ColorSwatch::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseReleased(event->button());
}

} // namespace adverts
