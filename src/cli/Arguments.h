#pragma once

#include "cli/CommandLine.h"

#include <string>
#include <vector>

namespace cli {

// Whether the arguments ask for the command line: a verb or a "--" option. Qt's own options for the
// window ("-platform", "-style") begin with one dash and leave the window as it is.
bool isCommandLine(const std::vector<std::string>& arguments);

// The settings of a release (or, in builds with test hooks, QUELLIX_UPDATE_FILE_URL's address). The
// update file's section is the program's own name, whatever its file is called.
Settings defaultSettings();

} // namespace cli
