#pragma once

#include <QCursor>

namespace widgets {

// Cursors the program registers under a number, as the dropper's cursor 250.
namespace ScreenCursors {

inline constexpr int kDropper = 250;

void registerCursor(int number, const QCursor& cursor);
QCursor cursor(int number);

} // namespace ScreenCursors

} // namespace widgets
