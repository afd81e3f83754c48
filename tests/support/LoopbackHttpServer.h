#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A loopback HTTP server for tests, answering each path with exactly the bytes it is given.
class LoopbackHttpServer {
public:
    struct Reply {
        std::string bytes; // status line, headers and body, byte for byte
        // When not 0: send this many bytes (of the headers alone, for a HEAD), then wait for `resume`.
        std::size_t pauseAfter = 0;
        bool trickle = false; // while waiting, send one more byte every 20 ms
    };

    LoopbackHttpServer();
    ~LoopbackHttpServer();

    void on(const std::string& path, Reply reply);
    std::string url(const std::string& path) const;
    int port() const { return m_port; }
    // The requests received so far, as sent.
    std::vector<std::string> requests();
    void resume() { m_resumed = true; }

    static std::string response(const std::string& status, const std::vector<std::string>& headers,
                                const std::string& body);
    // A listening socket on 127.0.0.1 at a port of the system's choosing; -1 when none can be had.
    static int listenOnLoopback(int& port);
    // The path a request's first line asks for.
    static std::string requestPath(const std::string& request);

private:
    void serve();

    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::atomic<bool> m_resumed{false};
    std::mutex m_mutex;
    std::map<std::string, std::shared_ptr<const Reply>> m_replies; // shared: replies can be large
    std::vector<std::string> m_requests;
    std::thread m_thread;
};
