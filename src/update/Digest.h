#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

enum class DigestAlgorithm { MD5, SHA1 };

// The file's MD5 or SHA-1 digest. OpenSSL on Linux; on Windows the system's own CNG, so the program
// ships no crypto library of its own.
std::vector<unsigned char> FileDigest(const std::filesystem::path& file, DigestAlgorithm algorithm);
