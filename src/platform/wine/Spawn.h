#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace platform::wine {

// Starts a program found on PATH, with extra environment variables, detached from this process so it
// outlives it and leaves no zombie. True when the program was started. No shell is involved.
bool spawnDetached(const std::vector<std::string>& argv,
                   const std::vector<std::pair<std::string, std::string>>& environment);
// The same, in `workingFolder` (this process's own when empty): the error that kept the program from
// starting (no such program, a folder it cannot enter, no process to spare), or none.
std::error_code spawnDetachedIn(const std::filesystem::path& workingFolder,
                                const std::vector<std::string>& argv,
                                const std::vector<std::pair<std::string, std::string>>& environment);

} // namespace platform::wine
