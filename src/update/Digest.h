#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace update {

enum class DigestAlgorithm { MD5, SHA1, SHA256 };

// Hands every block of the input, in order, to the consumer it is given.
using DigestConsumer = std::function<void(const unsigned char* data, std::size_t size)>;
using DigestFeed = std::function<void(const DigestConsumer& consume)>;

// A digest taken block by block as the bytes come, so that nothing needs reading twice. OpenSSL on
// Linux; on Windows the system's own CNG, so the program ships no crypto library of its own.
class DigestStream {
public:
    explicit DigestStream(DigestAlgorithm algorithm);
    ~DigestStream();
    DigestStream(const DigestStream&) = delete;
    DigestStream& operator=(const DigestStream&) = delete;

    void add(const unsigned char* data, std::size_t size);
    // The digest of everything added; the stream is spent afterwards.
    std::vector<unsigned char> finish();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// The digest of what `feed` hands over.
std::vector<unsigned char> digestOf(DigestAlgorithm algorithm, const DigestFeed& feed);

// The file's digest. FileError when it cannot be read.
std::vector<unsigned char> fileDigest(const std::filesystem::path& file, DigestAlgorithm algorithm);
std::vector<unsigned char> bytesDigest(std::span<const std::uint8_t> bytes, DigestAlgorithm algorithm);

// A digest as hexadecimal text, two digits a byte.
std::string digestHex(std::span<const unsigned char> digest, bool upperCase);

} // namespace update
