#pragma once

#include <QFont>

namespace widgets {

// The face the windows are drawn in: Tahoma, as on the messenger's Windows; where there is none, a
// narrow face keeps the captions within their places. The program's default font too, so that the splash
// and the main window draw with one loaded face instead of one each.
QFont windowFont(int pixelSize = 12);
// The same fallback behind another first choice.
QFont windowFont(const QString& firstChoice, int pixelSize);

} // namespace widgets
