#pragma once

#include "platform/Platform.h"
#include "platform/wine/RegFile.h"

#include <filesystem>
#include <memory>

namespace platform::wine {

// A parsed registry file, reused while the file's identity, size and modification time stay the same.
// nullptr when the file is missing or unreadable.
std::shared_ptr<const RegFile> loadRegistryFile(const std::filesystem::path& file);
// Empties that reuse, so the next load of every file reads and parses it again: for measurements and
// tests that must see a fresh process's cost.
void forgetRegistryFiles();

// Opens a key of the prefix's registry: HKLM in system.reg through the 32-bit view, HKCU in user.reg.
std::unique_ptr<RegistryKey> openWineRegistryKey(const std::filesystem::path& prefix, RegistryRoot root,
                                                 std::string_view path, RegistryAccess access);

} // namespace platform::wine
