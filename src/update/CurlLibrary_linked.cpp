#include "update/CurlLibrary.h"

namespace {

struct LinkedCurl {
    LinkedCurl() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~LinkedCurl() { curl_global_cleanup(); }
    const CurlLibrary functions{&curl_easy_init,           &curl_easy_setopt,   &curl_easy_cleanup,
                                &curl_easy_strerror,       &curl_multi_init,    &curl_multi_add_handle,
                                &curl_multi_perform,       &curl_multi_poll,    &curl_multi_info_read,
                                &curl_multi_remove_handle, &curl_multi_cleanup, &curl_slist_append,
                                &curl_slist_free_all};
};

} // namespace

const CurlLibrary* Curl(std::string&) {
    static const LinkedCurl curl;
    return &curl.functions;
}
