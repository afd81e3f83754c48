#include "widgets/WindowFont.h"

#include <QStringList>

namespace widgets {

namespace {
const QString kFallback = QStringLiteral("DejaVu Sans Condensed");
}

QFont windowFont(int pixelSize) {
    return windowFont(QStringLiteral("Tahoma"), pixelSize);
}

QFont windowFont(const QString& firstChoice, int pixelSize) {
    QFont font;
    font.setFamilies({firstChoice, kFallback});
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace widgets
