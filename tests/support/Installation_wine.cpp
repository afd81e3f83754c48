/*
 * Keeps each installation as a Wine prefix in a temporary folder of its own, filled by
 * layOutPrefix before the platform is opened on it and removed with the object.
 */
#include "StandIn.h"

#include "platform/wine/WinePlatform.h"

#include <cstdlib>
#include <unistd.h>

using namespace engine;

namespace standin {
namespace fs = std::filesystem;

struct Installation::State {
    fs::path root;
    platform::wine::WinePlatform system;
    std::string folder;
};

Installation::Installation(const Options& options) {
    const char* tmp = std::getenv("TMPDIR");
    // mkdtemp writes the name it chose over the X's, so the string must be writable and afterwards
    // holds the real path.
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/quellix-standin.XXXXXX";
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    const fs::path root = pattern;
    layOutPrefix(root / "prefix", options);
    m_state.reset(new State{root, platform::wine::WinePlatform(root / "prefix"), options.folder});
}

Installation::~Installation() {
    std::error_code error;
    fs::remove_all(m_state->root, error);
}

// Lays out the same prefix again; the platform object stays, so references from system() remain
// valid.
void Installation::reinstall(const Options& options) {
    layOutPrefix(m_state->root / "prefix", options);
}

platform::Platform& Installation::system() {
    return m_state->system;
}
std::string Installation::messengerFolder() const {
    return m_state->folder;
}
fs::path Installation::root() const {
    return m_state->root;
}

} // namespace standin
