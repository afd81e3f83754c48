#pragma once

#include "update/Digest.h"

#include <filesystem>
#include <string>
#include <string_view>

enum class HashType { None, CRC32, MD5, SHA1 };

// The hash of what `feed` hands over as upper-case hexadecimal: CRC-32 (8 digits), MD5 (32) or SHA-1
// (40); empty for None.
std::string FileHash(const DigestFeed& feed, HashType type);
// The file's hash. FileError when the file cannot be read.
std::string FileHash(const std::filesystem::path& file, HashType type);

// Whether the hash matches the expected text, in either case (sha1sum and md5sum print lower case). An
// empty expectation never matches: a download that cannot be checked is not started.
bool HashMatches(const DigestFeed& feed, HashType type, std::string_view expected);
bool HashMatches(const std::filesystem::path& file, HashType type, std::string_view expected);
