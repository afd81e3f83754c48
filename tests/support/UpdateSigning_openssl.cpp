#include "UpdateSigning.h"

#include "update/Digest.h"
#include "update/SignatureEncoding_openssl.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>

#include <memory>
#include <stdexcept>
#include <vector>

using namespace update;

namespace standin {

std::string signWithTestKey(std::string_view message, TestKey which) {
    const detail::RawTestKey raw = detail::rawTestKey(which);
    BIGNUM* secret = nullptr;
    BN_hex2bn(&secret, raw.privateHex);
    const auto point = parsePublicKey(raw.publicHex);
    OSSL_PARAM_BLD* build = OSSL_PARAM_BLD_new();
    OSSL_PARAM_BLD_push_utf8_string(build, OSSL_PKEY_PARAM_GROUP_NAME, "prime256v1", 0);
    OSSL_PARAM_BLD_push_BN(build, OSSL_PKEY_PARAM_PRIV_KEY, secret);
    OSSL_PARAM_BLD_push_octet_string(build, OSSL_PKEY_PARAM_PUB_KEY, point->data(), point->size());
    OSSL_PARAM* parameters = OSSL_PARAM_BLD_to_param(build);
    EVP_PKEY_CTX* keyContext = EVP_PKEY_CTX_new_from_name(nullptr, "EC", nullptr);
    EVP_PKEY* key = nullptr;
    const bool made = EVP_PKEY_fromdata_init(keyContext) == 1 &&
                      EVP_PKEY_fromdata(keyContext, &key, EVP_PKEY_KEYPAIR, parameters) == 1;
    EVP_PKEY_CTX_free(keyContext);
    OSSL_PARAM_free(parameters);
    OSSL_PARAM_BLD_free(build);
    BN_free(secret);
    if (!made)
        throw std::runtime_error("the test key cannot be made");
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    std::vector<std::uint8_t> der(128);
    std::size_t length = der.size();
    const bool signedIt =
        EVP_DigestSignInit(context, nullptr, EVP_sha256(), nullptr, key) == 1 &&
        EVP_DigestSign(context, der.data(), &length, reinterpret_cast<const unsigned char*>(message.data()),
                       message.size()) == 1;
    EVP_MD_CTX_free(context);
    EVP_PKEY_free(key);
    if (!signedIt)
        throw std::runtime_error("the test key cannot sign");
    der.resize(length);
    return digestHex(*rawSignature(der), false);
}

} // namespace standin
