#include "update/ServerTrust.h"

#include "update/ServerCertificate_cng.h"

#include <windows.h>

#include <wincrypt.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace update {

namespace {

struct StoreClose {
    void operator()(HCERTSTORE store) const { CertCloseStore(store, 0); }
};
struct CertificateFree {
    void operator()(PCCERT_CONTEXT certificate) const { CertFreeCertificateContext(certificate); }
};
struct ChainFree {
    void operator()(PCCERT_CHAIN_CONTEXT chain) const { CertFreeCertificateChain(chain); }
};
using Certificate = std::unique_ptr<const CERT_CONTEXT, CertificateFree>;

std::wstring wide(std::string_view text) {
    return std::wstring(text.begin(), text.end()); // a host name is ASCII (IDNA) by the time it is used
}

// Null when the text holds no certificate.
Certificate decoded(const std::string& pem) {
    DWORD size = 0;
    if (!CryptStringToBinaryA(pem.c_str(), DWORD(pem.size()), CRYPT_STRING_BASE64HEADER, nullptr, &size,
                              nullptr, nullptr))
        return nullptr;
    std::vector<BYTE> der(size);
    if (!CryptStringToBinaryA(pem.c_str(), DWORD(pem.size()), CRYPT_STRING_BASE64HEADER, der.data(), &size,
                              nullptr, nullptr))
        return nullptr;
    return Certificate(CertCreateCertificateContext(X509_ASN_ENCODING, der.data(), size));
}

// All of the chain, or nothing when one of them cannot be read.
std::vector<Certificate> decodedAll(const std::vector<std::string>& chain) {
    std::vector<Certificate> certificates;
    for (const std::string& pem : chain) {
        certificates.push_back(decoded(pem));
        if (!certificates.back())
            return {};
    }
    return certificates;
}

bool same(PCCERT_CONTEXT a, PCCERT_CONTEXT b) {
    return a->cbCertEncoded == b->cbCertEncoded &&
           std::memcmp(a->pbCertEncoded, b->pbCertEncoded, a->cbCertEncoded) == 0;
}

// The one certificate whose subject issued none of the others; a server that sends one twice still
// has one. certificates.size() when there is none or more than one.
std::size_t serverIndex(const std::vector<Certificate>& certificates) {
    std::size_t found = certificates.size();
    for (std::size_t i = 0; i < certificates.size(); ++i) {
        bool issuer = false;
        for (std::size_t j = 0; j < certificates.size() && !issuer; ++j)
            issuer = !same(certificates[i].get(), certificates[j].get()) &&
                     CertCompareCertificateName(X509_ASN_ENCODING, &certificates[i]->pCertInfo->Subject,
                                                &certificates[j]->pCertInfo->Issuer);
        if (issuer)
            continue;
        if (found == certificates.size())
            found = i;
        else if (!same(certificates[found].get(), certificates[i].get()))
            return certificates.size();
    }
    return found;
}

// Whether the built chain holds a certificate of this subject and key (a cross-signed copy of an
// authority counts as the authority).
bool inChain(PCCERT_CHAIN_CONTEXT chain, PCCERT_CONTEXT certificate) {
    for (DWORD c = 0; c < chain->cChain; ++c)
        for (DWORD e = 0; e < chain->rgpChain[c]->cElement; ++e) {
            CERT_INFO* element = chain->rgpChain[c]->rgpElement[e]->pCertContext->pCertInfo;
            if (CertCompareCertificateName(X509_ASN_ENCODING, &element->Subject,
                                           &certificate->pCertInfo->Subject) &&
                CertComparePublicKeyInfo(X509_ASN_ENCODING, &element->SubjectPublicKeyInfo,
                                         &certificate->pCertInfo->SubjectPublicKeyInfo))
                return true;
        }
    return false;
}

} // namespace

bool serverTrustChecked() {
    return true;
}

std::size_t serverCertificateIndex(const std::vector<std::string>& chain) {
    const std::vector<Certificate> certificates = decodedAll(chain);
    return certificates.empty() ? chain.size() : serverIndex(certificates);
}

std::string serverTrustRefusal(const std::vector<std::string>& chain, std::string_view host) {
    const std::string untrusted =
        "The server's certificate is not one Windows trusts for \"" + std::string(host) + "\"";
    if (chain.empty())
        return untrusted + ": the server showed none.";
    const std::vector<Certificate> certificates = decodedAll(chain);
    if (certificates.empty())
        return untrusted + ": its certificate cannot be read.";
    // Schannel's store gives the chain in no set order, and libcurl has turned it both ways.
    const std::size_t leafIndex = serverIndex(certificates);
    if (leafIndex == certificates.size())
        return untrusted + ": the certificates it showed are not one chain.";
    PCCERT_CONTEXT leaf = certificates[leafIndex].get();
    const std::unique_ptr<void, StoreClose> presented(
        CertOpenStore(CERT_STORE_PROV_MEMORY, 0, 0, 0, nullptr));
    if (!presented)
        return untrusted + ".";
    for (const Certificate& certificate : certificates)
        CertAddCertificateContextToStore(presented.get(), certificate.get(), CERT_STORE_ADD_USE_EXISTING,
                                         nullptr);

    char serverAuth[] = szOID_PKIX_KP_SERVER_AUTH;
    LPSTR usages[] = {serverAuth};
    CERT_CHAIN_PARA parameters{};
    parameters.cbSize = sizeof parameters;
    parameters.RequestedUsage.dwType = USAGE_MATCH_TYPE_OR;
    parameters.RequestedUsage.Usage.cUsageIdentifier = 1;
    parameters.RequestedUsage.Usage.rgpszUsageIdentifier = usages;
    // Revocation is Schannel's part of the handshake; this look is for the chain and the name.
    PCCERT_CHAIN_CONTEXT built = nullptr;
    if (!CertGetCertificateChain(nullptr, leaf, nullptr, presented.get(), &parameters, 0, nullptr, &built))
        return untrusted + ".";
    const std::unique_ptr<const CERT_CHAIN_CONTEXT, ChainFree> chainContext(built);
    // Said outright, as some policy modules (Wine's) pass a chain that ends at no trusted root.
    constexpr DWORD revocationOnly = CERT_TRUST_REVOCATION_STATUS_UNKNOWN | CERT_TRUST_IS_OFFLINE_REVOCATION;
    if (const DWORD errors = built->TrustStatus.dwErrorStatus & ~revocationOnly;
        errors != CERT_TRUST_NO_ERROR) {
        char code[16];
        std::snprintf(code, sizeof code, "0x%08lX", static_cast<unsigned long>(errors));
        return untrusted + " (chain status " + code + ").";
    }

    std::wstring name = wide(host);
    SSL_EXTRA_CERT_CHAIN_POLICY_PARA ssl{};
    ssl.cbSize = sizeof ssl;
    ssl.dwAuthType = AUTHTYPE_SERVER;
    ssl.pwszServerName = name.data();
    CERT_CHAIN_POLICY_PARA policy{};
    policy.cbSize = sizeof policy;
    policy.pvExtraPolicyPara = &ssl;
    CERT_CHAIN_POLICY_STATUS status{};
    status.cbSize = sizeof status;
    if (!CertVerifyCertificateChainPolicy(CERT_CHAIN_POLICY_SSL, chainContext.get(), &policy, &status) ||
        status.dwError != 0) {
        char code[16];
        std::snprintf(code, sizeof code, "0x%08lX", static_cast<unsigned long>(status.dwError));
        return untrusted + " (" + code + ").";
    }
    // The handshake proved the server holds the key of one certificate it showed, not which one: a
    // certificate of its own shown beside someone else's good chain must not pass for that chain.
    for (const Certificate& certificate : certificates)
        if (!inChain(built, certificate.get()))
            return untrusted + ": it showed a certificate that is not of its chain.";
    return {};
}

} // namespace update
