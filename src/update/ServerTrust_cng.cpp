#include "update/ServerTrust.h"

#include <windows.h>

#include <wincrypt.h>

#include <cstdio>
#include <memory>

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

std::wstring wide(std::string_view text) {
    return std::wstring(text.begin(), text.end()); // a host name is ASCII (IDNA) by the time it is used
}

} // namespace

bool ServerTrustChecked() {
    return true;
}

std::string ServerTrustRefusal(const std::vector<std::string>& chain, std::string_view host) {
    const std::string untrusted =
        "The server's certificate is not one Windows trusts for \"" + std::string(host) + "\"";
    if (chain.empty())
        return untrusted + ": the server showed none.";
    const std::unique_ptr<void, StoreClose> presented(
        CertOpenStore(CERT_STORE_PROV_MEMORY, 0, 0, 0, nullptr));
    if (!presented)
        return untrusted + ".";
    PCCERT_CONTEXT leafContext = nullptr;
    for (std::size_t i = 0; i < chain.size(); ++i) {
        DWORD size = 0;
        const std::string& pem = chain[i];
        if (!CryptStringToBinaryA(pem.c_str(), DWORD(pem.size()), CRYPT_STRING_BASE64HEADER, nullptr, &size,
                                  nullptr, nullptr))
            return untrusted + ": its certificate cannot be read.";
        std::vector<BYTE> der(size);
        CryptStringToBinaryA(pem.c_str(), DWORD(pem.size()), CRYPT_STRING_BASE64HEADER, der.data(), &size,
                             nullptr, nullptr);
        CertAddEncodedCertificateToStore(presented.get(), X509_ASN_ENCODING, der.data(), size,
                                         CERT_STORE_ADD_ALWAYS, i == 0 ? &leafContext : nullptr);
    }
    const std::unique_ptr<const CERT_CONTEXT, CertificateFree> leaf(leafContext);
    if (!leaf)
        return untrusted + ": its certificate cannot be read.";

    char serverAuth[] = szOID_PKIX_KP_SERVER_AUTH;
    LPSTR usages[] = {serverAuth};
    CERT_CHAIN_PARA parameters{};
    parameters.cbSize = sizeof parameters;
    parameters.RequestedUsage.dwType = USAGE_MATCH_TYPE_OR;
    parameters.RequestedUsage.Usage.cUsageIdentifier = 1;
    parameters.RequestedUsage.Usage.rgpszUsageIdentifier = usages;
    // Revocation is Schannel's part of the handshake; this look is for the chain and the name.
    PCCERT_CHAIN_CONTEXT built = nullptr;
    if (!CertGetCertificateChain(nullptr, leaf.get(), nullptr, presented.get(), &parameters, 0, nullptr,
                                 &built))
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
    return {};
}
