/*
 * Computes CRC-32, MD5 or SHA-1 as upper-case text and compares it with an expected value.
 * HashStream is the core: it passes blocks to a DigestStream for MD5 and SHA-1 and keeps a running
 * CRC itself. The functions around it take the bytes from a feed or a file.
 */
#include "update/FileHash.h"

#include "platform/Text.h"
#include "update/FileBlocks.h"

#include <zlib.h>

#include <cstdio>
#include <vector>

namespace update {

namespace {

DigestFeed fileFeed(const std::filesystem::path& file) {
    // Holds the path by reference, so the feed must be used up while the caller's path lives.
    return [&file](const DigestConsumer& consume) { readFileBlocks(file, consume); };
}

} // namespace

HashStream::HashStream(HashType type) : m_type(type), m_crc(crc32(0L, Z_NULL, 0)) {
    // For CRC32 and None m_digest stays empty, which is how add and finish tell the cases apart.
    if (type == HashType::MD5 || type == HashType::SHA1)
        m_digest.emplace(type == HashType::MD5 ? DigestAlgorithm::MD5 : DigestAlgorithm::SHA1);
}

void HashStream::add(const unsigned char* data, std::size_t size) {
    if (m_digest) {
        m_digest->add(data, size);
    } else if (m_type == HashType::CRC32) {
        // zlib takes at most 4 GiB a call.
        m_crc = crc32_z(m_crc, data, size);
    }
}

std::string HashStream::finish() {
    if (m_digest)
        return digestHex(m_digest->finish(), true);
    if (m_type != HashType::CRC32)
        return {};
    // Eight digits, padded with zeros, and the terminating zero: 0x1A2B gives "00001A2B".
    char text[9];
    std::snprintf(text, sizeof text, "%08lX", m_crc);
    return text;
}

std::string fileHash(const DigestFeed& feed, HashType type) {
    HashStream stream(type);
    feed([&](const unsigned char* data, std::size_t size) { stream.add(data, size); });
    return stream.finish();
}

std::string fileHash(const std::filesystem::path& file, HashType type) {
    return fileHash(fileFeed(file), type);
}

bool hashTextMatches(HashType type, std::string_view actual, std::string_view expected) {
    return type == HashType::None || (!expected.empty() && platform::equalsIgnoringCase(actual, expected));
}

bool hashMatches(const DigestFeed& feed, HashType type, std::string_view expected) {
    // None is settled before fileHash is called, so the feed never runs and no file is opened.
    return type == HashType::None || hashTextMatches(type, fileHash(feed, type), expected);
}

bool hashMatches(const std::filesystem::path& file, HashType type, std::string_view expected) {
    return hashMatches(fileFeed(file), type, expected);
}

} // namespace update
