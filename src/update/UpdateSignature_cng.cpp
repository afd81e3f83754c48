/*
 * Checks a signature with Windows CNG: the key is put into the blob form that CNG imports, the
 * message is hashed, and the hash is verified against r and s. A CNG call that fails on the way
 * gives false, the same answer as a signature that does not match.
 */
#include "update/UpdateSignature.h"

#include "update/Digest.h"

#include <windows.h>

#include <bcrypt.h>

#include <cstring>

namespace update {

bool signatureHolds(const UpdatePublicKey& key, std::string_view message, const UpdateSignature& signature) {
    struct Provider {
        BCRYPT_ALG_HANDLE handle = nullptr;
        ~Provider() {
            if (handle)
                BCryptCloseAlgorithmProvider(handle, 0);
        }
    } provider;
    // Declared after `provider` and so destroyed before it: the key handle goes before the
    // provider it was imported through.
    struct Key {
        BCRYPT_KEY_HANDLE handle = nullptr;
        ~Key() {
            if (handle)
                BCryptDestroyKey(handle);
        }
    } imported;
    // The blob is the header and X and Y, without the point's leading 0x04.
    unsigned char blob[sizeof(BCRYPT_ECCKEY_BLOB) + 64];
    // 32 is the size of one coordinate; the 8-byte header and the 64 bytes of X and Y make a blob
    // of 72.
    const BCRYPT_ECCKEY_BLOB header{BCRYPT_ECDSA_PUBLIC_P256_MAGIC, 32};
    std::memcpy(blob, &header, sizeof header);
    std::memcpy(blob + sizeof header, key.data() + 1, 64);
    if (!BCRYPT_SUCCESS(
            BCryptOpenAlgorithmProvider(&provider.handle, BCRYPT_ECDSA_P256_ALGORITHM, nullptr, 0)) ||
        !BCRYPT_SUCCESS(BCryptImportKeyPair(provider.handle, nullptr, BCRYPT_ECCPUBLIC_BLOB, &imported.handle,
                                            blob, sizeof blob, 0)))
        return false;
    std::vector<unsigned char> digest = bytesDigest(
        {reinterpret_cast<const std::uint8_t*>(message.data()), message.size()}, DigestAlgorithm::SHA256);
    // BCryptVerifySignature takes a non-const pointer, hence the copy.
    UpdateSignature copy = signature;
    return BCRYPT_SUCCESS(BCryptVerifySignature(imported.handle, nullptr, digest.data(), ULONG(digest.size()),
                                                copy.data(), ULONG(copy.size()), 0));
}

} // namespace update
