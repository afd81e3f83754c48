#pragma once

#include <QPixmap>
#include <QString>

namespace widgets {

// The program's own pictures, stored as raw pixels so showing them needs no decoding (and loads no
// image plug-in at start-up): "splash", "dropper", "dropper-cursor", "donate", "logo".
QPixmap pictureNamed(const QString& name);

} // namespace widgets
