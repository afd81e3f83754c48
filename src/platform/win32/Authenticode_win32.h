#pragma once

#include <string>

namespace platform::win32 {

// What the system says of a file's Authenticode signature (WinVerifyTrust, no network).
struct Authenticode {
    enum class State { Unsigned, Valid, Invalid } state = State::Invalid;
    std::string signer; // for Valid: the SHA-1 thumbprint of the signing certificate, in hexadecimal
    long status = 0;    // WinVerifyTrust's answer
};

// `file`, when given, is the file already open (its bytes are the ones judged).
Authenticode authenticodeOf(const std::wstring& path, void* file = nullptr);

} // namespace platform::win32
