#pragma once

#include "update/HttpClient.h"
#include "update/UpdateSignature.h"

#include <string>
#include <string_view>

namespace update {

// The question the update check asks, without its dialogs: is a newer version announced?
struct UpdateAnswer {
    // "Failed: <status> <reason>" when the update file could not be fetched; a sentence when it names no
    // version for the program, or announces one that `keys` do not vouch for
    std::string failure;
    std::string version; // announced in the program's section; empty when none is
    bool newer = false;
};

// Fetches the update file (at most kUpdateFileMaxBytes, within `deadlineMilliseconds`) and compares the
// version announced in `section` with `running`: with keys, only a signed one counts.
UpdateAnswer queryUpdate(std::string_view updateFileUrl, std::string_view section, std::string_view running,
                         long deadlineMilliseconds, std::span<const UpdatePublicKey> keys,
                         const HttpClient::Pump& pump = {});

inline constexpr std::int64_t kUpdateFileMaxBytes = 64 * 1024;
inline constexpr long kUpdateCheckDeadlineMilliseconds = 15000;

} // namespace update
