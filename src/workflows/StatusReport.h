#pragma once

#include "platform/Sentence.h"
#include "workflows/InstallationStatus.h"

#include <string>
#include <vector>

namespace workflows {

using namespace engine;

// One line of the status for people: how far it is indented, and what it says.
struct ReportLine {
    int indent = 0; // in spaces
    platform::Sentence text;
};

// The installation's status for people (grouped lines, each state in words; as sentences for the window,
// as English text for the command line and the report) and for scripts (one JSON object whose keys
// stay as they are).
std::vector<ReportLine> statusLines(const InstallationStatus& status);
std::string statusText(const InstallationStatus& status);
std::string statusJson(const InstallationStatus& status);

// A JSON string of the text; always valid JSON: a byte that is not part of UTF-8 (a folder in the ANSI
// code page) becomes U+FFFD.
std::string jsonString(std::string_view text);

} // namespace workflows
