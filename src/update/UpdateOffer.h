#pragma once

#include "update/UpdateSignature.h"
#include "update/UpdateText.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace update {

// What the update file says for this program. Version and the three hashes serve the versions that
// came before signed updates; this one believes only the signed Statement.
struct UpdateValues {
    std::string downloadFileUrl, readmeFileUrl, updatePageUrl, version, crc32, md5, sha1, statement,
        signature;
};

UpdateValues readUpdateValues(const ProfileText& file, std::string_view section);

// What may be done about an update file: whether a newer version is offered, which, and what its
// installer must be.
struct UpdateVerdict {
    bool newer = false;
    std::string version; // the one offered
    // The signed statement the installer must match. Only a build with keys has one: a build without
    // may say that a newer version exists, but never downloads or starts anything.
    std::optional<UpdateStatement> statement;
    // Why an announced newer version is not believed; empty when nothing was refused.
    std::string refusal;
};

// With keys, only a signed, newer statement for `section` whose installer is the download address's
// file offers anything; without keys, the plain Version does.
UpdateVerdict judgeUpdate(const UpdateValues& values, std::string_view section, std::string_view running,
                          std::span<const UpdatePublicKey> keys);

// Whether `address` may be fetched or opened on the strength of the update file alone: the readme and
// the update page are not signed, so they must be on the site the update file itself came from (same
// scheme, host and port).
bool isOnUpdateSite(std::string_view address, std::string_view updateFileUrl);

// No installer is larger than this, whatever a statement or a server says.
inline constexpr std::int64_t kInstallerMaxBytes = 512ll * 1024 * 1024;

} // namespace update
