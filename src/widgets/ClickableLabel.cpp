#include "widgets/ClickableLabel.h"

#include <QMouseEvent>

namespace widgets {

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QLabel::mouseReleaseEvent(event);
    event->accept();
    emit clicked();
}

} // namespace widgets
