#include "RunningMessenger.h"

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;

namespace standin {
namespace fs = std::filesystem;

RunningMessenger::RunningMessenger(Installation& installation) {
    const std::string prefix = (installation.root() / "prefix").string();
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("WINEPREFIX", prefix.c_str(), 1);
        ::execl("/bin/bash", "bash", "-c", "exec -a YahooMessenger.exe sleep 30", nullptr);
        ::_exit(127);
    }
    if (child < 0)
        throw std::runtime_error("cannot start the stand-in messenger");
    m_handle = child;
}

void RunningMessenger::stop() {
    if (m_handle <= 0)
        return;
    ::kill(pid_t(m_handle), SIGKILL);
    ::waitpid(pid_t(m_handle), nullptr, 0);
    // Lets the destructor's stop after an explicit one return at once, instead of signalling an id
    // the system may have reused.
    m_handle = 0;
}

} // namespace standin
