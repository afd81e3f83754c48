// The update's requests over real TLS on Windows: libcurl through Schannel, trusting what Windows
// trusts. tests/support/https-under-wine puts the test's own authority among the prefix's trusted
// roots and serves the cases from Linux (tls-serve); QUELLIX_TLS_FOLDER names where it wrote the ports.
#include "update/HttpClient.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>

namespace {

TEST(HttpsSchannelTest, OnlyAServerWindowsTrustsIsTalkedTo) {
    const char* folder = std::getenv("QUELLIX_TLS_FOLDER");
    if (!folder)
        GTEST_SKIP() << "run by tests/support/https-under-wine, which serves the cases";
    std::ifstream ports(std::string(folder) + "\\ports");
    int vouched = 0, stranger = 0, plain = 0;
    ASSERT_TRUE(ports >> vouched >> stranger >> plain);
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

} // namespace
