// The update's requests over real TLS on Windows: libcurl through Schannel, trusting what Windows
// trusts. tests/support/https-under-wine puts the test's own authority among the prefix's trusted
// roots and serves the cases from Linux (tls-serve); QUELLIX_TLS_FOLDER names where it wrote the ports
// and the certificates.
#include "update/HttpClient.h"
#include "update/ServerCertificate_cng.h"
#include "update/ServerTrust.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>

using namespace update;

namespace {

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(HttpsSchannelTest, OnlyAServerWindowsTrustsIsTalkedTo) {
    const char* folder = std::getenv("QUELLIX_TLS_FOLDER");
    if (!folder)
        GTEST_SKIP() << "run by tests/support/https-under-wine, which serves the cases";
    std::ifstream ports(std::string(folder) + "\\ports");
    int vouched = 0, stranger = 0, plain = 0, chained = 0, chainedWithRoot = 0;
    ASSERT_TRUE(ports >> vouched >> stranger >> plain >> chained >> chainedWithRoot);
    const std::string localhost = "https://localhost:";
    const struct {
        const char* name;
        std::string url;
        const char* body; // nullptr: the request must fail
    } cases[] = {
        {"a valid certificate", localhost + std::to_string(vouched) + "/VantrelUpdate.txt", "secure"},
        {"a name the certificate does not carry",
         "https://127.0.0.1:" + std::to_string(vouched) + "/VantrelUpdate.txt", nullptr},
        {"an unknown authority", localhost + std::to_string(stranger) + "/VantrelUpdate.txt", nullptr},
        {"https down to http", localhost + std::to_string(vouched) + "/down", nullptr},
        {"HTTPS down to http", "HTTPS://localhost:" + std::to_string(vouched) + "/down", nullptr},
        {"a chain through an intermediate", localhost + std::to_string(chained) + "/VantrelUpdate.txt",
         "secure"},
        {"a chain through an intermediate, the authority sent between",
         localhost + std::to_string(chainedWithRoot) + "/VantrelUpdate.txt", "secure"},
        {"a name the chained certificate does not carry",
         "https://127.0.0.1:" + std::to_string(chained) + "/VantrelUpdate.txt", nullptr},
    };
    for (const auto& c : cases) {
        HttpClient client; // no certificate file: Windows' own store decides
        std::string body;
        const HttpResponse response =
            client.get(c.url, [&](const char* data, std::size_t size) { body.append(data, size); });
        // Each case's outcome in the log, so a run shows what Schannel was asked and what it did.
        std::cout << "  " << c.name << ": " << (response.failed() ? "refused" : "answered") << std::endl;
        if (c.body) {
            EXPECT_FALSE(response.failed()) << c.name << ": " << response.status << " " << response.reason;
            EXPECT_EQ(body, c.body) << c.name;
        } else {
            EXPECT_TRUE(response.failed()) << c.name;
            EXPECT_NE(body, "plain") << c.name;
        }
    }
}

// The order Schannel's store hands the certificates over in varies between Windows releases and
// libcurl's; the server's own is found by what it is, whatever the order, and a chain that does not
// say which is its own, or shows one beside it that is not of its chain, is refused.
TEST(HttpsSchannelTest, TheServersOwnCertificateIsFoundInAnyOrder) {
    const char* folder = std::getenv("QUELLIX_TLS_FOLDER");
    if (!folder)
        GTEST_SKIP() << "run by tests/support/https-under-wine, which makes the certificates";
    const auto pem = [&](const char* name) { return fileText(std::string(folder) + "\\" + name); };
    const std::string root = pem("ca.pem"), intermediate = pem("intermediate-ca.pem"),
                      leaf = pem("chained-server.pem"), otherLeaf = pem("server.pem"),
                      impostor = pem("impostor-ca.pem");
    ASSERT_FALSE(root.empty() || intermediate.empty() || leaf.empty() || otherLeaf.empty() ||
                 impostor.empty());
    constexpr int none = -1;
    const struct {
        const char* name;
        std::vector<std::string> chain;
        int own;             // where the server's own certificate is, or none
        const char* refusal; // nullptr: trusted for "localhost"; else a part of the refusal
    } cases[] = {
        {"own, intermediate", {leaf, intermediate}, 0, nullptr},
        {"intermediate, own", {intermediate, leaf}, 1, nullptr},
        {"own, intermediate, root", {leaf, intermediate, root}, 0, nullptr},
        {"root, intermediate, own", {root, intermediate, leaf}, 2, nullptr},
        {"intermediate, root, own", {intermediate, root, leaf}, 2, nullptr},
        {"root, own, intermediate", {root, leaf, intermediate}, 1, nullptr},
        {"own twice", {leaf, intermediate, leaf}, 0, nullptr},
        {"a lone self-issued authority", {root}, 0, "(0x"},
        {"issuers only", {intermediate, root}, 0, "(0x"},
        {"own without its intermediate", {leaf}, 0, "(chain status"},
        {"two servers' own", {otherLeaf, leaf, intermediate}, none, "not one chain"},
        {"an authority shown twice", {root, root}, 0, "(0x"},
        // A certificate whose key the server may hold, under the intermediate's name, shown beside
        // a good chain it is no part of.
        {"another key under the intermediate's name", {impostor, leaf, intermediate}, 1, "not of its chain"},
        {"own, then another key under its issuer's name", {leaf, impostor}, 0, "(chain status"},
        {"not a certificate",
         {"-----BEGIN CERTIFICATE-----\nAAAA\n-----END CERTIFICATE-----\n"},
         none,
         "cannot be read"},
    };
    for (const auto& c : cases) {
        const std::size_t own = c.own == none ? c.chain.size() : std::size_t(c.own);
        EXPECT_EQ(serverCertificateIndex(c.chain), own) << c.name;
        const std::string refusal = serverTrustRefusal(c.chain, "localhost");
        if (c.refusal) {
            EXPECT_TRUE(
                refusal.starts_with("The server's certificate is not one Windows trusts for \"localhost\""))
                << c.name << ": " << refusal;
            EXPECT_NE(refusal.find(c.refusal), std::string::npos) << c.name << ": " << refusal;
        } else {
            EXPECT_EQ(refusal, "") << c.name;
        }
        EXPECT_TRUE(serverTrustRefusal(c.chain, "127.0.0.1")
                        .starts_with("The server's certificate is not one Windows trusts for \"127.0.0.1\""))
            << c.name;
    }
}

} // namespace
