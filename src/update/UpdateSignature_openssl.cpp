/*
 * Checks a signature with OpenSSL, and converts between the raw r and s of UpdateSignature and
 * their DER form. signatureHolds first encodes the signature, then builds a key from the curve's
 * name and the point, and lets OpenSSL hash and verify the message in one call. The library's
 * functions are reached through the table that openSsl() returns.
 */
#include "update/UpdateSignature.h"

#include "update/OpenSslLibrary.h"
#include "update/SignatureEncoding_openssl.h"

#include <openssl/core_names.h>

#include <memory>

namespace update {

// DER has no fixed length: a number whose top bit is set gets a leading zero byte. Two such
// numbers take 33 + 2 bytes each, and the sequence's own 2 bring the total to 72. The result is
// empty on failure.
std::vector<std::uint8_t> derSignature(const UpdateSignature& signature) {
    const OpenSsl& c = openSsl();
    ECDSA_SIG* value = c.newSignature();
    BIGNUM* r = c.numberFromBytes(signature.data(), 32, nullptr);
    BIGNUM* s = c.numberFromBytes(signature.data() + 32, 32, nullptr);
    std::vector<std::uint8_t> der;
    if (value && r && s && c.setSignature(value, r, s) == 1) {
        r = s = nullptr; // owned by the signature now
        unsigned char* encoded = nullptr;
        const int length = c.encodeSignature(value, &encoded);
        if (length > 0)
            der.assign(encoded, encoded + length);
        c.freeMemory(encoded, __FILE__, __LINE__);
    }
    c.freeNumber(r);
    c.freeNumber(s);
    c.freeSignature(value);
    return der;
}

std::optional<UpdateSignature> rawSignature(std::span<const std::uint8_t> der) {
    const OpenSsl& c = openSsl();
    const unsigned char* at = der.data();
    ECDSA_SIG* value = c.decodeSignature(nullptr, &at, long(der.size()));
    std::optional<UpdateSignature> raw;
    // Decoding moves `at` past what it read, so bytes left over after the signature make it
    // refused.
    if (value && at == der.data() + der.size()) {
        raw.emplace();
        // Both numbers must fill exactly 32 bytes; if one does not, the half-written result is
        // dropped.
        if (c.numberToBytes(c.signatureR(value), raw->data(), 32) != 32 ||
            c.numberToBytes(c.signatureS(value), raw->data() + 32, 32) != 32)
            raw.reset();
    }
    c.freeSignature(value);
    return raw;
}

bool signatureHolds(const UpdatePublicKey& key, std::string_view message, const UpdateSignature& signature) {
    const OpenSsl& c = openSsl();
    const std::vector<std::uint8_t> der = derSignature(signature);
    if (der.empty())
        return false;
    const std::unique_ptr<EVP_PKEY_CTX, decltype(c.freeKeyContext)> keyContext(
        c.newKeyContext(nullptr, "EC", nullptr), c.freeKeyContext);
    char curve[] = "prime256v1";
    UpdatePublicKey point = key;
    // The parameters point at `curve` and `point`, so both must live until keyFromData has run.
    // Here the point keeps its leading 0x04.
    const OSSL_PARAM parameters[] = {c.textParameter(OSSL_PKEY_PARAM_GROUP_NAME, curve, 0),
                                     c.bytesParameter(OSSL_PKEY_PARAM_PUB_KEY, point.data(), point.size()),
                                     c.endParameter()};
    EVP_PKEY* publicKey = nullptr;
    if (!keyContext || c.keyFromDataInit(keyContext.get()) != 1 ||
        c.keyFromData(keyContext.get(), &publicKey, EVP_PKEY_PUBLIC_KEY,
                      const_cast<OSSL_PARAM*>(parameters)) != 1)
        return false;
    const std::unique_ptr<EVP_PKEY, decltype(c.freeKey)> held(publicKey, c.freeKey);
    const std::unique_ptr<EVP_MD_CTX, decltype(c.freeContext)> context(c.newContext(), c.freeContext);
    // Compared with 1 because OpenSSL can report an error as a negative number, which would count
    // as true.
    return context && c.verifyInit(context.get(), nullptr, c.sha256(), nullptr, publicKey) == 1 &&
           c.verify(context.get(), der.data(), der.size(),
                    reinterpret_cast<const unsigned char*>(message.data()), message.size()) == 1;
}

} // namespace update
