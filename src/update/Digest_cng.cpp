#include "update/Digest.h"

#include <windows.h>

#include <bcrypt.h>

#include <stdexcept>

namespace {

struct Provider {
    BCRYPT_ALG_HANDLE handle = nullptr;
    ~Provider() {
        if (handle)
            BCryptCloseAlgorithmProvider(handle, 0);
    }
};

struct Hash {
    BCRYPT_HASH_HANDLE handle = nullptr;
    ~Hash() {
        if (handle)
            BCryptDestroyHash(handle);
    }
};

void check(NTSTATUS status) {
    if (!BCRYPT_SUCCESS(status))
        throw std::runtime_error("The system cannot compute the file's hash.");
}

} // namespace

std::vector<unsigned char> Digest(DigestAlgorithm algorithm, const DigestFeed& feed) {
    Provider provider;
    const wchar_t* kind = algorithm == DigestAlgorithm::MD5    ? BCRYPT_MD5_ALGORITHM
                          : algorithm == DigestAlgorithm::SHA1 ? BCRYPT_SHA1_ALGORITHM
                                                               : BCRYPT_SHA256_ALGORITHM;
    check(BCryptOpenAlgorithmProvider(&provider.handle, kind, nullptr, 0));
    DWORD length = 0, written = 0;
    check(BCryptGetProperty(provider.handle, BCRYPT_HASH_LENGTH, reinterpret_cast<PUCHAR>(&length),
                            sizeof length, &written, 0));
    Hash hash;
    check(BCryptCreateHash(provider.handle, &hash.handle, nullptr, 0, nullptr, 0, 0));
    feed([&](const unsigned char* data, std::size_t size) {
        check(BCryptHashData(hash.handle, const_cast<PUCHAR>(data), ULONG(size), 0));
    });
    std::vector<unsigned char> value(length);
    check(BCryptFinishHash(hash.handle, value.data(), length, 0));
    return value;
}
