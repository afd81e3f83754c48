#pragma once

#include "engine/ByteSearch.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// How the installed executable stands to a backup, decided by content alone.
enum class BackupRelation {
    Equal,            // byte for byte
    Derived,          // same size, differing only where this program's patches write
    OtherRelease,     // another size: the messenger was reinstalled or updated since
    ChangedElsewhere, // same size, but changed where no patch of ours writes (another program, damage)
};

// The places our patches write are the main advert's byte at `mainAdvertOffset` (0: the release has
// none) and every window where `backup` holds one of the patches' patterns: a later run patches the
// next occurrence, so every occurrence counts.
BackupRelation relationToBackup(std::span<const std::uint8_t> image, std::span<const std::uint8_t> backup,
                                std::int32_t mainAdvertOffset, const Pump& pump = {});

// Whether an image so related may stand for the backup: it is the backup, or the backup patched.
inline bool comesFromBackup(BackupRelation relation) {
    return relation == BackupRelation::Equal || relation == BackupRelation::Derived;
}

// Where the backup stands, one verdict for the status, "Apply Options" and the restore alike.
enum class BackupState {
    Absent,
    Original,          // the installed executable is the backup, or the backup with our patches
    OtherRelease,      // another size: the messenger was reinstalled or updated since
    ChangedElsewhere,  // of this release, but the executable also differs where we never write
    CarriesPatches,    // the backup itself holds our patches: it is no original
    ExecutableMissing, // there is a backup but no executable to judge it against
};

// `image` is the installed executable and `backup` the backup (nothing when either is absent);
// `mainAdvertOffset` and `major` are the installed release's. A backup of another size is looked at
// for patches at its own release's main-advert byte, when its version resource names a known release.
BackupState judgeBackup(const std::vector<std::uint8_t>* image, const std::vector<std::uint8_t>* backup,
                        std::int32_t mainAdvertOffset, std::uint8_t major, const Pump& pump = {});
inline BackupState judgeBackup(const std::optional<std::vector<std::uint8_t>>& image,
                               const std::optional<std::vector<std::uint8_t>>& backup,
                               std::int32_t mainAdvertOffset, std::uint8_t major, const Pump& pump = {}) {
    return judgeBackup(image ? &*image : nullptr, backup ? &*backup : nullptr, mainAdvertOffset, major, pump);
}

// One place where a patch of ours would write, and what it would write there.
struct PatchPlace {
    std::size_t at;
    std::span<const std::uint8_t> bytes;
};
// Every place, in order, where the image would differ once every patch of ours was applied at every
// place it could be. The image so patched is the same for a release's original and for any image our
// runs made from it, so a digest of it names the release; the places let it be digested without a copy.
std::vector<PatchPlace> isPatchedEverywhere(std::span<const std::uint8_t> image,
                                            std::int32_t mainAdvertOffset, std::uint8_t major);

} // namespace engine
