#pragma once

#include <filesystem>
#include <system_error>

namespace platform {

// Gives a finished file its final name in one step, replacing a file of that name (both in one folder
// of this machine's file system).
std::error_code moveReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace platform
