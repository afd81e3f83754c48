#pragma once

#include "platform/Sentence.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace update {

// HTTP for the self-update (libcurl). Requests are synchronous for the caller, but `pump` runs every few
// milliseconds while they wait, so windows, timers and a Cancel button keep working.
struct HttpSettings {
    std::string proxyHost; // empty: a direct connection
    std::string proxyPort = "80";
    std::string agent = "Mozilla/4.0 (compatible; ICS)";
    std::string accept = "image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*";
    long connectTimeoutSeconds = 10;
    // The whole request, redirections included, must end within this; 0: no limit.
    long deadlineMilliseconds = 0;
    // A reply body larger than this fails, and no byte beyond it is handed on; 0: no limit.
    std::int64_t maxBytes = 0;
    // A transfer slower than this many bytes a second for that long has stalled and fails.
    long lowSpeedBytes = 1;
    long lowSpeedSeconds = 60;
    std::string certificateFile; // empty: the system's trusted certificates
};

struct HttpResponse {
    int status = 0;                       // of the last response; 404 when the connection failed
    std::string reason;                   // its reason phrase, or what went wrong
    std::vector<std::string> headerLines; // of the last response, without line breaks
    bool answered = true;                 // false: no server answered (the 404 is the client's own)
    // Statuses from 400 on fail, but for the two that ask for credentials.
    bool failed() const { return status >= 400 && status != 401 && status != 407; }
};

// "Failed: " with the status and reason, as the failure is shown where a status is always named.
platform::Sentence failureLineOf(const HttpResponse& response);
// A failure as a log or a message tells it: the server's status and reason, or only what went wrong
// when no server answered, so that no status is claimed that no server sent.
std::string failureText(const HttpResponse& response);

// Takes one header line as libcurl hands it over, line break included: a status line ("HTTP/1.1 302
// Found") begins the next response of a redirection, with its status and reason; any other line that is
// not blank joins the header lines.
void addHeaderLine(HttpResponse& response, std::string_view line);

// One request under way. Advancing it never waits, so an event loop can drive it from a timer.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;
    // Moves the transfer on as far as it can without waiting; true once it has ended.
    virtual bool advance() = 0;
    // Waits up to this long for the network to have something for `advance`.
    virtual void wait(int milliseconds) = 0;
    // Ends the transfer; `response` then reports it as failed.
    virtual void abort() = 0;
    // The outcome, once `advance` returned true.
    virtual HttpResponse response() = 0;
};

class HttpClient {
public:
    using Pump = std::function<void()>;
    explicit HttpClient(Pump pump = {}) : m_pump(std::move(pump)) {}

    const HttpSettings& settings() const { return m_settings; }
    void setSettings(HttpSettings settings) { m_settings = std::move(settings); }

    // `data` receives the body block by block.
    HttpResponse get(std::string_view url, const std::function<void(const char*, std::size_t)>& data);
    HttpResponse head(std::string_view url);
    // Starts a request that the caller advances; `data` must outlive it.
    std::unique_ptr<HttpTransfer> start(std::string_view url, bool headOnly,
                                        const std::function<void(const char*, std::size_t)>& data) const;
    // From inside the pump: ends the running request, which then returns as failed.
    void abort() { m_aborted = true; }
    bool busy() const { return m_busy; }

private:
    HttpResponse perform(std::string_view url, bool headOnly,
                         const std::function<void(const char*, std::size_t)>& data);

    Pump m_pump;
    HttpSettings m_settings;
    bool m_aborted = false;
    bool m_busy = false;
};

} // namespace update
