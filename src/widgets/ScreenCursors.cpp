#include "widgets/ScreenCursors.h"

#include <QHash>

namespace widgets {

namespace ScreenCursors {
namespace {
QHash<int, QCursor>& registry() {
    static QHash<int, QCursor> cursors;
    return cursors;
}
} // namespace

void registerCursor(int number, const QCursor& cursor) {
    registry().insert(number, cursor);
}
QCursor cursor(int number) {
    return registry().value(number, QCursor(Qt::ArrowCursor));
}

} // namespace ScreenCursors

} // namespace widgets
