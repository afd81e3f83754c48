#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// HTTP for the self-update (libcurl). Requests are synchronous for the caller, but `pump` runs every few
// milliseconds while they wait, so windows, timers and a Cancel button keep working.
struct HttpSettings {
    std::string proxyHost; // empty: a direct connection
    std::string proxyPort = "80";
    std::string agent = "Mozilla/4.0 (compatible; ICS)";
    std::string accept = "image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*";
    long connectTimeoutSeconds = 30;
    // A transfer slower than this many bytes a second for that long has stalled and fails.
    long lowSpeedBytes = 1;
    long lowSpeedSeconds = 60;
    std::string certificateFile; // empty: the system's trusted certificates
};

struct HttpResponse {
    int status = 0;                       // of the last response; 404 when the connection failed
    std::string reason;                   // its reason phrase, or what went wrong
    std::vector<std::string> headerLines; // of the last response, without line breaks
    // Statuses from 400 on fail, but for the two that ask for credentials.
    bool failed() const { return status >= 400 && status != 401 && status != 407; }
};

class HttpClient {
public:
    using Pump = std::function<void()>;
    explicit HttpClient(Pump pump = {}) : m_pump(std::move(pump)) {}

    HttpSettings settings;

    // `data` receives the body block by block.
    HttpResponse get(std::string_view url, const std::function<void(const char*, std::size_t)>& data);
    HttpResponse head(std::string_view url);
    // From inside the pump: ends the running request, which then returns as failed.
    void abort() { m_aborted = true; }
    bool busy() const { return m_busy; }

private:
    HttpResponse perform(std::string_view url, bool headOnly,
                         const std::function<void(const char*, std::size_t)>& data);

    Pump m_pump;
    bool m_aborted = false;
    bool m_busy = false;
};
