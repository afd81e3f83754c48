#pragma once

#include "engine/PatchEngine.h"

#include <QObject>
#include <QPixmap>

#include <functional>

class QLabel;
class QTimer;

namespace adverts {

using namespace engine;

// The screen-colour dropper: pressed with the left button it lifts from its frame, the cursor becomes
// the dropper and every 300 ms the colour under the pointer is sampled; releasing ends it.
class Dropper : public QObject {
public:
    Dropper(QLabel* picture, QTimer* timer, const QPixmap& lifted, std::function<void(ColorRef)> sample,
            QObject* parent = nullptr);

    void press(Qt::MouseButton button);
    void release(Qt::MouseButton button);
    bool sampling() const;

private:
    QLabel* m_picture;
    QTimer* m_timer;
    QPixmap m_resting;
    QPixmap m_lifted;
    std::function<void(ColorRef)> m_sample;
};

// The colour of the screen's pixel at a point, all ones when it cannot be read.
ColorRef desktopPixel(int x, int y);

} // namespace adverts
