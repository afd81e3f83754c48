#pragma once

#include <curl/curl.h>

#include <string>

namespace update {

// The libcurl functions the HTTP client calls. On Linux libcurl is loaded on first use: with the two
// dozen libraries it brings (TLS, Kerberos, LDAP, SSH) it would cost the program's start about as much
// as Qt's own set-up. On Windows it is linked in.
struct CurlLibrary {
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_poll) multi_poll;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;
};

// libcurl, initialised on the first call; nullptr, with `error` saying why, when it cannot be loaded.
const CurlLibrary* curlLibrary(std::string& error);

} // namespace update
