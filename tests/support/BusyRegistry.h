#pragma once

#include "HeldFile.h"
#include "StandIn.h"

#include <memory>

using namespace engine;

namespace standin {

// A Wine server holding the installation's prefix, so its registry may not be written, for as long as
// this lives. Windows has no such state: there `possible()` is false.
class BusyRegistry {
public:
    static bool possible();
    explicit BusyRegistry(Installation& installation);
    ~BusyRegistry();
    BusyRegistry(const BusyRegistry&) = delete;
    BusyRegistry& operator=(const BusyRegistry&) = delete;

private:
    std::filesystem::path m_serverFolder;
    std::unique_ptr<HeldFile> m_server;
};

} // namespace standin
