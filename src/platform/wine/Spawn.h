#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform::wine {

// Starts a program found on PATH, with extra environment variables, detached from this process so it
// outlives it and leaves no zombie. True when the program was started. No shell is involved.
bool spawnDetached(const std::vector<std::string>& argv,
                   const std::vector<std::pair<std::string, std::string>>& environment);

} // namespace platform::wine
