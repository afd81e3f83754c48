/*
 * Renames with one POSIX call that replaces an existing file atomically, and returns errno as an
 * error code.
 */
#include "platform/FileMove.h"

#include <cerrno>
#include <cstdio>

namespace platform {

std::error_code moveReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (std::rename(from.c_str(), to.c_str()) == 0)
        return {};
    return std::error_code(errno, std::generic_category());
}

} // namespace platform
