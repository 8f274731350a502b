#pragma once

#include <memory>
#include <vector>

#include "engine/services/Http.h"

namespace qh {

/// Runs each request on a thread of its own and shows the main thread how it went once a frame.
class HttpClient : public Http {
public:
    HttpClient();
    ~HttpClient() override;

    std::shared_ptr<const HttpTransfer> Send(HttpRequest request) override;
    /// Brings the transfers up to date.
    void Update();

private:
    class Job;

    std::vector<std::unique_ptr<Job>> jobs;
};

}  // namespace qh
