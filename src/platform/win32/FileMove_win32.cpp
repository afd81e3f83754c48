#include "platform/FileMove.h"

#include <windows.h>

namespace platform {
namespace {

bool isThere(const std::filesystem::path& file) {
    return GetFileAttributesW(file.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// A file that exists is replaced so that it keeps its attributes and access rights, which a rename
// over it would drop; 0 when done, else the error.
DWORD replaceOnce(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (isThere(to)) {
        if (ReplaceFileW(to.c_str(), from.c_str(), nullptr,
                         REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr, nullptr))
            return 0;
        const DWORD error = GetLastError();
        // Each of these may have taken the old file away and left the new one under its own name: then
        // the move below finishes the work. Otherwise nothing changed.
        if ((error != ERROR_UNABLE_TO_MOVE_REPLACEMENT && error != ERROR_UNABLE_TO_MOVE_REPLACEMENT_2 &&
             error != ERROR_FILE_NOT_FOUND) ||
            isThere(to) || !isThere(from))
            return error;
    }
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return 0;
    return GetLastError();
}

// A virus scanner or an indexer opens a file just written for a moment, without sharing its deletion.
bool transient(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED || error == ERROR_LOCK_VIOLATION ||
           error == ERROR_UNABLE_TO_REMOVE_REPLACED || error == ERROR_UNABLE_TO_MOVE_REPLACEMENT;
}

constexpr int kTries = 10;
constexpr DWORD kPauseMilliseconds = 50;

} // namespace

std::error_code moveReplacing(const std::filesystem::path& relativeFrom, const std::filesystem::path& relativeTo) {
    // ReplaceFileW wants whole paths: Wine's takes a bare file name's folder for invalid.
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
