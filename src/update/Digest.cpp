/*
 * Takes the digest of a file, a byte range or any other feed by passing its blocks through one
 * DigestStream, and writes digests as hexadecimal text.
 */
#include "update/Digest.h"

#include "update/FileBlocks.h"

#include <cstdio>

namespace update {

std::vector<unsigned char> digestOf(DigestAlgorithm algorithm, const DigestFeed& feed) {
    DigestStream stream(algorithm);
    feed([&](const unsigned char* data, std::size_t size) { stream.add(data, size); });
    return stream.finish();
}

std::vector<unsigned char> fileDigest(const std::filesystem::path& file, DigestAlgorithm algorithm) {
    // The file is read only when digestOf runs this feed, so a FileError passes out through
    // digestOf.
    return digestOf(algorithm, [&](const DigestConsumer& consume) { readFileBlocks(file, consume); });
}

std::vector<unsigned char> bytesDigest(std::span<const std::uint8_t> bytes, DigestAlgorithm algorithm) {
    return digestOf(algorithm, [&](const DigestConsumer& consume) { consume(bytes.data(), bytes.size()); });
}

std::string digestHex(std::span<const unsigned char> digest, bool upperCase) {
    std::string text;
    // Two digits and the terminating zero: byte 10 becomes "0a" or "0A".
    char digits[3];
    for (const unsigned char byte : digest) {
        std::snprintf(digits, sizeof digits, upperCase ? "%02X" : "%02x", byte);
        text += digits;
    }
    return text;
}

} // namespace update
