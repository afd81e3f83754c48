#include "update/HttpClient.h"

#include <curl/curl.h>

#include <chrono>
#include <memory>

namespace {

struct Transfer {
    HttpResponse response;
    const std::function<void(const char*, std::size_t)>* data = nullptr;
};

size_t onHeader(char* text, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    std::string line(text, size * count);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    if (line.rfind("HTTP/", 0) == 0) {
        // A new response (after a redirection): only the last one counts.
        transfer->response.headerLines.clear();
        const size_t first = line.find(' ');
        const size_t second = first == std::string::npos ? std::string::npos : line.find(' ', first + 1);
        transfer->response.status = first == std::string::npos ? 0 : std::atoi(line.c_str() + first + 1);
        transfer->response.reason = second == std::string::npos ? std::string() : line.substr(second + 1);
    }
    if (!line.empty())
        transfer->response.headerLines.push_back(line);
    return size * count;
}

size_t onData(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    if (transfer->data && *transfer->data)
        (*transfer->data)(data, size * count);
    return size * count;
}

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlGlobal() { curl_global_cleanup(); }
};

} // namespace

HttpResponse HttpClient::get(std::string_view url,
                             const std::function<void(const char*, std::size_t)>& data) {
    return perform(url, false, data);
}

HttpResponse HttpClient::head(std::string_view url) {
    return perform(url, true, {});
}

HttpResponse HttpClient::perform(std::string_view url, bool headOnly,
                                 const std::function<void(const char*, std::size_t)>& data) {
    static CurlGlobal global;
    m_aborted = false;
    m_busy = true;
    Transfer transfer;
    transfer.data = &data;
    const std::string address(url);
    const bool secure = address.rfind("https://", 0) == 0;

    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), curl_easy_cleanup);
    curl_slist* headers = nullptr;
    headers = curl_slist_append(headers, ("Accept: " + settings.accept).c_str());
    headers = curl_slist_append(headers, "Pragma: no-cache");
    headers = curl_slist_append(headers, "Cache-Control: no-cache");
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerList(headers,
                                                                                 curl_slist_free_all);

    CURL* handle = easy.get();
    curl_easy_setopt(handle, CURLOPT_URL, address.c_str());
    curl_easy_setopt(handle, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_0);
    curl_easy_setopt(handle, CURLOPT_USERAGENT, settings.agent.c_str());
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headerList.get());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // At most five redirections, only to web addresses, and never from a secure one down to plain http.
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, settings.connectTimeoutSeconds);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, settings.lowSpeedBytes);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, settings.lowSpeedSeconds);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.certificateFile.empty())
        curl_easy_setopt(handle, CURLOPT_CAINFO, settings.certificateFile.c_str());
    const std::string proxy =
        settings.proxyHost.empty() ? std::string() : settings.proxyHost + ":" + settings.proxyPort;
    curl_easy_setopt(handle, CURLOPT_PROXY, proxy.c_str()); // "" means none, whatever the environment says
    curl_easy_setopt(handle, CURLOPT_NOBODY, headOnly ? 1L : 0L);
    curl_easy_setopt(handle, CURLOPT_BUFFERSIZE, 256L * 1024);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);

    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    curl_multi_add_handle(multi.get(), handle);
    // Window events run every 10 ms or so, not per received block, so they never slow a fast transfer.
    int running = 1;
    auto lastPump = std::chrono::steady_clock::now();
    while (running && !m_aborted) {
        curl_multi_perform(multi.get(), &running);
        if (!running)
            break;
        curl_multi_poll(multi.get(), nullptr, 0, 10, nullptr);
        if (m_pump && std::chrono::steady_clock::now() - lastPump >= std::chrono::milliseconds(10)) {
            m_pump();
            lastPump = std::chrono::steady_clock::now();
        }
    }
    CURLcode result = CURLE_ABORTED_BY_CALLBACK;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi.get(), &left))
        if (message->msg == CURLMSG_DONE)
            result = message->data.result;
    curl_multi_remove_handle(multi.get(), handle);
    m_busy = false;

    if (m_aborted || result != CURLE_OK) {
        // As the original client reports a transfer that did not complete: status 404 and a reason of its
        // own.
        transfer.response.status = 404;
        transfer.response.reason = m_aborted ? "Aborted" : curl_easy_strerror(result);
    }
    m_aborted = false;
    return transfer.response;
}
