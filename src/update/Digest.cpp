#include "update/Digest.h"

#include "update/FileBlocks.h"

std::vector<unsigned char> FileDigest(const std::filesystem::path& file, DigestAlgorithm algorithm) {
    return Digest(algorithm, [&](const DigestConsumer& consume) { ReadFileBlocks(file, consume); });
}

std::vector<unsigned char> BytesDigest(std::span<const std::uint8_t> bytes, DigestAlgorithm algorithm) {
    return Digest(algorithm, [&](const DigestConsumer& consume) { consume(bytes.data(), bytes.size()); });
}
