#pragma once

class QRect;
class QWidget;

namespace widgets {

// A secondary window shown without blocking the main one, centred over `area` when it opens, or
// brought to the front when it shows already. Nothing happens for no window.
void showModeless(QWidget* window, const QRect& area);

} // namespace widgets
