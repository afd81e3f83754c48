#include "update/HttpClient.h"
#include "update/UpdateQuery.h"
#include "update/UpdateText.h"

#include "LoopbackHttpServer.h"

#include <gtest/gtest.h>

using namespace update;

namespace {

using Server = LoopbackHttpServer;

// Gathers the body from the pieces the client hands over, however many there are. The response is
// overwritten each time, so one variable can serve several requests in a row.
std::string fetch(HttpClient& client, const std::string& url, HttpResponse& response) {
    std::string body;
    response = client.get(url, [&](const char* data, std::size_t size) { body.append(data, size); });
    return body;
}

TEST(HttpClientTest, GetsWithTheOriginalClientsHeaders) {
    Server server;
    server.on("/VantrelUpdate.txt", {Server::response("200 OK", {"Content-Length: 5"}, "hello")});
    HttpClient client;
    HttpResponse response;
    EXPECT_EQ(fetch(client, server.url("/VantrelUpdate.txt"), response), "hello");
    EXPECT_EQ(response.status, 200);
    EXPECT_FALSE(response.failed());
    // The server keeps the request as it came, so the request line and the headers are looked for
    // as raw text, line ends included.
    const std::string request = server.requests().at(0);
    for (const char* expected :
         {"GET /VantrelUpdate.txt HTTP/1.0\r\n", "User-Agent: Mozilla/4.0 (compatible; ICS)\r\n",
          "Accept: image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*\r\n", "Pragma: no-cache\r\n"})
        EXPECT_NE(request.find(expected), std::string::npos) << expected << " in\n" << request;
}

TEST(HttpClientTest, FailuresCarryTheirStatusAndReason) {
    Server server;
    server.on("/readme.txt", {Server::response("404 Readme Gone", {"Content-Length: 0"}, "")});
    server.on("/auth", {Server::response("401 Unauthorized", {"Content-Length: 0"}, "")});
    // Announces 100 bytes and sends 9: the status is a good 200, so only the missing bytes can
    // make this fail.
    server.on("/short", {Server::response("200 OK", {"Content-Length: 100"}, "only part")});
    HttpClient client;
    HttpResponse response;
    fetch(client, server.url("/readme.txt"), response);
    EXPECT_TRUE(response.failed());
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.reason, "Readme Gone");
    fetch(client, server.url("/auth"), response);
    EXPECT_FALSE(response.failed()) << "401 and 407 ask for credentials, they are not failures";
    fetch(client, server.url("/short"), response);
    EXPECT_TRUE(response.failed()) << "a truncated body";

    // A server that has just been destroyed gives a port number that was free a moment ago, so the
    // connection is refused at once instead of waiting for a timeout.
    int closedPort = 0;
    {
        Server gone;
        closedPort = gone.port();
    } // nothing listens there now
    fetch(client, "http://127.0.0.1:" + std::to_string(closedPort) + "/x", response);
    // No server answered, yet the client reports 404, so callers see an unreachable host as they
    // see a missing page.
    EXPECT_EQ(response.status, 404);
    EXPECT_FALSE(response.reason.empty());
}

TEST(HttpClientTest, RedirectionsGoOnlyToWebAddressesAndAtMostFive) {
    Server server;
    server.on("/to-file", {Server::response("302 Found", {"Location: file:///etc/passwd"}, "")});
    server.on("/to-ftp", {Server::response("302 Found", {"Location: ftp://127.0.0.1/x"}, "")});
    // /hop0 leads to /hop1 and so on up to /hop7, which answers. From /hop0 that takes seven
    // redirections, over the limit; from /hop2 it takes exactly five, the most allowed.
    for (int hop = 0; hop < 7; ++hop)
        server.on("/hop" + std::to_string(hop),
                  {Server::response("302 Found", {"Location: /hop" + std::to_string(hop + 1)}, "")});
    server.on("/hop7", {Server::response("200 OK", {"Content-Length: 2"}, "ok")});
    server.on("/hop2-final", {Server::response("200 OK", {"Content-Length: 2"}, "ok")});
    HttpClient client;
    HttpResponse response;
    for (const char* path : {"/to-file", "/to-ftp", "/hop0"}) {
        fetch(client, server.url(path), response);
        EXPECT_TRUE(response.failed()) << path;
    }
    EXPECT_EQ(fetch(client, server.url("/hop2"), response), "ok") << "five redirections are fine";
}

TEST(HttpClientTest, HeadGivesTheRawHeaderLines) {
    Server server;
    server.on("/Setup.exe",
              {Server::response("200 OK", {"Server: test", "Content-Length: 1234"}, std::string(1234, 'x'))});
    HttpClient client;
    const HttpResponse response = client.head(server.url("/Setup.exe"));
    EXPECT_EQ(contentLength(response.headerLines), 1234);
    EXPECT_EQ(server.requests().at(0).rfind("HEAD /Setup.exe HTTP/1.0", 0), 0u);
}

TEST(HttpClientTest, TheWaitPumpsAndCanBeAbortedFromThePump) {
    Server server;
    Server::Reply reply{Server::response("200 OK", {"Content-Length: 2000"}, std::string(2000, 'x'))};
    // The headers count in bytes.size(), so taking 1000 off the end lets all of them and the first
    // 1000 bytes of the body through.
    reply.pauseAfter = reply.bytes.size() - 1000; // half the body, then the server stalls
    server.on("/Setup.exe", reply);
    // The pump needs the client it is being passed to, which does not exist yet, so it goes
    // through a pointer set after construction. The pointer is used only once 1000 bytes are in,
    // which cannot happen before get().
    HttpClient* self = nullptr;
    std::size_t received = 0;
    int pumps = 0;
    HttpClient client([&] {
        ++pumps;
        if (received >= 1000)
            self->abort(); // as Cancel does at 50%
    });
    self = &client;
    const HttpResponse response =
        client.get(server.url("/Setup.exe"), [&](const char*, std::size_t size) { received += size; });
    // Only now may the second half go out. Had the server been resumed earlier, the download could
    // have finished and the abort would prove nothing.
    server.resume();
    EXPECT_TRUE(response.failed());
    EXPECT_EQ(response.reason, "Aborted");
    EXPECT_EQ(received, 1000u);
    EXPECT_GT(pumps, 0);
}

// A cap fails the reply whether its length is announced or not, and hands on no byte beyond it.
TEST(HttpClientTest, RepliesAreBoundedBySizeAndTime) {
    Server server;
    const std::string ten(10, 'x');
    server.on("/exact", {Server::response("200 OK", {"Content-Length: 10"}, ten)});
    server.on("/announced", {Server::response("200 OK", {"Content-Length: 11"}, ten + "x")});
    server.on("/unannounced", {"HTTP/1.0 200 OK\r\n\r\n" + std::string(100000, 'x')});
    server.on("/short", {Server::response("200 OK", {"Content-Length: 10"}, "xxxx")});
    Server::Reply stalled{Server::response("200 OK", {"Content-Length: 10"}, ten)};
    stalled.pauseAfter = 1; // accepts, then says nothing more
    server.on("/stalled", stalled);
    struct Case {
        const char* path;
        const char* reason; // empty: the whole body arrives
    };
    const Case cases[] = {
        {"/exact", ""},
        {"/announced", "The reply is larger than 10 bytes"},
        {"/unannounced", "The reply is larger than 10 bytes"},
        {"/short", "The reply ended before its announced length"},
        {"/stalled", "Timeout was reached"},
    };
    HttpClient client;
    HttpSettings settings;
    settings.maxBytes = 10;
    settings.deadlineMilliseconds = 300;
    client.setSettings(settings);
    for (const Case& c : cases) {
        HttpResponse response;
        const std::string body = fetch(client, server.url(c.path), response);
        EXPECT_LE(body.size(), 10u) << c.path;
        if (*c.reason) {
            EXPECT_TRUE(response.failed()) << c.path;
            EXPECT_EQ(response.reason, c.reason) << c.path;
        } else {
            EXPECT_EQ(body, ten);
            EXPECT_FALSE(response.failed()) << response.reason;
        }
    }
    server.resume();
}

// The check says "up to date" only when the update file names a version for the program; a file that
// names none, an error page served as a success among them, is a failed check.
TEST(HttpClientTest, TheUpdateQueryLearnsAVersionOrFails) {
    Server server;
    const struct {
        const char* name;
        std::string body;
        const char* failure;
        const char* version;
        bool newer;
    } cases[] = {
        {"newer", "[Quellix]\r\nVersion=1.0.4.10\r\n", "", "1.0.4.10", true},
        {"the same", "[Other]\r\nVersion=9.9.9.9\r\n[QUELLIX]\r\nversion = 1.0.4.8\r\n", "", "1.0.4.8",
         false},
        {"older", "[Quellix]\r\nVersion=1.0.3.99\r\n", "", "1.0.3.99", false},
        {"an HTML page", "<!DOCTYPE html><html><body>Moved on</body></html>\n",
         "The update file has no section [Quellix].", "", false},
        {"another program's section", "[Other]\r\nVersion=9.9.9.9\r\n",
         "The update file has no section [Quellix].", "", false},
        {"an empty file", "", "The update file has no section [Quellix].", "", false},
        {"no version key", "[Quellix]\r\nDownloadFileURL=https://example.org/Setup.exe\r\n",
         "The update file has no version for Quellix.", "", false},
        {"an empty version", "[Quellix]\r\nVersion=\r\n", "The update file has no version for Quellix.", "",
         false},
        {"a version that is none", "[Quellix]\r\nVersion=9.9.9.9-beta\r\n",
         "The update file's version for Quellix is not a version number.", "9.9.9.9-beta", false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        server.on("/" + std::to_string(i) + ".txt", {Server::response("200 OK", {}, cases[i].body)});
    server.on("/gone.txt", {Server::response("404 Not Found", {"Content-Length: 0"}, "")});
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        const UpdateAnswer answer =
            queryUpdate(server.url("/" + std::to_string(i) + ".txt"), "Quellix", "1.0.4.8", 5000, {});
        EXPECT_EQ(answer.failure, c.failure) << c.name;
        EXPECT_EQ(answer.version, c.version) << c.name;
        EXPECT_EQ(answer.newer, c.newer) << c.name;
    }
    const UpdateAnswer gone = queryUpdate(server.url("/gone.txt"), "Quellix", "1.0.4.8", 5000, {});
    EXPECT_EQ(gone.failure, "Failed: 404 Not Found");
    EXPECT_FALSE(gone.newer);
}

} // namespace
