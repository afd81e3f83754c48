/*
 * Serves canned replies over HTTP on the loopback address, from one background thread that handles
 * one connection at a time. A test registers raw reply bytes for a path, fetches the address built
 * by url(), and can read back the requests as received. The mutex guards the replies and the
 * recorded requests, which the test and the thread share. A reply can stop partway and wait to be
 * resumed; destruction also ends that wait.
 */
#include "LoopbackHttpServer.h"

#include <chrono>
#include <string_view>

// The same BSD socket calls on both systems; only their headers and a few names differ.
#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
namespace {
using socket_length = int;
constexpr int kNoSignal = 0;
constexpr int kShutBoth = SD_BOTH;
int closeSocket(int socket) {
    return ::closesocket(SOCKET(socket));
}
int pollSockets(WSAPOLLFD* sockets, unsigned count, int milliseconds) {
    return ::WSAPoll(sockets, count, milliseconds);
}
using PollEntry = WSAPOLLFD;
int openSocket() {
    // Winsock has to be started before any other socket call; the static makes that happen once
    // per process, and its outcome is remembered.
    static const bool started = [] {
        WSADATA data;
        return ::WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    return started ? int(::socket(AF_INET, SOCK_STREAM, 0)) : -1;
}
int acceptClient(int listener) {
    return int(::accept(SOCKET(listener), nullptr, nullptr));
}
} // namespace
#else
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
namespace {
using socket_length = socklen_t;
// Sending to a client that has gone then returns an error instead of raising SIGPIPE, which by
// default would end the test program.
constexpr int kNoSignal = MSG_NOSIGNAL;
constexpr int kShutBoth = SHUT_RDWR;
int closeSocket(int socket) {
    return ::close(socket);
}
using PollEntry = pollfd;
int pollSockets(pollfd* sockets, unsigned count, int milliseconds) {
    return ::poll(sockets, count, milliseconds);
}
int openSocket() {
    return ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
}
int acceptClient(int listener) {
    return ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
}
} // namespace
#endif

// The port is left at zero, so the system picks a free one, and getsockname tells which. The
// socket already listens on return, so clients may connect before the thread first accepts.
int LoopbackHttpServer::listenOnLoopback(int& port) {
    const int listener = openSocket();
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener, 16);
    socket_length length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return listener;
}

// Takes what lies between the first two spaces: in "GET /a HTTP/1.1" the path starts at 4, the
// next space is at 6, and 2 characters remain. Without a space, find's npos + 1 wraps to 0 and the
// whole text is returned, so an empty request gives an empty path.
std::string LoopbackHttpServer::requestPath(const std::string& request) {
    const size_t pathStart = request.find(' ') + 1;
    return request.substr(pathStart, request.find(' ', pathStart) - pathStart);
}

LoopbackHttpServer::LoopbackHttpServer() {
    m_listener = listenOnLoopback(m_port);
    m_thread = std::thread([this] { serve(); });
}

// The flags come before the join, or the thread would not end; the listener is closed after it,
// because the thread polls it until then.
LoopbackHttpServer::~LoopbackHttpServer() {
    m_stopping = true;
    m_resumed = true;
    m_thread.join();
    closeSocket(m_listener);
}

void LoopbackHttpServer::on(const std::string& path, Reply reply) {
    std::lock_guard lock(m_mutex);
    // A new Reply object replaces the old one, so a reply being sent at that moment stays intact
    // through the thread's own shared_ptr.
    m_replies[path] = std::make_shared<const Reply>(std::move(reply));
}

std::string LoopbackHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

std::vector<std::string> LoopbackHttpServer::requests() {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

std::string LoopbackHttpServer::response(const std::string& status, const std::vector<std::string>& headers,
                                         const std::string& body) {
    std::string bytes = "HTTP/1.0 " + status + "\r\n";
    for (const std::string& header : headers)
        bytes += header + "\r\n";
    return bytes + "\r\n" + body;
}

void LoopbackHttpServer::serve() {
    while (!m_stopping) {
        PollEntry ready{};
        ready.fd = decltype(ready.fd)(m_listener);
        ready.events = POLLIN;
        // The timeout makes an idle thread look at m_stopping about every 50 ms.
        if (pollSockets(&ready, 1, 50) <= 0)
            continue;
        const int client = acceptClient(m_listener);
        if (client < 0)
            continue;
        std::string request;
        char buffer[4096];
        // The headers may arrive in several pieces, so reading goes on until the blank line that
        // ends them. A client that closes early ends it too, and its partial request is still
        // recorded.
        while (request.find("\r\n\r\n") == std::string::npos) {
            const auto got = ::recv(client, buffer, sizeof buffer, 0);
            if (got <= 0)
                break;
            request.append(buffer, size_t(got));
        }
        const std::string path = requestPath(request);
        const bool head = request.rfind("HEAD ", 0) == 0;
        static const auto notFound =
            std::make_shared<const Reply>(Reply{response("404 Nothing Here", {"Content-Length: 0"}, "")});
        std::shared_ptr<const Reply> found = notFound;
        {
            // Held only for the record and the lookup, so a long or paused reply does not block
            // on() or requests().
            std::lock_guard lock(m_mutex);
            m_requests.push_back(request);
            if (const auto it = m_replies.find(path); it != m_replies.end())
                found = it->second;
        }
        const Reply& reply = *found;
        std::string_view bytes = reply.bytes;
        // A HEAD request gets the registered reply up to and including the blank line, without the
        // body.
        if (head)
            bytes = bytes.substr(0, bytes.find("\r\n\r\n") + 4);
        size_t sent = 0;
        bool gone = false; // the client has closed the connection
        // `until` is an offset from the start of the reply, not a count. send may take only part
        // of the bytes, hence the loop.
        const auto send = [&](size_t until) {
            while (sent < until && !gone) {
                const auto put = ::send(client, bytes.data() + sent, int(until - sent), kNoSignal);
                gone = put <= 0;
                if (!gone)
                    sent += size_t(put);
            }
        };
        // A pauseAfter of 0, or one at or past the end, means no pause.
        if (reply.pauseAfter && reply.pauseAfter < bytes.size()) {
            send(reply.pauseAfter);
            m_resumed = false;
            for (int waited = 0; !m_resumed && !m_stopping && !gone; waited += 5) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                // `waited` grows by 5, so one more byte goes out on every fourth round, roughly
                // each 20 ms. The last byte is held back, so the reply cannot complete before the
                // wait ends.
                if (reply.trickle && waited % 20 == 0 && sent + 1 < bytes.size())
                    send(sent + 1);
            }
        }
        send(bytes.size());
        ::shutdown(client, kShutBoth);
        // Closing after each reply also marks the end of a body sent without a Content-Length.
        closeSocket(client);
    }
}
