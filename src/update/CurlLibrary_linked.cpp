/*
 * Fills the table of libcurl functions from the libcurl the program is linked with, and starts
 * libcurl up when the table is first asked for.
 */
#include "update/CurlLibrary.h"

namespace update {

namespace {

// Ties libcurl's global start-up and clean-up to the life of one object.
struct LinkedCurl {
    LinkedCurl() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~LinkedCurl() { curl_global_cleanup(); }
    const CurlLibrary functions{.easy_init = &curl_easy_init,
                                .easy_setopt = &curl_easy_setopt,
                                .easy_cleanup = &curl_easy_cleanup,
                                .easy_strerror = &curl_easy_strerror,
                                .easy_getinfo = &curl_easy_getinfo,
                                .multi_init = &curl_multi_init,
                                .multi_add_handle = &curl_multi_add_handle,
                                .multi_perform = &curl_multi_perform,
                                .multi_poll = &curl_multi_poll,
                                .multi_info_read = &curl_multi_info_read,
                                .multi_remove_handle = &curl_multi_remove_handle,
                                .multi_cleanup = &curl_multi_cleanup,
                                .slist_append = &curl_slist_append,
                                .slist_free_all = &curl_slist_free_all};
};

} // namespace

// The static is built by the first call and destroyed at program exit, so transfers must be gone
// by then. The error text is left untouched and the result is never null.
const CurlLibrary* curlLibrary(std::string&) {
    static const LinkedCurl curl;
    return &curl.functions;
}

} // namespace update
