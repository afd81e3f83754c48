#pragma once

#include <QImage>
#include <QSize>

#include <cstdint>
#include <vector>

class QLabel;
namespace skins {
class StoredFiles;
}

namespace help {

// Decodes a JPEG with libjpeg; an empty image when the data is not a JPEG it can read. With a size
// to fill, libjpeg's own downscaling skips detail that stretching to that size would drop anyway.
QImage decodeJpeg(const std::vector<std::uint8_t>& jpeg, QSize fill = {});

// The size a picture is stretched to for a picture control: a landscape picture takes the control's
// width, any other its height, the other side following in whole numbers.
QSize previewSize(QSize control, QSize picture);
QSize jpegSizeOf(const std::vector<std::uint8_t>& jpeg);

// Shows stored picture `index` in `image`, stretched to previewSize, at its top-left corner.
void loadPreview(const skins::StoredFiles& storage, int index, QLabel* image);

} // namespace help
