#include "help/Previews.h"

#include "help/JpegLibrary.h"

#include "skins/StoredFiles.h"

#include <QLabel>

#include <csetjmp>
#include <stdexcept>

namespace help {

using namespace skins;

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return: jump back out of it.
struct ErrorManager {
    // Must stay the first member: libjpeg hands back a pointer to it, which `leave` casts to the
    // whole structure.
    jpeg_error_mgr base;
    std::jmp_buf escape;
};

[[noreturn]] void leave(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->escape, 1);
}

} // namespace

QImage decodeJpeg(const std::vector<std::uint8_t>& jpeg, QSize fill) {
    std::string unavailable;
    const JpegLibrary* j = jpegLibrary(unavailable);
    if (!j)
        return {};
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = j->std_error(&errors.base);
    errors.base.error_exit = leave;
    QImage image;
    if (setjmp(errors.escape)) {
        j->destroy_decompress(&info);
        return {};
    }
    j->CreateDecompress(&info, JPEG_LIB_VERSION, sizeof info);
    j->mem_src(&info, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
    j->read_header(&info, TRUE);
    // Straight into the pixmap's own layout, so nothing converts it afterwards (libjpeg-turbo sets X to
    // 0xFF).
    info.out_color_space = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    // The smallest of 1/8, 2/8 ... 8/8 that still covers the size to fill.
    info.scale_denom = 8;
    info.scale_num = 8;
    while (fill.isValid() && info.scale_num > 1 &&
           info.image_width * (info.scale_num - 1) / 8 >= unsigned(fill.width()) &&
           info.image_height * (info.scale_num - 1) / 8 >= unsigned(fill.height()))
        --info.scale_num;
    j->start_decompress(&info);
    image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(int(info.output_scanline));
        j->read_scanlines(&info, &row, 1);
    }
    j->finish_decompress(&info);
    j->destroy_decompress(&info);
    return image;
}

QSize previewSize(QSize control, QSize picture) {
    if (picture.width() > picture.height())
        return {control.width(), control.width() * picture.height() / picture.width()};
    return {control.height() * picture.width() / picture.height(), control.height()};
}

QSize jpegSizeOf(const std::vector<std::uint8_t>& jpeg) {
    std::string unavailable;
    const JpegLibrary* j = jpegLibrary(unavailable);
    if (!j)
        return {};
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = j->std_error(&errors.base);
    errors.base.error_exit = leave;
    QSize size;
    if (setjmp(errors.escape) == 0) {
        j->CreateDecompress(&info, JPEG_LIB_VERSION, sizeof info);
        j->mem_src(&info, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
        j->read_header(&info, TRUE);
        size = QSize(int(info.image_width), int(info.image_height));
    }
    j->destroy_decompress(&info);
    return size;
}

void loadPreview(const StoredFiles& storage, int index, QLabel* image) {
    if (std::string unavailable; !jpegLibrary(unavailable))
        throw std::runtime_error("The stored picture " + std::to_string(index) + " cannot be decoded. " +
                                 unavailable + ".");
    const auto jpeg = storage.content(index);
    const QSize target = previewSize(image->size(), jpegSizeOf(jpeg));
    const QImage picture = decodeJpeg(jpeg, target);
    if (picture.isNull() || target.isEmpty())
        throw std::runtime_error("The stored picture " + std::to_string(index) + " cannot be decoded.");
    const QPixmap bitmap =
        QPixmap::fromImage(picture.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    image->setPixmap(bitmap);
}

} // namespace help
