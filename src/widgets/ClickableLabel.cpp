/*
 * Turns a left-button release into clicked(); other buttons get QLabel's own handling.
 */
#include "widgets/ClickableLabel.h"

#include <QMouseEvent>

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QLabel::mouseReleaseEvent(event);
    event->accept();
    emit clicked();
}
