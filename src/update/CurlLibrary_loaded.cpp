/*
 * Opens libcurl at run time and looks up its functions by name, then hands out the filled table or
 * the reason there is none. The attempt is made once: its outcome, good or bad, is kept for the
 * rest of the program's run.
 */
#include "update/CurlLibrary.h"

#include "update/SharedLibrary.h"

namespace update {

namespace {

class LoadedCurl {
public:
    LoadedCurl() {
        decltype(&curl_global_init) globalInit = nullptr;
        CurlLibrary& f = m_functions;
        // Each entry by its libcurl name: curl_<member>.
#define FIND(member) m_library.find("curl_" #member, f.member)
        // The chain stops at the first name not found, so the library's error is read right after
        // the lookup that failed.
        const bool found =
            m_library.find("curl_global_init", globalInit) &&
            m_library.find("curl_global_cleanup", m_globalCleanup) && FIND(easy_init) && FIND(easy_setopt) &&
            FIND(easy_cleanup) && FIND(easy_strerror) && FIND(easy_getinfo) && FIND(multi_init) &&
            FIND(multi_add_handle) && FIND(multi_perform) && FIND(multi_poll) && FIND(multi_info_read) &&
            FIND(multi_remove_handle) && FIND(multi_cleanup) && FIND(slist_append) && FIND(slist_free_all);
#undef FIND
        if (!found)
            m_error = "libcurl cannot be used: " + m_library.error();
        else if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            m_error = "libcurl cannot be initialised";
    }
    // An empty m_error means start-up succeeded. Otherwise there is nothing to undo, and
    // m_globalCleanup may still be null.
    ~LoadedCurl() {
        if (m_error.empty())
            m_globalCleanup();
    }

    const CurlLibrary* functions(std::string& error) const {
        // Success clears whatever text the caller's string held.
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

const CurlLibrary* curlLibrary(std::string& error) {
    static const LoadedCurl curl;
    return curl.functions(error);
}

} // namespace update
