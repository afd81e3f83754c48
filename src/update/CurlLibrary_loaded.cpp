#include "update/CurlLibrary.h"

#include "update/SharedLibrary.h"

namespace {

class LoadedCurl {
public:
    LoadedCurl() {
        decltype(&curl_global_init) globalInit = nullptr;
        CurlLibrary& f = m_functions;
        const bool found = m_library.find("curl_global_init", globalInit) &&
                           m_library.find("curl_global_cleanup", m_globalCleanup) &&
                           m_library.find("curl_easy_init", f.easy_init) &&
                           m_library.find("curl_easy_setopt", f.easy_setopt) &&
                           m_library.find("curl_easy_cleanup", f.easy_cleanup) &&
                           m_library.find("curl_easy_strerror", f.easy_strerror) &&
                           m_library.find("curl_multi_init", f.multi_init) &&
                           m_library.find("curl_multi_add_handle", f.multi_add_handle) &&
                           m_library.find("curl_multi_perform", f.multi_perform) &&
                           m_library.find("curl_multi_poll", f.multi_poll) &&
                           m_library.find("curl_multi_info_read", f.multi_info_read) &&
                           m_library.find("curl_multi_remove_handle", f.multi_remove_handle) &&
                           m_library.find("curl_multi_cleanup", f.multi_cleanup) &&
                           m_library.find("curl_slist_append", f.slist_append) &&
                           m_library.find("curl_slist_free_all", f.slist_free_all);
        if (!found)
            m_error = "libcurl cannot be used: " + m_library.error();
        else if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            m_error = "libcurl cannot be initialised";
    }
    ~LoadedCurl() {
        if (m_error.empty())
            m_globalCleanup();
    }

    const CurlLibrary* functions(std::string& error) const {
        error = m_error;
        return m_error.empty() ? &m_functions : nullptr;
    }

private:
    SharedLibrary m_library{"libcurl.so.4"};
    CurlLibrary m_functions{};
    decltype(&curl_global_cleanup) m_globalCleanup = nullptr;
    std::string m_error;
};

} // namespace

const CurlLibrary* Curl(std::string& error) {
    static const LoadedCurl curl;
    return curl.functions(error);
}
