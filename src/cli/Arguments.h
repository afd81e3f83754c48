#pragma once

#include "cli/CommandLine.h"

#include <string>
#include <vector>

namespace cli {

// The program's arguments after its name, in UTF-8 (on Windows read from the wide command line, so
// folder names in any script survive).
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Whether the arguments ask for the command line: a verb or a "--" option. Qt's own options for the
// window ("-platform", "-style") begin with one dash and leave the window as it is.
bool IsCommandLine(const std::vector<std::string>& arguments);

// The settings of a release (or, in builds with test hooks, QUELLIX_UPDATE_FILE_URL's address). The
// update file's section is the program's own name, whatever its file is called.
Settings DefaultSettings();

// On Windows, lets the window program print into the console it was started from, if any; a standard
// stream already redirected to a file or a pipe stays there.
void UseParentConsole();

// On Windows, while the program runs, a console that standard output or error shows in reads the
// UTF-8 the program writes; the console's own code page comes back at exit. A file or a pipe gets the
// bytes as they are.
void UseUtf8Console();

} // namespace cli
