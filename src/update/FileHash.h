#pragma once

#include "update/Digest.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace update {

enum class HashType { None, CRC32, MD5, SHA1 };

// One of those hashes taken block by block as the bytes come.
class HashStream {
public:
    explicit HashStream(HashType type);
    void add(const unsigned char* data, std::size_t size);
    // Upper-case hexadecimal, as fileHash gives it; the stream is spent afterwards.
    std::string finish();

private:
    HashType m_type;
    unsigned long m_crc = 0;
    std::optional<DigestStream> m_digest;
};

// The hash of what `feed` hands over as upper-case hexadecimal: CRC-32 (8 digits), MD5 (32) or SHA-1
// (40); empty for None.
std::string fileHash(const DigestFeed& feed, HashType type);
// The file's hash. FileError when the file cannot be read.
std::string fileHash(const std::filesystem::path& file, HashType type);

// Whether the hash matches the expected text, in either case (sha1sum and md5sum print lower case). An
// empty expectation never matches: a download that cannot be checked is not started.
bool hashMatches(const DigestFeed& feed, HashType type, std::string_view expected);
// The same rule for a hash already taken (`actual`, as HashStream gives it).
bool hashTextMatches(HashType type, std::string_view actual, std::string_view expected);
bool hashMatches(const std::filesystem::path& file, HashType type, std::string_view expected);

} // namespace update
