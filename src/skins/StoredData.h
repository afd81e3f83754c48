#pragma once

#include <cstddef>

namespace skins {

// The stored files as the packer leaves them: zlib-compressed, in their fixed order.
struct StoredItem {
    const char* name;
    const char* fileName;
    std::size_t size;
    const unsigned char* packed;
    std::size_t packedSize;
};

extern const StoredItem kStoredItems[];
extern const int kStoredItemCount;

} // namespace skins
