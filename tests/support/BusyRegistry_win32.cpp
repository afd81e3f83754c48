#include "BusyRegistry.h"

#include <stdexcept>

using namespace engine;

namespace standin {

bool BusyRegistry::possible() {
    return false; // Windows' registry is the system's own, never held by another program
}

BusyRegistry::BusyRegistry(Installation&) {
    throw std::logic_error("Windows' registry cannot be held");
}

BusyRegistry::~BusyRegistry() = default;

} // namespace standin
