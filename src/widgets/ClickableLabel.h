#pragma once

#include <QLabel>

namespace widgets {

// A label that acts on a click of the left button: a link or a picture that works as a button.
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget* parent = nullptr) : QLabel(parent) {}

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace widgets
