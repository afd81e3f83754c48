/*
 * Computes digests with OpenSSL's EVP functions, called through the table openSsl() returns: one
 * context is set up by the constructor, fed by add and read out by finish.
 */
#include "update/Digest.h"

#include "update/OpenSslLibrary.h"

#include <openssl/evp.h>

namespace update {

struct DigestStream::State {
    // `c` must stay declared before `context`, whose initialiser calls through it.
    const OpenSsl& c = openSsl();
    EVP_MD_CTX* context = c.newContext();
    ~State() { c.freeContext(context); }
};

DigestStream::DigestStream(DigestAlgorithm algorithm) : m_state(std::make_unique<State>()) {
    const OpenSsl& c = m_state->c;
    const EVP_MD* kind = algorithm == DigestAlgorithm::MD5    ? c.md5()
                         : algorithm == DigestAlgorithm::SHA1 ? c.sha1()
                                                              : c.sha256();
    if (!m_state->context || c.init(m_state->context, kind, nullptr) != 1)
        throw std::runtime_error("The system cannot compute the file's hash.");
}

DigestStream::~DigestStream() = default;

void DigestStream::add(const unsigned char* data, std::size_t size) {
    m_state->c.update(m_state->context, data, size);
}

std::vector<unsigned char> DigestStream::finish() {
    // Room for the longest digest OpenSSL makes, cut down afterwards to the length reported, such
    // as 20 bytes for SHA-1.
    std::vector<unsigned char> value(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    m_state->c.finish(m_state->context, value.data(), &length);
    value.resize(length);
    return value;
}

} // namespace update
