#pragma once

#include <curl/curl.h>

namespace qh {

/// The functions of libcurl, loaded at the first request. Most runs send none, and with its many dependencies it would
/// cost each of them six megabytes. Only `HttpClient` includes this.
struct CurlLibrary {
    /// Null when the library is not installed.
    static const CurlLibrary* Get();

    decltype(&curl_easy_init) open = nullptr;
    decltype(&curl_easy_cleanup) close = nullptr;
    CURLcode (*set)(CURL*, CURLoption, ...) = nullptr;
    decltype(&curl_easy_perform) perform = nullptr;
    decltype(&curl_easy_strerror) describe = nullptr;
    decltype(&curl_easy_escape) escape = nullptr;
    decltype(&curl_free) release = nullptr;
};

}  // namespace qh
