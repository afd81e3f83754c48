#include "update/Digest.h"

#include "update/FileBlocks.h"

#include <openssl/evp.h>

#include <memory>

std::vector<unsigned char> FileDigest(const std::filesystem::path& file, DigestAlgorithm algorithm) {
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    EVP_DigestInit_ex(context.get(), algorithm == DigestAlgorithm::MD5 ? EVP_md5() : EVP_sha1(), nullptr);
    ReadFileBlocks(file,
                   [&](const unsigned char* data, std::size_t size) { EVP_DigestUpdate(context.get(), data, size); });
    std::vector<unsigned char> value(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    EVP_DigestFinal_ex(context.get(), value.data(), &length);
    value.resize(length);
    return value;
}
