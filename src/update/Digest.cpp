/*
 * Runs a whole input through one digest stream and returns the raw bytes; files and memory differ
 * only in the feed that supplies the blocks.
 */
#include "update/Digest.h"

#include "update/FileBlocks.h"

#include <cstdio>

std::vector<unsigned char> Digest(DigestAlgorithm algorithm, const DigestFeed& feed) {
    DigestStream stream(algorithm);
    // The consumer refers to the local stream, so a feed must finish calling it before returning.
    feed([&](const unsigned char* data, std::size_t size) { stream.add(data, size); });
    return stream.finish();
}

std::vector<unsigned char> FileDigest(const std::filesystem::path& file, DigestAlgorithm algorithm) {
    return Digest(algorithm, [&](const DigestConsumer& consume) { ReadFileBlocks(file, consume); });
}

std::vector<unsigned char> BytesDigest(std::span<const std::uint8_t> bytes, DigestAlgorithm algorithm) {
    return Digest(algorithm, [&](const DigestConsumer& consume) { consume(bytes.data(), bytes.size()); });
}

std::string DigestHex(std::span<const unsigned char> digest, bool upperCase) {
    std::string text;
    // Two digits and the terminating null: byte 10 becomes "0a" or "0A", keeping its leading zero.
    char digits[3];
    for (const unsigned char byte : digest) {
        std::snprintf(digits, sizeof digits, upperCase ? "%02X" : "%02x", byte);
        text += digits;
    }
    return text;
}
