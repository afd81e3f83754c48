#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <string>
#include <thread>

// Certificates made for one test run with the openssl tool: an authority, a server certificate it
// signed for "localhost" only, and a second authority, which a client is never told to trust, with a
// "localhost" certificate of its own (the stranger's).
struct ThrowAwayCertificates {
    explicit ThrowAwayCertificates(const std::filesystem::path& folder);
    // serverCertificate: the server's own, then any others it sends with it.
    std::filesystem::path authority, otherAuthority, serverCertificate, serverKey, strangerCertificate,
        strangerKey;
    // The stranger's certificate in place of the server's, for a server the client must refuse.
    ThrowAwayCertificates stranger() const;

private:
    ThrowAwayCertificates() = default;
};

// An HTTPS server on 127.0.0.1 answering each path with fixed bytes, one connection at a time.
class TlsLoopbackServer {
public:
    TlsLoopbackServer(const ThrowAwayCertificates& certificates, std::map<std::string, std::string> replies);
    ~TlsLoopbackServer();
    int port() const { return m_port; }

private:
    void serve();

    struct Context;
    Context* m_context = nullptr;
    std::map<std::string, std::string> m_replies;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
};
