#include "widgets/Pictures.h"

#include <QImage>
#include <QResource>

// The store lives in a static library, whose resources register only when asked to; Qt's macro names
// a function of the global namespace.
static void registerPictures() {
    Q_INIT_RESOURCE(quellix);
}

namespace widgets {

QPixmap pictureNamed(const QString& name) {
    registerPictures();
    const QResource resource(QStringLiteral(":/pictures/") + name + QStringLiteral(".rgba"));
    const QByteArray bytes = resource.uncompressedData();
    if (bytes.size() < 4)
        return {};
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    const int width = data[0] | data[1] << 8;
    const int height = data[2] | data[3] << 8;
    if (bytes.size() != 4 + qsizetype(width) * height * 4)
        return {};
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const uchar* pixel = data + 4 + qsizetype(y) * width * 4;
        for (int x = 0; x < width; ++x, pixel += 4)
            line[x] = pixel[0] | pixel[1] << 8 | pixel[2] << 16 | QRgb(pixel[3]) << 24;
    }
    return QPixmap::fromImage(std::move(image));
}

} // namespace widgets
