#include "engine/VersionResource.h"

#include "engine/ByteSearch.h"
#include "engine/PatchTable.h"

namespace engine {

namespace {

std::uint32_t littleEndian32(const std::uint8_t* bytes) {
    // Built byte by byte, so the address needs no alignment; widening before the shift keeps a
    // high top byte out of the sign bit.
    return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16 |
           std::uint32_t(bytes[3]) << 24;
}

} // namespace

std::optional<std::string> fileVersionOf(std::span<const std::uint8_t> image) {
    // The resource's key, then (after padding to four bytes) its fixed part: signature, structure
    // version, then the file version's high and low double words.
    static const std::vector<std::uint8_t> key = [] {
        auto bytes = utf16Bytes("VS_VERSION_INFO");
        bytes.insert(bytes.end(), 2, 0);
        return bytes;
    }();
    constexpr std::uint32_t kSignature = 0xFEEF04BD;
    for (std::size_t from = 0; from < image.size();) {
        const auto hit = findFirst(image.subspan(from), key, {});
        if (!hit)
            return std::nullopt;
        const std::size_t afterKey = from + *hit + key.size();
        for (const std::size_t fixed : {afterKey, afterKey + 2}) {
            if (fixed + 16 > image.size() || littleEndian32(&image[fixed]) != kSignature)
                continue;
            const std::uint32_t high = littleEndian32(&image[fixed + 8]),
                                low = littleEndian32(&image[fixed + 12]);
            return std::to_string(high >> 16) + "." + std::to_string(high & 0xFFFF) + "." +
                   std::to_string(low >> 16) + "." + std::to_string(low & 0xFFFF);
        }
        from = afterKey;
    }
    return std::nullopt;
}

} // namespace engine
