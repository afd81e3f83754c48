#include "UpdateSigning.h"

#include "update/Digest.h"

#include <windows.h>

#include <bcrypt.h>

#include <cstring>
#include <stdexcept>

using namespace update;

namespace standin {

std::string signWithTestKey(std::string_view message, TestKey which) {
    const detail::RawTestKey raw = detail::rawTestKey(which);
    const auto point = parsePublicKey(raw.publicHex);
    // The private blob is the header, X, Y and d.
    unsigned char blob[sizeof(BCRYPT_ECCKEY_BLOB) + 96];
    const BCRYPT_ECCKEY_BLOB header{BCRYPT_ECDSA_PRIVATE_P256_MAGIC, 32};
    std::memcpy(blob, &header, sizeof header);
    std::memcpy(blob + sizeof header, point->data() + 1, 64);
    for (int i = 0; i < 32; ++i)
        blob[sizeof header + 64 + i] =
            std::uint8_t(std::stoi(std::string(raw.privateHex + 2 * i, 2), nullptr, 16));
    BCRYPT_ALG_HANDLE provider = nullptr;
    BCRYPT_KEY_HANDLE key = nullptr;
    if (!BCRYPT_SUCCESS(BCryptOpenAlgorithmProvider(&provider, BCRYPT_ECDSA_P256_ALGORITHM, nullptr, 0)) ||
        !BCRYPT_SUCCESS(
            BCryptImportKeyPair(provider, nullptr, BCRYPT_ECCPRIVATE_BLOB, &key, blob, sizeof blob, 0)))
        throw std::runtime_error("the test key cannot be made");
    std::vector<unsigned char> digest = bytesDigest(
        {reinterpret_cast<const std::uint8_t*>(message.data()), message.size()}, DigestAlgorithm::SHA256);
    UpdateSignature signature{};
    ULONG length = 0;
    const bool signedIt =
        BCRYPT_SUCCESS(BCryptSignHash(key, nullptr, digest.data(), ULONG(digest.size()), signature.data(),
                                      ULONG(signature.size()), &length, 0));
    BCryptDestroyKey(key);
    BCryptCloseAlgorithmProvider(provider, 0);
    if (!signedIt || length != signature.size())
        throw std::runtime_error("the test key cannot sign");
    return digestHex(signature, false);
}

} // namespace standin
