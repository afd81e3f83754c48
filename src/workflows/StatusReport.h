#pragma once

#include "workflows/InstallationStatus.h"

#include <string>

// The installation's status for people (grouped lines, each state in words) and for scripts (one
// JSON object whose keys stay as they are).
std::string StatusText(const InstallationStatus& status);
std::string StatusJson(const InstallationStatus& status);

// A JSON string of the text; always valid JSON: a byte that is not part of UTF-8 (a folder in the ANSI
// code page) becomes U+FFFD.
std::string JsonString(std::string_view text);

// The words a state is shown with.
std::string_view AdvertStateText(AdvertState state);
std::string_view BackupStateText(BackupState state);
std::string_view SkinStateText(SkinState state);
