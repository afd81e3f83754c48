#include "update/FileHash.h"

#include "platform/Text.h"
#include "update/FileBlocks.h"

#include <zlib.h>

#include <cstdio>
#include <vector>

namespace {

DigestFeed fileFeed(const std::filesystem::path& file) {
    return [&file](const DigestConsumer& consume) { ReadFileBlocks(file, consume); };
}

} // namespace

std::string FileHash(const DigestFeed& feed, HashType type) {
    switch (type) {
    case HashType::None:
        return {};
    case HashType::CRC32: {
        uLong crc = crc32(0L, Z_NULL, 0);
        feed([&](const unsigned char* data, std::size_t size) { crc = crc32(crc, data, uInt(size)); });
        char text[9];
        std::snprintf(text, sizeof text, "%08lX", crc);
        return text;
    }
    case HashType::MD5:
        return DigestHex(Digest(DigestAlgorithm::MD5, feed), true);
    case HashType::SHA1:
        return DigestHex(Digest(DigestAlgorithm::SHA1, feed), true);
    }
    return {};
}

std::string FileHash(const std::filesystem::path& file, HashType type) {
    return FileHash(fileFeed(file), type);
}

bool HashMatches(const DigestFeed& feed, HashType type, std::string_view expected) {
    if (type == HashType::None)
        return true;
    return !expected.empty() && platform::equalsIgnoringCase(FileHash(feed, type), expected);
}

bool HashMatches(const std::filesystem::path& file, HashType type, std::string_view expected) {
    return HashMatches(fileFeed(file), type, expected);
}
