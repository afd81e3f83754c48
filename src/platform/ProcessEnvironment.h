#pragma once

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

// What the process gets from its operating system, in one form on both: its arguments and environment
// in UTF-8, its console, the local time, a file made new.
namespace platform {

// The program's arguments after its name, in UTF-8 (on Windows read from the wide command line, so
// folder names in any script survive).
std::vector<std::string> programArguments(int argc, char** argv);

// On Windows, lets the window program print into the console it was started from, if any; a standard
// stream already redirected to a file or a pipe stays there. Nothing elsewhere.
void useParentConsole();

// On Windows, while the program runs, a console that standard output or error shows in reads the
// UTF-8 the program writes; the console's own code page comes back at exit. A file or a pipe gets the
// bytes as they are. Nothing elsewhere.
void useUtf8Console();

// An environment variable in UTF-8 (Windows' narrow one is in the ANSI code page); empty when unset.
std::string environmentText(const char* name);

// `seconds` as the local calendar time.
std::tm localTime(std::time_t seconds);

// A new file open for writing, never one that exists: no earlier file or link of that name is
// followed. Null when it cannot be made.
std::FILE* createNewFile(const std::filesystem::path& path);

} // namespace platform
