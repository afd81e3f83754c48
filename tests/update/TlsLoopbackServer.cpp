/*
 * Makes short-lived certificates with the openssl tool and serves fixed replies over TLS with
 * them. The certificate files must exist before a server is constructed, since the constructor
 * loads them, opens the listening socket and only then starts the thread that accepts clients.
 * That thread handles one connection from handshake to close before it takes the next, and looks
 * at the stop flag in between.
 */
#include "TlsLoopbackServer.h"

#include "LoopbackHttpServer.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <csignal>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The tool's error output is dropped, so the command in the exception is what tells which step
// failed.
void run(const std::string& command) {
    if (std::system((command + " 2>/dev/null").c_str()) != 0)
        throw std::runtime_error("failed: " + command);
}

} // namespace

ThrowAwayCertificates::ThrowAwayCertificates(const std::filesystem::path& folder)
    : authority(folder / "ca.pem"), otherAuthority(folder / "other-ca.pem"),
      serverCertificate(folder / "server.pem"), serverKey(folder / "server.key"),
      strangerCertificate(folder / "stranger.pem"), strangerKey(folder / "stranger.key") {
    // Only the folder is quoted, which keeps spaces in it from splitting the command; file names
    // are appended after the closing quote.
    const std::string in = "'" + folder.string() + "'/";
    for (const char* name : {"ca", "other-ca"})
        run("openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj '/CN=Test " + std::string(name) +
            "' -keyout " + in + name + ".key -out " + in + name + ".pem");
    run("printf 'subjectAltName=DNS:localhost\\n' > " + in + "server.ext");
    for (const auto& [name, signer] : {std::pair{"server", "ca"}, std::pair{"stranger", "other-ca"}}) {
        const std::string key = in + name + ".key", request = in + name + ".csr";
        run("openssl req -newkey rsa:2048 -nodes -subj '/CN=localhost' -keyout " + key + " -out " + request);
        run("openssl x509 -req -days 1 -in " + request + " -CA " + in + signer + ".pem -CAkey " + in +
            signer + ".key -CAcreateserial -extfile " + in + "server.ext -out " + in + name + ".pem");
    }
}

// Both authorities stay as they are: a client trusting the copy's authority meets a certificate
// signed by the other one.
ThrowAwayCertificates ThrowAwayCertificates::stranger() const {
    ThrowAwayCertificates other = *this;
    other.serverCertificate = strangerCertificate;
    other.serverKey = strangerKey;
    return other;
}

// Keeps OpenSSL's types out of the header.
struct TlsLoopbackServer::Context {
    SSL_CTX* ssl = nullptr;
};

TlsLoopbackServer::TlsLoopbackServer(const ThrowAwayCertificates& certificates,
                                     std::map<std::string, std::string> replies)
    : m_context(new Context), m_replies(std::move(replies)) {
    std::signal(SIGPIPE, SIG_IGN); // a client that refuses the certificate closes while the server writes
    m_context->ssl = SSL_CTX_new(TLS_server_method());
    if (SSL_CTX_use_certificate_chain_file(m_context->ssl, certificates.serverCertificate.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(m_context->ssl, certificates.serverKey.c_str(), SSL_FILETYPE_PEM) != 1)
        throw std::runtime_error("the server certificate cannot be loaded");
    m_listener = LoopbackHttpServer::listenOnLoopback(m_port);
    // Started last, as serve() uses the context, the listener and the replies from its first
    // moment.
    m_thread = std::thread([this] { serve(); });
}

TlsLoopbackServer::~TlsLoopbackServer() {
    // The thread must have ended before the socket and the context it uses are released. When idle
    // it sees the flag within 50 milliseconds, the length of one poll.
    m_stopping = true;
    m_thread.join();
    ::close(m_listener);
    SSL_CTX_free(m_context->ssl);
    delete m_context;
}

void TlsLoopbackServer::serve() {
    while (!m_stopping) {
        pollfd ready{m_listener, POLLIN, 0};
        if (::poll(&ready, 1, 50) <= 0)
            continue;
        const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        SSL* connection = SSL_new(m_context->ssl);
        SSL_set_fd(connection, client);
        if (SSL_accept(connection) == 1) { // a client that refuses the certificate ends here
            std::string request;
            char buffer[4096];
            // A request may arrive in several pieces; the blank line ends its headers, and no body
            // is expected. If the client leaves early, the loop ends with what has come so far.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const int got = SSL_read(connection, buffer, sizeof buffer);
                if (got <= 0)
                    break;
                request.append(buffer, size_t(got));
            }
            const auto reply = m_replies.find(LoopbackHttpServer::requestPath(request));
            const std::string bytes = reply != m_replies.end()
                                          ? reply->second
                                          : "HTTP/1.0 404 Nothing Here\r\nContent-Length: 0\r\n\r\n";
            SSL_write(connection, bytes.data(), int(bytes.size()));
            SSL_shutdown(connection);
        }
        SSL_free(connection);
        ::close(client);
    }
}
