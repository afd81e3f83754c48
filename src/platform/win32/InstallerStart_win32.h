#pragma once

#include <string>
#include <string_view>

namespace platform::win32 {

// Runs in the elevated copy of the program. Copies the downloaded installer, under its own file name,
// into a new folder directly under %ProgramData% that only administrators and the system may change,
// holds the copy so that no one can write or delete it, checks that its SHA-1 is `sha1` (hex, either
// case) and, when it is signed, that the signature holds, and starts it there with that folder as its
// working folder. Empty when it started, else why not, as a sentence for the user. Folders left by
// earlier updates whose installers no longer run are removed on the way.
std::string startInstallerAsAdministrator(const std::wstring& downloaded, std::string_view sha1);

} // namespace platform::win32
