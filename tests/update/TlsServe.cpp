// Serves the HTTPS cases for the Windows client under wine (tests/support/https-under-wine): makes the
// certificates in FOLDER, starts a server the authority vouches for, a stranger's server, a plain one
// and two whose certificate the authority vouches for through an intermediate (one sending the
// intermediate after its own, one sending the authority between them), writes their ports to
// FOLDER/ports, and serves until its standard input closes; then writes how many requests reached the
// plain server to FOLDER/plain-requests.   tls-serve FOLDER
#include "LoopbackHttpServer.h"
#include "TlsLoopbackServer.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <stdexcept>

namespace {

void run(const std::string& command) {
    if (std::system((command + " 2>/dev/null").c_str()) != 0)
        throw std::runtime_error("failed: " + command);
}

// Beside ThrowAwayCertificates' own: an intermediate authority the authority signed
// (intermediate-ca.pem), a "localhost" certificate it signed (chained-server.pem and .key), and, for
// the client's check of what a server shows, a certificate under the intermediate's name with a key
// of its own (impostor-ca.pem).
void makeIntermediate(const std::filesystem::path& folder) {
    const std::string in = "'" + folder.string() + "'/";
    run("printf 'basicConstraints=critical,CA:TRUE\\nkeyUsage=critical,keyCertSign,cRLSign\\n"
        "subjectKeyIdentifier=hash\\nauthorityKeyIdentifier=keyid\\n' > " +
        in + "intermediate.ext");
    run("openssl req -newkey rsa:2048 -nodes -subj '/CN=Test intermediate ca' -keyout " + in +
        "intermediate-ca.key -out " + in + "intermediate-ca.csr");
    run("openssl x509 -req -days 1 -in " + in + "intermediate-ca.csr -CA " + in + "ca.pem -CAkey " + in +
        "ca.key -CAcreateserial -extfile " + in + "intermediate.ext -out " + in + "intermediate-ca.pem");
    run("openssl req -newkey rsa:2048 -nodes -subj '/CN=localhost' -keyout " + in +
        "chained-server.key -out " + in + "chained-server.csr");
    run("openssl x509 -req -days 1 -in " + in + "chained-server.csr -CA " + in +
        "intermediate-ca.pem -CAkey " + in + "intermediate-ca.key -CAcreateserial -extfile " + in +
        "server.ext -out " + in + "chained-server.pem");
    run("openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj '/CN=Test intermediate ca' -keyout " + in +
        "impostor-ca.key -out " + in + "impostor-ca.pem");
}

// The file a server sends: its own certificate, then the others in the order given.
std::filesystem::path sentInOrder(const std::filesystem::path& folder, const std::string& name,
                                  std::initializer_list<std::filesystem::path> certificates) {
    const std::filesystem::path sent = folder / name;
    std::ofstream out(sent, std::ios::binary);
    for (const auto& certificate : certificates)
        out << std::ifstream(certificate, std::ios::binary).rdbuf();
    return sent;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tls-serve FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const ThrowAwayCertificates certificates(folder);
    makeIntermediate(folder);
    ThrowAwayCertificates chained = certificates, chainedWithRoot = certificates;
    chained.serverKey = chainedWithRoot.serverKey = folder / "chained-server.key";
    chained.serverCertificate = sentInOrder(folder, "chained-server-sent.pem",
                                            {folder / "chained-server.pem", folder / "intermediate-ca.pem"});
    chainedWithRoot.serverCertificate =
        sentInOrder(folder, "chained-server-sent-with-root.pem",
                    {folder / "chained-server.pem", certificates.authority, folder / "intermediate-ca.pem"});
    LoopbackHttpServer plain;
    plain.on("/VantrelUpdate.txt", {LoopbackHttpServer::response("200 OK", {"Content-Length: 5"}, "plain")});
    const std::map<std::string, std::string> replies = {
        {"/VantrelUpdate.txt", LoopbackHttpServer::response("200 OK", {"Content-Length: 6"}, "secure")},
        {"/down",
         LoopbackHttpServer::response("302 Found", {"Location: " + plain.url("/VantrelUpdate.txt")}, "")}};
    const TlsLoopbackServer vouched(certificates, replies), stranger(certificates.stranger(), replies),
        throughIntermediate(chained, replies), throughIntermediateWithRoot(chainedWithRoot, replies);
    {
        std::ofstream ports(folder / "ports.part");
        ports << vouched.port() << ' ' << stranger.port() << ' ' << plain.port() << ' '
              << throughIntermediate.port() << ' ' << throughIntermediateWithRoot.port() << '\n';
    }
    std::filesystem::rename(folder / "ports.part", folder / "ports");
    while (std::cin.get() != EOF) {
    }
    std::ofstream(folder / "plain-requests") << plain.requests().size() << '\n';
}
