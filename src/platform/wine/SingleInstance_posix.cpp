// One running copy per user: a lock file says who runs, a local socket carries the request to come forward.
#include "platform/wine/WinePlatform.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform::wine {
namespace {

std::string runtimeFolder() {
    for (const char* name : {"XDG_RUNTIME_DIR", "TMPDIR"})
        if (const char* folder = std::getenv(name); folder && *folder)
            return folder;
    return "/tmp";
}

bool socketAddress(const std::string& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

class PosixInstanceClaim final : public InstanceClaim {
public:
    PosixInstanceClaim(int lock, int listener) : m_lock(lock), m_listener(listener) {}
    ~PosixInstanceClaim() override {
        if (m_listener >= 0)
            ::close(m_listener);
        ::close(m_lock); // releases the lock
    }
    int notificationHandle() const override { return m_listener; }
    bool takeNotification() override {
        bool asked = false;
        for (int peer; (peer = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
            ::close(peer);
            asked = true;
        }
        return asked;
    }

private:
    int m_lock;
    int m_listener;
};

} // namespace

std::unique_ptr<InstanceClaim> WinePlatform::claimSingleInstance(std::string_view name) {
    const std::string base = runtimeFolder() + "/" + std::string(name) + "-" + std::to_string(::getuid());
    const int lock = ::open((base + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0)
        return nullptr;
    sockaddr_un address;
    const bool addressed = socketAddress(base + ".socket", address);
    if (::flock(lock, LOCK_EX | LOCK_NB) != 0) {
        ::close(lock);
        // Another copy runs: knock on its door, which is all it needs to come forward.
        const int knock = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (knock >= 0 && addressed)
            (void)::connect(knock, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        if (knock >= 0)
            ::close(knock);
        return nullptr;
    }
    int listener = -1;
    if (addressed) {
        ::unlink(address.sun_path); // left by a copy that crashed; the lock says it is gone
        listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (listener >= 0 &&
            (::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
             ::listen(listener, 4) != 0)) {
            ::close(listener);
            listener = -1;
        }
    }
    return std::make_unique<PosixInstanceClaim>(lock, listener);
}

} // namespace platform::wine
