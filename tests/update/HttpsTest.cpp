// The update's requests over real TLS: certificates made for this run, checked as a release checks them.
#include "update/HttpClient.h"

#include "LoopbackHttpServer.h"
#include "TlsLoopbackServer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace update;

namespace {

std::filesystem::path scratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "https-test-XXXXXX").string();
    // mkdtemp fills in the six X's in place, so it needs a writable buffer that ends in a null;
    // afterwards pattern holds the name of the folder it created.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("no scratch folder");
    return pattern;
}

TEST(HttpsTest, OnlyAVouchedForServerIsTalkedTo) {
    const std::filesystem::path folder = scratchFolder();
    const ThrowAwayCertificates certificates(folder);
    LoopbackHttpServer plain;
    plain.on("/VantrelUpdate.txt", {LoopbackHttpServer::response("200 OK", {"Content-Length: 5"}, "plain")});
    // The plain server has to exist first, because its address goes into the Location header that
    // /down answers with.
    const TlsLoopbackServer server(
        certificates,
        {{"/VantrelUpdate.txt", LoopbackHttpServer::response("200 OK", {"Content-Length: 6"}, "secure")},
         {"/down",
          LoopbackHttpServer::response("302 Found", {"Location: " + plain.url("/VantrelUpdate.txt")}, "")}});
    const std::string port = std::to_string(server.port());

    struct Case {
        const char* name;
        std::string url;
        std::filesystem::path authority;
        const char* body; // nullptr: the request must fail
    };
    // Each later row departs from the first in one respect, so a failure can be put down to that.
    // The HTTPS row spells the scheme in capitals: the ban on going down to http must not hang on
    // its case.
    const Case cases[] = {
        {"a valid certificate", "https://localhost:" + port + "/VantrelUpdate.txt", certificates.authority,
         "secure"},
        {"a name the certificate does not carry", "https://127.0.0.1:" + port + "/VantrelUpdate.txt",
         certificates.authority, nullptr},
        {"an unknown authority", "https://localhost:" + port + "/VantrelUpdate.txt",
         certificates.otherAuthority, nullptr},
        {"https down to http", "https://localhost:" + port + "/down", certificates.authority, nullptr},
        {"HTTPS down to http", "HTTPS://localhost:" + port + "/down", certificates.authority, nullptr},
    };
    for (const Case& c : cases) {
        // A new client for each case keeps settings or connections from one row out of the next,
        // which may trust a different authority.
        HttpClient client;
        HttpSettings settings;
        settings.certificateFile = c.authority.string();
        client.setSettings(settings);
        std::string body;
        const HttpResponse response =
            client.get(c.url, [&](const char* data, std::size_t size) { body.append(data, size); });
        if (c.body) {
            EXPECT_FALSE(response.failed()) << c.name << ": " << response.reason;
            EXPECT_EQ(body, c.body) << c.name;
        } else {
            EXPECT_TRUE(response.failed()) << c.name;
            // A failed response alone would not show that the redirect was left alone: a client
            // could follow it, hand over the plain body and report failure afterwards.
            EXPECT_NE(body, "plain") << c.name;
        }
    }
    // Counted at the server, so even a request whose answer was thrown away would show up here.
    EXPECT_TRUE(plain.requests().empty()) << "nothing went down to plain http";
    std::filesystem::remove_all(folder);
}

} // namespace
