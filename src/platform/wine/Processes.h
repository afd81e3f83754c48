#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

// What other processes are doing, read from /proc.
namespace platform::wine {

// A live (not zombie) process whose program name, after the last "\" or "/", is YahooMessenger.exe in
// any case, running under the same prefix (same device and inode; $HOME/.wine when WINEPREFIX is unset).
bool messengerRunningIn(const std::filesystem::path& prefix);

// Another process has the file open or mapped, as a running program holds its executable.
bool fileHeldByAnotherProcess(const std::filesystem::path& file);
// The first of the files that another process holds, found with one look at every process; nothing when
// none is held.
std::optional<std::size_t> firstHeldByAnotherProcess(const std::vector<std::filesystem::path>& files);

} // namespace platform::wine
