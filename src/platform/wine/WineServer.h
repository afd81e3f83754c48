#pragma once

#include <filesystem>
#include <string>

namespace platform::wine {

// True while a wineserver owns the prefix: it then holds a write lock on its server folder's "lock"
// file. Only probes the lock; stale files of a crashed server do not count.
bool wineServerRunning(const std::filesystem::path& prefix);

// What to tell the user while it runs.
std::string wineServerRunningMessage(const std::filesystem::path& prefix);

} // namespace platform::wine
