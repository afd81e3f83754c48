/*
 * Asks for a colour through Qt's dialog, opening it on the last confirmed one, and converts
 * between QColor and ColorRef.
 */
#include "adverts/ColorDialog.h"

#include <QColorDialog>

namespace adverts {

using namespace engine;

namespace ColorDialog {
namespace {
QColor g_remembered(Qt::black);
bool g_hooked = false;
std::optional<QColor> g_nextAnswer;
} // namespace

std::optional<QColor> choose(QWidget* parent) {
    std::optional<QColor> chosen;
    if (g_hooked) {
        // The prepared answer serves once; the following call shows the dialog again.
        g_hooked = false;
        chosen = g_nextAnswer;
    } else {
        const QColor color = QColorDialog::getColor(g_remembered, parent);
        if (color.isValid())
            chosen = color;
    }
    if (chosen)
        g_remembered = *chosen;
    return chosen;
}

QColor remembered() {
    return g_remembered;
}

void setNextAnswer(std::optional<QColor> answer) {
    g_hooked = true;
    g_nextAnswer = answer;
}

} // namespace ColorDialog

// Red takes the low byte and blue the third: QColor(0xA7, 0xA6, 0xAA) becomes 0xAAA6A7, or
// 11183783.
ColorRef toColorRef(const QColor& color) {
    return ColorRef(color.red()) | ColorRef(color.green()) << 8 | ColorRef(color.blue()) << 16;
}

QColor fromColorRef(ColorRef color) {
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

} // namespace adverts
