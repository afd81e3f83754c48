#include "update/FileHash.h"

#include "platform/Platform.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <vector>

namespace {

std::string hex(const unsigned char* bytes, size_t count) {
    std::string text;
    char digits[3];
    for (size_t i = 0; i < count; ++i) {
        std::snprintf(digits, sizeof digits, "%02X", bytes[i]);
        text += digits;
    }
    return text;
}

// Feeds the file to `consume` in blocks.
template <typename Consume> void readBlocks(const std::filesystem::path& file, Consume consume) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw platform::FileError("Cannot open file \"" + file.string() + "\".");
    std::vector<char> block(1 << 16);
    while (in) {
        in.read(block.data(), std::streamsize(block.size()));
        if (in.gcount() > 0)
            consume(reinterpret_cast<const unsigned char*>(block.data()), size_t(in.gcount()));
    }
    if (in.bad())
        throw platform::FileError("Cannot read file \"" + file.string() + "\".");
}

std::string digest(const std::filesystem::path& file, const EVP_MD* algorithm) {
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    EVP_DigestInit_ex(context.get(), algorithm, nullptr);
    readBlocks(file,
               [&](const unsigned char* data, size_t size) { EVP_DigestUpdate(context.get(), data, size); });
    unsigned char value[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(context.get(), value, &length);
    return hex(value, length);
}

} // namespace

std::string FileHash(const std::filesystem::path& file, THashType type) {
    switch (type) {
    case THashType::None:
        return {};
    case THashType::CRC32: {
        uLong crc = crc32(0L, Z_NULL, 0);
        readBlocks(file, [&](const unsigned char* data, size_t size) { crc = crc32(crc, data, uInt(size)); });
        char text[9];
        std::snprintf(text, sizeof text, "%08lX", crc);
        return text;
    }
    case THashType::MD5:
        return digest(file, EVP_md5());
    case THashType::SHA1:
        return digest(file, EVP_sha1());
    }
    return {};
}

bool HashMatches(const std::filesystem::path& file, THashType type, std::string_view expected) {
    if (type == THashType::None)
        return true;
    return !expected.empty() && FileHash(file, type) == expected;
}
