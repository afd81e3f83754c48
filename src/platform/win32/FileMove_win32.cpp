#include "platform/FileMove.h"

#include <windows.h>

namespace platform {
namespace {

// One rename, so a process killed at any moment leaves the old file or the new one whole. ReplaceFileW
// would keep the target's attributes and access rights, but it is no single step: killed inside it
// (seen under Wine), the target was gone.
DWORD replaceOnce(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return 0;
    return GetLastError();
}

// A virus scanner or an indexer opens a file just written for a moment, without sharing its deletion.
bool transient(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED || error == ERROR_LOCK_VIOLATION;
}

constexpr int kTries = 10;
constexpr DWORD kPauseMilliseconds = 50;

} // namespace

std::error_code moveReplacing(const std::filesystem::path& relativeFrom,
                              const std::filesystem::path& relativeTo) {
    // Whole paths, whatever the working folder is by the time of a retry.
    std::error_code ignored;
    const std::filesystem::path from = std::filesystem::absolute(relativeFrom, ignored);
    const std::filesystem::path to = std::filesystem::absolute(relativeTo, ignored);
    DWORD error = 0;
    for (int attempt = 1; (error = replaceOnce(from, to)) != 0 && transient(error) && attempt < kTries;
         ++attempt)
        Sleep(kPauseMilliseconds);
    return error ? std::error_code(static_cast<int>(error), std::system_category()) : std::error_code();
}

} // namespace platform
