#pragma once

#include "engine/ByteSearch.h"

#include <cstdint>
#include <span>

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
BackupRelation RelationToBackup(std::span<const std::uint8_t> image, std::span<const std::uint8_t> backup,
                                std::int32_t mainAdvertOffset, const Pump& pump = {});

// Whether an image so related may stand for the backup: it is the backup, or the backup patched.
inline bool ComesFromBackup(BackupRelation relation) {
    return relation == BackupRelation::Equal || relation == BackupRelation::Derived;
}
