#include "skins/StoredFiles.h"

#include "skins/StoredData.h"

#include <stdexcept>
#include <zlib.h>

namespace skins {

int StoredFiles::count() {
    return kStoredItemCount;
}

std::string_view StoredFiles::name(int index) {
    return kStoredItems[index].name;
}

std::string_view StoredFiles::fileName(int index) {
    return kStoredItems[index].fileName;
}

std::vector<std::uint8_t> StoredFiles::content(int index) const {
    if (index < 0 || index >= kStoredItemCount)
        throw std::out_of_range("no stored item " + std::to_string(index));
    const StoredItem& item = kStoredItems[index];
    std::vector<std::uint8_t> bytes(item.size);
    uLongf size = item.size;
    if (uncompress(bytes.data(), &size, item.packed, item.packedSize) != Z_OK || size != item.size)
        throw std::runtime_error("stored item " + std::string(item.name) + " is damaged");
    return bytes;
}

// Unpacking comes first, so a damaged item throws before the path is touched.
void StoredFiles::writeToFile(int index, std::string_view path) const {
    m_system.writeFile(path, content(index));
}

} // namespace skins
