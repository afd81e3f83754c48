/*
 * Asks Windows whether a file's Authenticode signature verifies and, if so, records the thumbprint
 * of the signing certificate as hexadecimal text. The wintrust functions are looked up at run
 * time. One verify call builds the state, the helpers read the signer from it, and a second verify
 * call releases it before the library is unloaded.
 */
#include "platform/win32/Authenticode_win32.h"

#include <windows.h>

#include <softpub.h>
#include <wintrust.h>

#include <cstdio>

namespace platform::win32 {

Authenticode authenticodeOf(const std::wstring& path, void* file) {
    Authenticode result;
    // Loaded only here, in the elevated copy, and only from System32.
    const HMODULE wintrust = LoadLibraryExW(L"wintrust.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!wintrust) {
        // Here and when a function is not found, the state keeps its initial value.
        result.status = LONG(GetLastError());
        return result;
    }
    using Verify = LONG(WINAPI*)(HWND, GUID*, LPVOID);
    using ProviderData = CRYPT_PROVIDER_DATA*(WINAPI*)(HANDLE);
    using Signer = CRYPT_PROVIDER_SGNR*(WINAPI*)(CRYPT_PROVIDER_DATA*, DWORD, BOOL, DWORD);
    const auto find = [wintrust](const char* name) {
        return reinterpret_cast<void*>(GetProcAddress(wintrust, name));
    };
    const auto verify = reinterpret_cast<Verify>(find("WinVerifyTrust"));
    const auto providerData = reinterpret_cast<ProviderData>(find("WTHelperProvDataFromStateData"));
    const auto signer = reinterpret_cast<Signer>(find("WTHelperGetProvSignerFromChain"));
    if (!verify || !providerData || !signer) {
        FreeLibrary(wintrust);
        return result;
    }
    WINTRUST_FILE_INFO fileInfo{};
    fileInfo.cbStruct = sizeof fileInfo;
    fileInfo.pcwszFilePath = path.c_str();
    // The handle stays the caller's and is not closed here.
    fileInfo.hFile = file;
    WINTRUST_DATA data{};
    data.cbStruct = sizeof data;
    data.dwUIChoice = WTD_UI_NONE;
    data.fdwRevocationChecks = WTD_REVOKE_NONE;
    data.dwUnionChoice = WTD_CHOICE_FILE;
    data.pFile = &fileInfo;
    // Keeps the provider's state alive after the call, for the helpers to read, until the closing
    // call.
    data.dwStateAction = WTD_STATEACTION_VERIFY;
    data.dwProvFlags = WTD_CACHE_ONLY_URL_RETRIEVAL; // never waits on the network
    GUID action = WINTRUST_ACTION_GENERIC_VERIFY_V2;
    result.status = verify(nullptr, &action, &data);
    if (result.status == ERROR_SUCCESS) {
        BYTE thumbprint[20] = {};
        // Goes in as the buffer's capacity and comes back as the number of bytes written, which
        // bounds the loop below.
        DWORD size = sizeof thumbprint;
        CRYPT_PROVIDER_DATA* provider = providerData(data.hWVTStateData);
        CRYPT_PROVIDER_SGNR* first = provider ? signer(provider, 0, FALSE, 0) : nullptr;
        // Element 0 of the chain is the signer's own certificate, with its issuers after it. If
        // the thumbprint cannot be read, the state does not become Valid although the status is
        // success.
        if (first && first->csCertChain && first->pasCertChain && first->pasCertChain[0].pCert &&
            CertGetCertificateContextProperty(first->pasCertChain[0].pCert, CERT_HASH_PROP_ID, thumbprint,
                                              &size)) {
            result.state = Authenticode::State::Valid;
            char digits[3];
            for (DWORD i = 0; i < size; ++i) {
                // Two lower-case digits a byte, zero-padded: 0x0A gives "0a", so 20 bytes give 40
                // characters.
                std::snprintf(digits, sizeof digits, "%02x", thumbprint[i]);
                result.signer += digits;
            }
        }
    } else if (result.status == LONG(TRUST_E_NOSIGNATURE) ||
               result.status == LONG(TRUST_E_SUBJECT_FORM_UNKNOWN)) {
        // Any other failure leaves the state as it began, with the reason in the status.
        result.state = Authenticode::State::Unsigned;
    }
    // Needed whatever the first call returned, with the same data, and before FreeLibrary, since
    // verify lives in that library. Its result is not kept, so the status remains that of the
    // check.
    data.dwStateAction = WTD_STATEACTION_CLOSE;
    verify(nullptr, &action, &data);
    FreeLibrary(wintrust);
    return result;
}

} // namespace platform::win32
