/*
 * Runs HTTP requests over libcurl in small steps, so that events can be served in between.
 * HttpClient::start gives a transfer that its caller drives: advance until it returns true, wait
 * in between, then response. get and head do this themselves, in perform, and run the pump between
 * steps. While libcurl works, its callbacks collect the headers in a Transfer and hand the body
 * on. response then turns a transfer that did not complete into a 404 with a reason.
 */
#include "update/HttpClient.h"

#include "update/DownloadLines.h"

#include "update/CurlLibrary.h"
#include "update/ServerTrust.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <memory>
#include <optional>

namespace update {

namespace {

// What the callbacks reach through their user pointer. libcurl keeps its address, so it must stay
// in place while the transfer lives.
struct Transfer {
    HttpResponse response;
    const std::function<void(const char*, std::size_t)>* data = nullptr;
    std::int64_t maxBytes = 0;
    std::int64_t received = 0;
    bool tooLarge = false;
};

size_t onHeader(char* text, size_t size, size_t count, void* user) {
    // The text has no terminating zero, so its length goes with it. Returning a count other than
    // the one given would make libcurl fail the transfer.
    addHeaderLine(static_cast<Transfer*>(user)->response, std::string_view(text, size * count));
    return size * count;
}

size_t onData(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    transfer->received += static_cast<std::int64_t>(size * count);
    // With a cap of 1000 and 900 bytes already received, a block of 200 makes 1100 and stops here;
    // the receiver keeps the 900 it had.
    if (transfer->maxBytes > 0 && transfer->received > transfer->maxBytes) {
        // libcurl itself reports only a write error, so this flag lets reason() name the cap.
        transfer->tooLarge = true;
        return 0; // ends the transfer before any of this block is handed on
    }
    if (transfer->data && *transfer->data)
        (*transfer->data)(data, size * count);
    return size * count;
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
               return std::tolower(static_cast<unsigned char>(c)) == lower;
           });
}

// One request on a multi handle of its own, which lets advance do what is possible at once and
// return. The caller's `data` is kept by address, not copied.
class CurlTransfer final : public HttpTransfer {
public:
    CurlTransfer(const CurlLibrary& curl, const HttpSettings& settings, std::string_view url, bool headOnly,
                 const std::function<void(const char*, std::size_t)>& data)
        : m_curl(curl), m_address(url) {
        m_transfer.data = &data;
        m_transfer.maxBytes = settings.maxBytes;
        const bool secure = startsWithIgnoringCase(m_address, "https://");
        m_headers = m_curl.slist_append(m_headers, ("Accept: " + settings.accept).c_str());
        m_headers = m_curl.slist_append(m_headers, "Pragma: no-cache");
        m_headers = m_curl.slist_append(m_headers, "Cache-Control: no-cache");
        // The port counts only with a host: "proxy" and "80" give "proxy:80".
        m_proxy = settings.proxyHost.empty() ? std::string() : settings.proxyHost + ":" + settings.proxyPort;
        m_agent = settings.agent;
        m_certificateFile = settings.certificateFile;

        CURL* handle = m_easy;
        m_curl.easy_setopt(handle, CURLOPT_URL, m_address.c_str());
        m_curl.easy_setopt(handle, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_0);
        m_curl.easy_setopt(handle, CURLOPT_USERAGENT, m_agent.c_str());
        // libcurl does not copy this list, so it must live as long as the handle uses it.
        m_curl.easy_setopt(handle, CURLOPT_HTTPHEADER, m_headers);
        m_curl.easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        // At most five redirections, only to web addresses, and never from a secure one down to plain http.
        m_curl.easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        m_curl.easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
        m_curl.easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
        // easy_setopt is variadic and converts nothing, so each number must already have the type
        // its option reads: long here, curl_off_t for the size cap.
        m_curl.easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, settings.connectTimeoutSeconds);
        m_curl.easy_setopt(handle, CURLOPT_TIMEOUT_MS, settings.deadlineMilliseconds);
        m_curl.easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, settings.lowSpeedBytes);
        m_curl.easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, settings.lowSpeedSeconds);
        // A reply that announces no length is left to onData, which counts the bytes as they come.
        if (settings.maxBytes > 0) // an announced length beyond the cap fails before the body comes
            m_curl.easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(settings.maxBytes));
        m_curl.easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
        m_curl.easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
        // Schannel fails any certificate whose revocation it cannot look up, as on networks that cannot
        // reach the revocation servers; a certificate found revoked still fails.
        m_curl.easy_setopt(handle, CURLOPT_SSL_OPTIONS, static_cast<long>(CURLSSLOPT_REVOKE_BEST_EFFORT));
        // A certificate file given in the settings is used for the check, and the system's extra
        // look below is then skipped.
        if (!m_certificateFile.empty())
            m_curl.easy_setopt(handle, CURLOPT_CAINFO, m_certificateFile.c_str());
        // The chain the server showed, for the system's own look at it (ServerTrust.h).
        m_checkTrust = secure && m_certificateFile.empty() && serverTrustChecked();
        if (m_checkTrust)
            m_curl.easy_setopt(handle, CURLOPT_CERTINFO, 1L);
        // "" means none, whatever the environment says.
        m_curl.easy_setopt(handle, CURLOPT_PROXY, m_proxy.c_str());
        m_curl.easy_setopt(handle, CURLOPT_NOBODY, headOnly ? 1L : 0L);
        m_curl.easy_setopt(handle, CURLOPT_BUFFERSIZE, 256L * 1024);
        m_curl.easy_setopt(handle, CURLOPT_HEADERFUNCTION, onHeader);
        m_curl.easy_setopt(handle, CURLOPT_HEADERDATA, &m_transfer);
        m_curl.easy_setopt(handle, CURLOPT_WRITEFUNCTION, onData);
        m_curl.easy_setopt(handle, CURLOPT_WRITEDATA, &m_transfer);
        // Nothing is sent yet; the first advance starts the work.
        m_curl.multi_add_handle(m_multi, handle);
    }

    ~CurlTransfer() override {
        // The order matters: the easy handle leaves the multi handle before either is freed, and
        // the header list goes last because the easy handle refers to it.
        m_curl.multi_remove_handle(m_multi, m_easy);
        m_curl.multi_cleanup(m_multi);
        m_curl.easy_cleanup(m_easy);
        m_curl.slist_free_all(m_headers);
    }

    bool advance() override {
        if (m_ended)
            return true;
        // An abort takes effect here without another call to libcurl, and m_result keeps its
        // initial failure.
        if (m_aborted) {
            m_ended = true;
            return true;
        }
        int running = 0;
        m_curl.multi_perform(m_multi, &running);
        if (running)
            return false;
        int left = 0;
        // With nothing running the transfer is over, but its result comes only through the message
        // queue.
        while (CURLMsg* message = m_curl.multi_info_read(m_multi, &left))
            if (message->msg == CURLMSG_DONE)
                m_result = message->data.result;
        m_ended = true;
        return true;
    }

    // Returns early when the network has something. With no socket to watch it still waits the
    // full time, so a driving loop does not spin.
    void wait(int milliseconds) override { m_curl.multi_poll(m_multi, nullptr, 0, milliseconds, nullptr); }

    void abort() override { m_aborted = true; }

    HttpResponse response() override {
        HttpResponse response = m_transfer.response;
        std::string refusal;
        // The certificates are looked at only after a complete transfer, and a refusal turns even
        // a 200 into a failure. The body has been handed on by then, so this outcome decides
        // whether it counts.
        if (!m_aborted && m_result == CURLE_OK && m_checkTrust)
            refusal = trustRefusal();
        if (m_aborted || m_result != CURLE_OK || !refusal.empty()) {
            // As the original client reports a transfer that did not complete: status 404 and a reason
            // of its own.
            response.status = 404;
            response.reason = refusal.empty() ? reason() : refusal;
            response.answered = false;
        }
        return response;
    }

private:
    // The system's look at the certificates of the connection the reply came over.
    std::string trustRefusal() const {
        // Both results belong to the handle and must not be freed here. After redirections the
        // address is the last one used, so its host is the one the certificates are judged
        // against.
        curl_certinfo* certificates = nullptr;
        char* address = nullptr;
        m_curl.easy_getinfo(m_easy, CURLINFO_CERTINFO, &certificates);
        m_curl.easy_getinfo(m_easy, CURLINFO_EFFECTIVE_URL, &address);
        std::vector<std::string> chain;
        // Each certificate is a list of "name:value" fields. The one named Cert holds the
        // certificate itself, and the 5 skips "Cert:".
        for (int i = 0; certificates && i < certificates->num_of_certs; ++i)
            for (curl_slist* field = certificates->certinfo[i]; field; field = field->next)
                if (std::string_view(field->data).starts_with("Cert:"))
                    chain.emplace_back(field->data + 5);
        return serverTrustRefusal(chain, hostOf(address ? address : m_address));
    }

    static std::string hostOf(std::string_view url) {
        const auto start = url.find("://");
        url.remove_prefix(start == std::string_view::npos ? 0 : start + 3);
        if (url.starts_with('['))
            return std::string(url.substr(1, url.find(']') - 1));
        return std::string(url.substr(0, url.find_first_of(":/?#")));
    }

    std::string reason() const {
        if (m_aborted)
            return "Aborted";
        // The cap shows in two ways: onData's flag, or libcurl refusing the length.
        if (m_transfer.tooLarge || m_result == CURLE_FILESIZE_EXCEEDED)
            return "The reply is larger than " + std::to_string(m_transfer.maxBytes) + " bytes";
        if (m_result == CURLE_PARTIAL_FILE)
            return "The reply ended before its announced length";
        return m_curl.easy_strerror(m_result);
    }

    // Must stay the first member: m_easy and m_multi are initialised by calls through it, and
    // members are initialised in the order they are declared.
    const CurlLibrary& m_curl;
    std::string m_address, m_proxy, m_agent, m_certificateFile;
    Transfer m_transfer;
    curl_slist* m_headers = nullptr;
    CURL* m_easy = m_curl.easy_init();
    CURLM* m_multi = m_curl.multi_init();
    // Starts as a failure, so a transfer that ends without a result from libcurl never passes for
    // a success.
    CURLcode m_result = CURLE_ABORTED_BY_CALLBACK;
    bool m_aborted = false;
    bool m_ended = false;
    bool m_checkTrust = false;
};

// A request that could not be made at all.
class FailedTransfer final : public HttpTransfer {
public:
    explicit FailedTransfer(std::string reason) : m_reason(std::move(reason)) {}
    // Ended from the start, so a driving loop goes straight to response.
    bool advance() override { return true; }
    void wait(int) override {}
    void abort() override {}
    HttpResponse response() override { return {404, m_reason, {}, false}; }

private:
    std::string m_reason;
};

// The status of a status line as libcurl accepts one: "HTTP/", a version, a blank, three digits, then a
// blank or the end. libcurl checks only a response's first line: a later header spelled alike is a header.
std::optional<int> statusOf(std::string_view line) {
    // In "HTTP/1.1 302 Found" the blank is at 8, so the line needs at least 12 characters and, if
    // longer, a blank at index 12; "HTTP/1.1 2000" fails there. A blank at 5 would mean an empty
    // version.
    const size_t blank = line.find(' ');
    if (!line.starts_with("HTTP/") || blank == std::string_view::npos || blank == 5 ||
        line.size() < blank + 4 || (line.size() > blank + 4 && line[blank + 4] != ' '))
        return std::nullopt;
    int status = 0;
    for (const char digit : line.substr(blank + 1, 3)) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
        status = status * 10 + (digit - '0');
    }
    return status;
}

} // namespace

platform::Sentence failureLineOf(const HttpResponse& response) {
    return {download_line::kFailed, {std::to_string(response.status), response.reason}};
}

std::string failureText(const HttpResponse& response) {
    return response.answered ? failureLineOf(response).english()
                             : "No answer from the server: " + response.reason;
}

void addHeaderLine(HttpResponse& response, std::string_view text) {
    std::string line(text);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    if (const auto status = statusOf(line)) {
        // A new response (after a redirection): only the last one counts.
        response.headerLines.clear();
        // The reason starts after the second blank: "HTTP/1.1 302 Found" gives "Found", while
        // "HTTP/2 200" has no second blank and gives an empty reason.
        const size_t second = line.find(' ', line.find(' ') + 1);
        response.status = *status;
        response.reason = second == std::string::npos ? std::string() : line.substr(second + 1);
    }
    // The blank line that ends a header block is dropped. A status line is kept, as the first
    // header line of its response.
    if (!line.empty())
        response.headerLines.push_back(line);
}

std::unique_ptr<HttpTransfer>
HttpClient::start(std::string_view url, bool headOnly,
                  const std::function<void(const char*, std::size_t)>& data) const {
    std::string error;
    const CurlLibrary* curl = curlLibrary(error);
    // A library that cannot be used becomes a transfer that has already failed, so callers need no
    // null check.
    if (!curl)
        return std::make_unique<FailedTransfer>(error);
    return std::make_unique<CurlTransfer>(*curl, m_settings, url, headOnly, data);
}

HttpResponse HttpClient::get(std::string_view url,
                             const std::function<void(const char*, std::size_t)>& data) {
    return perform(url, false, data);
}

HttpResponse HttpClient::head(std::string_view url) {
    return perform(url, true, {});
}

HttpResponse HttpClient::perform(std::string_view url, bool headOnly,
                                 const std::function<void(const char*, std::size_t)>& data) {
    // An abort made while no request was running is dropped here.
    m_aborted = false;
    m_busy = true;
    const std::unique_ptr<HttpTransfer> transfer = start(url, headOnly, data);
    // Window events run every 10 ms or so, not per received block, so they never slow a fast transfer.
    auto lastPump = std::chrono::steady_clock::now();
    // An abort made in the pump is passed on at the end of the round, and the next advance then
    // ends the loop.
    while (!transfer->advance()) {
        transfer->wait(10);
        if (m_pump && std::chrono::steady_clock::now() - lastPump >= std::chrono::milliseconds(10)) {
            m_pump();
            // Taken again after the pump returns, so the time a slow pump needs does not count
            // towards the next 10 ms.
            lastPump = std::chrono::steady_clock::now();
        }
        if (m_aborted)
            transfer->abort();
    }
    m_busy = false;
    m_aborted = false;
    return transfer->response();
}

} // namespace update
