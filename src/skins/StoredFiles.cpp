/*
 * Looks up items in the packed table by index and inflates them with zlib on demand; nothing is
 * cached, so each request unpacks again.
 */
#include "skins/StoredFiles.h"

#include "skins/StoredData.h"

#include <stdexcept>
#include <zlib.h>

int StoredFiles::count() {
    return StoredItemCount;
}

std::string_view StoredFiles::name(int index) {
    return StoredItems[index].name;
}

std::string_view StoredFiles::fileName(int index) {
    return StoredItems[index].fileName;
}

// The stored size serves as buffer capacity and as the check: longer output makes uncompress fail,
// shorter output leaves a smaller size.
std::vector<std::uint8_t> StoredFiles::content(int index) const {
    if (index < 0 || index >= StoredItemCount)
        throw std::out_of_range("no stored item " + std::to_string(index));
    const StoredItem& item = StoredItems[index];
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
