#include "platform/wine/WineServer.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform::wine {
namespace fs = std::filesystem;

namespace {

bool lockHeld(const fs::path& lockFile) {
    const int fd = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    const bool held = ::fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
    ::close(fd);
    return held;
}

} // namespace

bool wineServerRunning(const fs::path& prefix) {
    struct stat info {};
    if (::stat(prefix.c_str(), &info) != 0)
        return false;
    char name[64];
    std::snprintf(name, sizeof name, "server-%llx-%llx", static_cast<unsigned long long>(info.st_dev),
                  static_cast<unsigned long long>(info.st_ino));
    const std::string uid = std::to_string(::getuid());
    const char* tmp = std::getenv("TMPDIR");
    const fs::path tmpDir = tmp && *tmp ? tmp : "/tmp";

    std::vector<fs::path> folders = {fs::path("/run/user") / uid / "wine", "/tmp/.wine-" + uid};
    // Debian's Wine keeps its server folder under a random temporary name recorded in the prefix.
    std::ifstream recorded(prefix / "wineserver");
    std::string tmpName;
    if (std::getline(recorded, tmpName) && !tmpName.empty())
        folders.push_back(tmpDir / tmpName);
    for (const fs::path& folder : folders)
        if (lockHeld(folder / name / "lock"))
            return true;
    return false;
}

std::string wineServerRunningMessage(const fs::path& prefix) {
    return "Wine is running in " + prefix.string() +
           "; close its programs or run \"wineserver -k\", then try again.";
}

} // namespace platform::wine
