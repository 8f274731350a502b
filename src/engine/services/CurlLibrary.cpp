/*
 * Binds libcurl at run time: `Load` looks up each function by name and sets the library up, and
 * `Get` keeps the outcome for the whole run.
 */
#include "engine/services/CurlLibrary.h"

#include <optional>

#include <dlfcn.h>

namespace qh {
namespace {

std::optional<CurlLibrary> Load() {
    void* file = dlopen("libcurl.so.4", RTLD_NOW);
    const auto find = [file]<class Function>(Function& function, const char* name) {
        function = reinterpret_cast<Function>(dlsym(file, name));
        return function != nullptr;
    };
    CurlLibrary curl;
    decltype(&curl_global_init) setUp = nullptr;
    // The chain stops at the first failure, so nothing is looked up without a file.
    const bool whole = file != nullptr && find(setUp, "curl_global_init") && find(curl.open, "curl_easy_init") &&
                       find(curl.close, "curl_easy_cleanup") && find(curl.set, "curl_easy_setopt") &&
                       find(curl.perform, "curl_easy_perform") && find(curl.describe, "curl_easy_strerror") &&
                       find(curl.escape, "curl_easy_escape") && find(curl.release, "curl_free");
    if (!whole || setUp(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        return std::nullopt;
    }
    return curl;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get() {
    // Initialised once even when several workers arrive together. A failed load is remembered too
    // and not tried again.
    static const std::optional<CurlLibrary> curl = Load();
    return curl ? &*curl : nullptr;
}

}  // namespace qh
