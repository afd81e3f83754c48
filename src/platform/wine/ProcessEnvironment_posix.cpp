/*
 * Supplies program arguments, environment text, local time and exclusive file creation on POSIX;
 * the two console calls do nothing here.
 */
#include "platform/ProcessEnvironment.h"

#include <algorithm>
#include <cstdlib>

namespace platform {

std::vector<std::string> programArguments(int argc, char** argv) {
    // With argc 0 the range is empty instead of starting past its end.
    return std::vector<std::string>(argv + std::min(argc, 1), argv + argc);
}

void useParentConsole() {}

void useUtf8Console() {}

std::string environmentText(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::tm localTime(std::time_t seconds) {
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

std::FILE* createNewFile(const std::filesystem::path& path) {
    return std::fopen(path.c_str(), "wbx");
}

} // namespace platform
