#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/Service.h"

namespace qh {

/// A download, or a form post when it has fields.
struct HttpRequest {
    std::string url;  ///< http or https; anything else fails.
    std::vector<std::pair<std::string, std::string>> form;
    std::size_t maxBytes = std::size_t{8} << 20;  ///< A longer answer fails.
    float timeoutSeconds = 30;                    ///< Real time, for the whole transfer.
};

/// How a request is getting on. It changes only between frames, so a routine can watch it.
struct HttpTransfer {
    bool Succeeded() const { return done && error.empty(); }

    bool done = false;
    float progress = 0;  ///< 0..1.
    std::string body;
    std::string error;  ///< Empty unless it failed.
};

/// Web requests that run beside the game.
class Http : public Service {
public:
    /// Letting go of the result cancels the request.
    virtual std::shared_ptr<const HttpTransfer> Send(HttpRequest request) = 0;
};

}  // namespace qh
