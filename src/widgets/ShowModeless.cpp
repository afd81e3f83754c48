#include "widgets/ShowModeless.h"

#include <QWidget>

namespace widgets {

void showModeless(QWidget* window, const QRect& area) {
    if (!window)
        return;
    if (!window->isVisible()) {
        window->show(); // its frame is known once it shows
        const QSize frame = window->frameGeometry().size();
        window->move(area.x() + (area.width() - frame.width()) / 2,
                     area.y() + (area.height() - frame.height()) / 2);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace widgets
