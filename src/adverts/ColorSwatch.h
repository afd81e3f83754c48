#pragma once

#include <QColor>
#include <QWidget>

namespace adverts {

// A framed rectangle: the background-colour swatch and the dropper's frame.
class ColorSwatch : public QWidget {
    Q_OBJECT
public:
    explicit ColorSwatch(QWidget* parent = nullptr);

    // The frame's usual pen: 11183783 as a Windows colour.
    static QColor framePen() { return QColor(0xA7, 0xA6, 0xAA); }

    QColor penColor() const { return m_pen; }
    void setPenColor(const QColor& color);
    // Invalid: not filled, the tab shows through.
    QColor brushColor() const { return m_brush; }
    void setBrushColor(const QColor& color);

signals:
    void mouseEntered();
    void mouseLeft();
    void mouseReleased(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor m_pen = framePen();
    QColor m_brush;
};

} // namespace adverts
