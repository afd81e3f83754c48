#pragma once

#include <QColor>
#include <QWidget>

// A framed rectangle: the background-colour swatch and the dropper's frame.
class ColorSwatch : public QWidget {
    Q_OBJECT
public:
    explicit ColorSwatch(QWidget* parent = nullptr);

    QColor penColor() const { return m_pen; }
    void setPenColor(const QColor& color);
    // Invalid: not filled, the tab shows through.
    QColor brushColor() const { return m_brush; }
    void setBrushColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_pen{0xA7, 0xA6, 0xAA}; // 11183783 as a Windows colour
    QColor m_brush;
};
