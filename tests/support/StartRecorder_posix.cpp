#include "StartRecorder.h"

#include <cstdlib>
#include <fstream>

namespace standin {
namespace fs = std::filesystem;

namespace {

void writeScript(const fs::path& script, const fs::path& record) {
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"" << record.string() << "\"\n";
    fs::permissions(script, fs::perms::owner_all);
}

} // namespace

// Wine's side opens addresses with xdg-open and starts programs with wine: stand-ins for both come first
// on PATH.
StartRecorder::StartRecorder(const fs::path& folder) {
    fs::create_directories(folder / "bin");
    writeScript(folder / "bin/xdg-open", folder / Urls);
    writeScript(folder / "bin/wine", folder / Programs);
    const char* path = std::getenv("PATH");
    m_saved = path ? path : "";
    ::setenv("PATH", ((folder / "bin").string() + ":" + m_saved).c_str(), 1);
}

StartRecorder::~StartRecorder() {
    ::setenv("PATH", m_saved.c_str(), 1);
}

std::string StartRecorder::RunnableProgram() {
    return std::string(4000, 'Q') + "installer";
}

} // namespace standin
