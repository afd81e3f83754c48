// Draws the program's own pictures (icon, splash, dropper and its cursor, donate button, logo) into
// assets/. Run by hand when a picture changes: quellix-pictures <assets folder>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kBlue(0x00, 0x4E, 0x9B);
const QColor kSky(0x00, 0x80, 0xC0);

QImage canvas(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A speech bubble with a struck-through banner: a messenger without its adverts.
QImage icon(int size) {
    QImage image = canvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 48.0, size / 48.0);
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(3, 4, 42, 32), 9, 9);
    QPainterPath tail;
    tail.moveTo(12, 34);
    tail.lineTo(8, 45);
    tail.lineTo(22, 35);
    QLinearGradient fill(0, 4, 0, 40);
    fill.setColorAt(0, QColor(0x4D, 0xA6, 0xFF));
    fill.setColorAt(1, kBlue);
    p.setPen(QPen(QColor(0x00, 0x33, 0x66), 1.5));
    p.setBrush(fill);
    p.drawPath(bubble.united(tail));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(10, 13, 28, 13), 2, 2);
    p.setPen(QPen(QColor(0xD0, 0x20, 0x20), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(11, 28), QPointF(37, 11));
    return image;
}

// An eyedropper lying with its tip at the left edge, one row below the middle of a 32-pixel cursor.
void drawDropper(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    // tip (the hot spot is its first pixel) and glass tube
    p.drawLine(0, 15, 4, 13);
    p.drawLine(0, 15, 4, 17);
    p.drawRect(4, 12, 14, 6);
    // collar and bulb
    p.setBrush(Qt::black);
    p.drawRect(18, 10, 3, 10);
    p.drawEllipse(21, 9, 10, 12);
}

QImage cursor() {
    QImage image = canvas(32, 32);
    QPainter p(&image);
    drawDropper(p);
    return image;
}

QImage dropperPicture() {
    QImage image = canvas(20, 20);
    QPainter p(&image);
    p.scale(20.0 / 32.0, 20.0 / 32.0);
    p.translate(0, 1);
    drawDropper(p);
    return image;
}

QImage donate() {
    QImage image = canvas(122, 47);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, 47);
    fill.setColorAt(0, QColor(0xFF, 0xE0, 0x8A));
    fill.setColorAt(1, QColor(0xF5, 0xA6, 0x23));
    p.setPen(QPen(QColor(0xC0, 0x7A, 0x10), 1.5));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(2, 4, 118, 39), 19, 19);
    QFont font("DejaVu Sans", 15, QFont::Bold);
    font.setItalic(true);
    p.setFont(font);
    p.setPen(QColor(0x00, 0x2E, 0x6B));
    p.drawText(QRectF(2, 4, 118, 39), Qt::AlignCenter, "Donate");
    return image;
}

QImage logo() {
    QImage image = canvas(125, 51);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawImage(QRectF(0, 4, 42, 42), icon(48));
    QFont font("DejaVu Sans", 12, QFont::Bold);
    p.setFont(font);
    p.setPen(kBlue);
    p.drawText(QRectF(44, 0, 81, 51), Qt::AlignVCenter | Qt::AlignLeft, "Quellix");
    p.setPen(kSky);
    p.setFont(QFont("DejaVu Sans", 4));
    p.drawText(QRectF(45, 32, 80, 14), Qt::AlignLeft, "advert-free messenger");
    return image;
}

bool save(const QImage& image, const QString& file, const char* format = "png") {
    QImageWriter writer(file, format);
    return writer.write(image);
}

// The program's own picture format: width and height as 16-bit little-endian numbers, then the pixels
// as premultiplied 32-bit ARGB in little-endian order. Shown without any decoding or image plug-in.
bool saveRaw(const QImage& picture, const QString& file) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QByteArray bytes;
    for (int value : {image.width(), image.height()}) {
        bytes.append(char(value & 0xFF));
        bytes.append(char(value >> 8));
    }
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            for (int shift : {0, 8, 16, 24})
                bytes.append(char((line[x] >> shift) & 0xFF));
    }
    return out.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const QString assets = QString::fromLocal8Bit(argv[1]);
    bool ok = save(icon(256), assets + "/quellix.png") &&
              saveRaw(icon(48), assets + "/pictures/splash.rgba") &&
              saveRaw(cursor(), assets + "/pictures/dropper-cursor.rgba") &&
              saveRaw(dropperPicture(), assets + "/pictures/dropper.rgba") &&
              saveRaw(donate(), assets + "/pictures/donate.rgba") &&
              saveRaw(logo(), assets + "/pictures/logo.rgba");
    // The Windows icon: several sizes in one file.
    QImageWriter ico(assets + "/quellix.ico", "ico");
    for (int size : {48, 32, 16})
        ok = ok && ico.write(icon(size));
    return ok ? 0 : 1;
}
