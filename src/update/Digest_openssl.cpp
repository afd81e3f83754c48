#include "update/Digest.h"

#include "update/SharedLibrary.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace {

// libcrypto is loaded when the first file is checked, not when the program starts.
struct Crypto {
    SharedLibrary library{"libcrypto.so.3"};
    decltype(&EVP_MD_CTX_new) newContext = nullptr;
    decltype(&EVP_MD_CTX_free) freeContext = nullptr;
    decltype(&EVP_DigestInit_ex) init = nullptr;
    decltype(&EVP_DigestUpdate) update = nullptr;
    decltype(&EVP_DigestFinal_ex) finish = nullptr;
    decltype(&EVP_md5) md5 = nullptr;
    decltype(&EVP_sha1) sha1 = nullptr;
    decltype(&EVP_sha256) sha256 = nullptr;
    const bool usable = library.find("EVP_MD_CTX_new", newContext) &&
                        library.find("EVP_MD_CTX_free", freeContext) &&
                        library.find("EVP_DigestInit_ex", init) && library.find("EVP_DigestUpdate", update) &&
                        library.find("EVP_DigestFinal_ex", finish) && library.find("EVP_md5", md5) &&
                        library.find("EVP_sha1", sha1) && library.find("EVP_sha256", sha256);
};

const Crypto& crypto() {
    static const Crypto loaded;
    if (!loaded.usable)
        throw std::runtime_error("The system cannot compute the file's hash: " + loaded.library.error());
    return loaded;
}

} // namespace

std::vector<unsigned char> Digest(DigestAlgorithm algorithm, const DigestFeed& feed) {
    const Crypto& c = crypto();
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(c.newContext(), c.freeContext);
    const EVP_MD* kind = algorithm == DigestAlgorithm::MD5    ? c.md5()
                         : algorithm == DigestAlgorithm::SHA1 ? c.sha1()
                                                              : c.sha256();
    c.init(context.get(), kind, nullptr);
    feed([&](const unsigned char* data, std::size_t size) { c.update(context.get(), data, size); });
    std::vector<unsigned char> value(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    c.finish(context.get(), value.data(), &length);
    value.resize(length);
    return value;
}
