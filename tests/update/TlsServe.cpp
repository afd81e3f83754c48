// Serves the HTTPS cases for the Windows client under wine (tests/support/https-under-wine): makes the
// certificates in FOLDER, starts a server the authority vouches for, a stranger's server and a plain
// one, writes their ports to FOLDER/ports, and serves until its standard input closes; then writes
// how many requests reached the plain server to FOLDER/plain-requests.   tls-serve FOLDER
#include "LoopbackHttpServer.h"
#include "TlsLoopbackServer.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tls-serve FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const ThrowAwayCertificates certificates(folder);
    LoopbackHttpServer plain;
    plain.on("/VantrelUpdate.txt", {LoopbackHttpServer::response("200 OK", {"Content-Length: 5"}, "plain")});
    const std::map<std::string, std::string> replies = {
        {"/VantrelUpdate.txt", LoopbackHttpServer::response("200 OK", {"Content-Length: 6"}, "secure")},
        {"/down",
         LoopbackHttpServer::response("302 Found", {"Location: " + plain.url("/VantrelUpdate.txt")}, "")}};
    const TlsLoopbackServer vouched(certificates, replies), stranger(certificates.stranger(), replies);
    {
        std::ofstream ports(folder / "ports.part");
        ports << vouched.port() << ' ' << stranger.port() << ' ' << plain.port() << '\n';
    }
    std::filesystem::rename(folder / "ports.part", folder / "ports");
    while (std::cin.get() != EOF) {
    }
    std::ofstream(folder / "plain-requests") << plain.requests().size() << '\n';
}
