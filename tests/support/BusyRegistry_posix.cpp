#include "BusyRegistry.h"

#include <cstdio>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

using namespace engine;

namespace standin {
namespace fs = std::filesystem;

bool BusyRegistry::possible() {
    return true;
}

// As Wine's server does: a write lock on the "lock" file of the prefix's server folder, held by
// another process, in upstream Wine's place for it.
BusyRegistry::BusyRegistry(Installation& installation) {
    const fs::path prefix = installation.root() / "prefix";
    struct stat info {};
    if (::stat(prefix.c_str(), &info) != 0)
        throw std::runtime_error("no prefix");
    char name[64];
    std::snprintf(name, sizeof name, "server-%llx-%llx", static_cast<unsigned long long>(info.st_dev),
                  static_cast<unsigned long long>(info.st_ino));
    const fs::path base = "/tmp/.wine-" + std::to_string(::getuid());
    fs::create_directories(base);
    fs::permissions(base, fs::perms::owner_all);
    m_serverFolder = base / name;
    fs::create_directories(m_serverFolder);

    m_server = std::make_unique<HeldFile>(m_serverFolder / "lock", HeldFile::Hold::WriteLock);
}

BusyRegistry::~BusyRegistry() {
    m_server.reset();
    std::error_code error;
    fs::remove_all(m_serverFolder, error);
}

} // namespace standin
