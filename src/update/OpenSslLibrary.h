/*
 * Loads libcrypto at run time and hands out its functions as typed pointers. The first call of
 * openSsl() opens the library and looks up each symbol; later calls return the same object.
 * Callers get either a complete table or an exception, so they need not test single pointers for
 * null.
 */
#pragma once

#include "update/SharedLibrary.h"

#include <openssl/bn.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/params.h>

#include <stdexcept>

namespace update {

// The few libcrypto functions the program uses, from the library loaded when the first file is checked,
// not when the program starts.
struct OpenSsl {
    // Members are initialised in the order of declaration: the library has to come first, as the
    // lookups use it, and usable last, or the null initialisers of the pointers would wipe what
    // the lookups had stored.
    SharedLibrary library{"libcrypto.so.3"};
    decltype(&EVP_MD_CTX_new) newContext = nullptr;
    decltype(&EVP_MD_CTX_free) freeContext = nullptr;
    decltype(&EVP_DigestInit_ex) init = nullptr;
    decltype(&EVP_DigestUpdate) update = nullptr;
    decltype(&EVP_DigestFinal_ex) finish = nullptr;
    decltype(&EVP_md5) md5 = nullptr;
    decltype(&EVP_sha1) sha1 = nullptr;
    decltype(&EVP_sha256) sha256 = nullptr;
    decltype(&EVP_PKEY_CTX_new_from_name) newKeyContext = nullptr;
    decltype(&EVP_PKEY_CTX_free) freeKeyContext = nullptr;
    decltype(&EVP_PKEY_fromdata_init) keyFromDataInit = nullptr;
    decltype(&EVP_PKEY_fromdata) keyFromData = nullptr;
    decltype(&EVP_PKEY_free) freeKey = nullptr;
    decltype(&OSSL_PARAM_construct_utf8_string) textParameter = nullptr;
    decltype(&OSSL_PARAM_construct_octet_string) bytesParameter = nullptr;
    decltype(&OSSL_PARAM_construct_end) endParameter = nullptr;
    decltype(&EVP_DigestVerifyInit) verifyInit = nullptr;
    decltype(&EVP_DigestVerify) verify = nullptr;
    decltype(&ECDSA_SIG_new) newSignature = nullptr;
    decltype(&ECDSA_SIG_free) freeSignature = nullptr;
    // On success the signature takes over both numbers, so the caller must not free them
    // afterwards; the two getters below likewise return numbers the signature still owns.
    decltype(&ECDSA_SIG_set0) setSignature = nullptr;
    decltype(&ECDSA_SIG_get0_r) signatureR = nullptr;
    decltype(&ECDSA_SIG_get0_s) signatureS = nullptr;
    decltype(&i2d_ECDSA_SIG) encodeSignature = nullptr;
    decltype(&d2i_ECDSA_SIG) decodeSignature = nullptr;
    decltype(&BN_bin2bn) numberFromBytes = nullptr;
    // Pads with leading zeros to a fixed length, so a value that needs only 31 bytes still fills a
    // 32-byte field.
    decltype(&BN_bn2binpad) numberToBytes = nullptr;
    decltype(&BN_free) freeNumber = nullptr;
    // OPENSSL_free is a macro and cannot be looked up by name; this is the function behind it, and
    // it also takes a file name and line.
    decltype(&CRYPTO_free) freeMemory = nullptr;
    // Filling the pointers is a side effect of this initialiser. The chain stops at the first
    // symbol not found, leaving the later pointers null and the reason in library.error().
    const bool usable =
        library.find("EVP_MD_CTX_new", newContext) && library.find("EVP_MD_CTX_free", freeContext) &&
        library.find("EVP_DigestInit_ex", init) && library.find("EVP_DigestUpdate", update) &&
        library.find("EVP_DigestFinal_ex", finish) && library.find("EVP_md5", md5) &&
        library.find("EVP_sha1", sha1) && library.find("EVP_sha256", sha256) &&
        library.find("EVP_PKEY_CTX_new_from_name", newKeyContext) &&
        library.find("EVP_PKEY_CTX_free", freeKeyContext) &&
        library.find("EVP_PKEY_fromdata_init", keyFromDataInit) &&
        library.find("EVP_PKEY_fromdata", keyFromData) && library.find("EVP_PKEY_free", freeKey) &&
        library.find("OSSL_PARAM_construct_utf8_string", textParameter) &&
        library.find("OSSL_PARAM_construct_octet_string", bytesParameter) &&
        library.find("OSSL_PARAM_construct_end", endParameter) &&
        library.find("EVP_DigestVerifyInit", verifyInit) && library.find("EVP_DigestVerify", verify) &&
        library.find("ECDSA_SIG_new", newSignature) && library.find("ECDSA_SIG_free", freeSignature) &&
        library.find("ECDSA_SIG_set0", setSignature) && library.find("ECDSA_SIG_get0_r", signatureR) &&
        library.find("ECDSA_SIG_get0_s", signatureS) && library.find("i2d_ECDSA_SIG", encodeSignature) &&
        library.find("d2i_ECDSA_SIG", decodeSignature) && library.find("BN_bin2bn", numberFromBytes) &&
        library.find("BN_bn2binpad", numberToBytes) && library.find("BN_free", freeNumber) &&
        library.find("CRYPTO_free", freeMemory);
};

inline const OpenSsl& openSsl() {
    // Built once, even when threads race for the first call. A failed load is not retried: the
    // object stays unusable and each later call throws again.
    static const OpenSsl loaded;
    if (!loaded.usable)
        throw std::runtime_error("The system's cryptography library cannot be used: " +
                                 loaded.library.error());
    return loaded;
}

} // namespace update
