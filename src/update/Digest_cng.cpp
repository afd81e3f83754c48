/*
 * Computes digests with Windows CNG. The constructor opens the algorithm, asks for its digest
 * length and creates the hash; add feeds that hash, and finish closes it into a value of that
 * length. These calls go through check, which turns a failure status into an exception.
 */
#include "update/Digest.h"

#include <windows.h>

#include <bcrypt.h>

#include <stdexcept>

namespace update {

namespace {

void check(NTSTATUS status) {
    if (!BCRYPT_SUCCESS(status))
        throw std::runtime_error("The system cannot compute the file's hash.");
}

} // namespace

struct DigestStream::State {
    BCRYPT_ALG_HANDLE provider = nullptr;
    BCRYPT_HASH_HANDLE hash = nullptr;
    DWORD length = 0;
    ~State() {
        // The hash goes before the provider it was made from. Either may be null when the
        // constructor threw half-way, since m_state is destroyed then too.
        if (hash)
            BCryptDestroyHash(hash);
        if (provider)
            BCryptCloseAlgorithmProvider(provider, 0);
    }
};

DigestStream::DigestStream(DigestAlgorithm algorithm) : m_state(std::make_unique<State>()) {
    const wchar_t* kind = algorithm == DigestAlgorithm::MD5    ? BCRYPT_MD5_ALGORITHM
                          : algorithm == DigestAlgorithm::SHA1 ? BCRYPT_SHA1_ALGORITHM
                                                               : BCRYPT_SHA256_ALGORITHM;
    check(BCryptOpenAlgorithmProvider(&m_state->provider, kind, nullptr, 0));
    DWORD written = 0;
    check(BCryptGetProperty(m_state->provider, BCRYPT_HASH_LENGTH, reinterpret_cast<PUCHAR>(&m_state->length),
                            sizeof m_state->length, &written, 0));
    check(BCryptCreateHash(m_state->provider, &m_state->hash, nullptr, 0, nullptr, 0, 0));
}

// Defined here because destroying State needs its full definition, which the header lacks.
DigestStream::~DigestStream() = default;

void DigestStream::add(const unsigned char* data, std::size_t size) {
    // CNG takes at most 4 GiB a call.
    while (size > 0) {
        // Parts of at most 1 GiB: 2.5 GiB goes in as 1, 1 and 0.5.
        const ULONG part = ULONG(std::min<std::size_t>(size, 1u << 30));
        check(BCryptHashData(m_state->hash, const_cast<PUCHAR>(data), part, 0));
        data += part;
        size -= part;
    }
}

std::vector<unsigned char> DigestStream::finish() {
    std::vector<unsigned char> value(m_state->length);
    check(BCryptFinishHash(m_state->hash, value.data(), m_state->length, 0));
    return value;
}

} // namespace update
