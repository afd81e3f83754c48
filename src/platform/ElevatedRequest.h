#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// What the elevated step is asked over its pipe. Each request is its kind (one byte), a path (32-bit
// length, then UTF-8) and data (64-bit length, then bytes), lengths in the machine's byte order; the
// reply is a status byte and a message (32-bit length, then UTF-8).
enum class ElevatedRequestKind : std::uint8_t {
    Check = 1,
    Write,
    Delete,
    StartInstaller,
    Stage,
    CommitStaged
};

struct ElevatedRequest {
    ElevatedRequestKind kind;
    std::string path;
    std::string data;
};

inline constexpr std::uint32_t kElevatedPathLimit = 32 * 1024;
inline constexpr std::uint64_t kElevatedDataLimit = 1ull << 30; // far above any executable or skin

// Fills `buffer` whole from the other end; false when it is gone.
using ElevatedRead = std::function<bool(void* buffer, std::size_t size)>;

// The next request; nothing when the other end is gone or speaks nonsense (an unknown kind, a length
// past its limit). Memory grows only with the bytes that really arrive.
std::optional<ElevatedRequest> readElevatedRequest(const ElevatedRead& read);
std::string frameElevatedRequest(ElevatedRequestKind kind, std::string_view path, std::string_view data);

// Why the step refuses `path` by its spelling alone: anything but a plain drive path ("C:\..."; no
// device, share or "\\?\" name, no "." or ".." part, no ":" past the drive's, which would name an
// alternate data stream, no character a file name cannot hold). Empty when the spelling is plain; the
// step then looks at what the path leads to.
std::string elevatedPathRefusal(std::string_view path);

} // namespace platform
