#pragma once

#include "platform/Platform.h"

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

// The command line: the three pages' runs, the status report and the update check, without windows
// (no display needed). `arguments` excludes the program's name.
namespace cli {

enum ExitCode : int { Done = 0, Failed = 1, Usage = 2, NewerVersion = 10 };

struct Settings {
    std::string updateFileUrl; // empty: no update check can be made
    std::string updateSection; // the program's section of the update file
};

int runCommandLine(platform::Platform& system, const std::vector<std::string>& arguments,
                   const Settings& settings, std::ostream& out, std::ostream& err);

// What --help prints.
std::string helpText();
// One command's usage and a line per option ("quellix status --help").
std::string commandHelp(std::string_view verb);

} // namespace cli
