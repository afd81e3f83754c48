#pragma once

#include "engine/PatchEngine.h"

#include <QColor>

#include <optional>

class QWidget;

namespace adverts {

using namespace engine;

// The colour dialog both windows share: it remembers the last confirmed colour (black at first).
namespace ColorDialog {

// The confirmed colour, or nothing on cancel.
std::optional<QColor> choose(QWidget* parent);
QColor remembered();

// Tests: the next dialog is not shown and answers this (nothing: cancel).
void setNextAnswer(std::optional<QColor> answer);

} // namespace ColorDialog

ColorRef toColorRef(const QColor& color);
QColor fromColorRef(ColorRef color);

} // namespace adverts
