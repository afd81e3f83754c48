#pragma once

#include "platform/Platform.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform::win32 {

// What the elevated copy is asked to start, with what it can check itself.
struct InstallerRequest {
    std::wstring downloaded;                   // where the client saved it
    std::vector<std::wstring> downloadFolders; // the client user's: the installer must lie directly in one
    ElevatedJudge::Installer expected;         // what a signed statement says it is
    void* clientToken = nullptr;               // the source is opened as this user; nullptr: as this process
};

// Runs in the elevated copy of the program. Opens the downloaded installer as the client's user,
// following no link, copies it under its own file name into a new folder directly under %ProgramData%
// that only administrators and the system may change, holds the copy so that no one can write or
// delete it, checks that its name, size and SHA-256 are the expected ones and, when it carries an
// Authenticode signature, that the signature holds, and starts it there with that folder as its working
// folder and its TEMP and TMP. Empty when it started, else why not, as a sentence for the user.
// Folders left by earlier updates whose installers no longer run are removed on the way.
std::string startInstallerAsAdministrator(const InstallerRequest& request);

// The folders the program downloads updates into for the user `token` stands for, in the order it
// chooses among them.
std::vector<std::wstring> downloadFoldersOf(void* token);

} // namespace platform::win32
