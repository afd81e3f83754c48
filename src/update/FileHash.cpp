#include "update/FileHash.h"

#include "update/Digest.h"
#include "update/FileBlocks.h"

#include <zlib.h>

#include <cstdio>
#include <vector>

namespace {

std::string hex(const std::vector<unsigned char>& bytes) {
    std::string text;
    char digits[3];
    for (const unsigned char byte : bytes) {
        std::snprintf(digits, sizeof digits, "%02X", byte);
        text += digits;
    }
    return text;
}

} // namespace

std::string FileHash(const std::filesystem::path& file, THashType type) {
    switch (type) {
    case THashType::None:
        return {};
    case THashType::CRC32: {
        uLong crc = crc32(0L, Z_NULL, 0);
        ReadFileBlocks(file, [&](const unsigned char* data, size_t size) { crc = crc32(crc, data, uInt(size)); });
        char text[9];
        std::snprintf(text, sizeof text, "%08lX", crc);
        return text;
    }
    case THashType::MD5:
        return hex(FileDigest(file, DigestAlgorithm::MD5));
    case THashType::SHA1:
        return hex(FileDigest(file, DigestAlgorithm::SHA1));
    }
    return {};
}

bool HashMatches(const std::filesystem::path& file, THashType type, std::string_view expected) {
    if (type == THashType::None)
        return true;
    return !expected.empty() && FileHash(file, type) == expected;
}
