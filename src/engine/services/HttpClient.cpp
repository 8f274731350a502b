#include "engine/services/HttpClient.h"

#include <atomic>
#include <string_view>
#include <thread>

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/services/Device.h"

namespace qh {
namespace {

constexpr long kMaxRedirects = 5;
constexpr float kMillisecondsPerSecond = 1000;

std::string Escaped(CURL* curl, const std::string& text) {
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(curl, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped ? escaped.get() : "";
}

std::string FormBody(CURL* curl, const HttpRequest& request) {
    std::string body;
    for (const auto& [name, value] : request.form) {
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", Escaped(curl, name), Escaped(curl, value));
    }
    return body;
}

}  // namespace

/// One request. The worker owns `body` and `error` until it sets `finished`.
class HttpClient::Job {
public:
    explicit Job(HttpRequest wanted) : request(std::move(wanted)), worker([this] { Run(); }) {}
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;
    ~Job() {
        cancelled = true;
        worker.join();
    }

    const std::shared_ptr<HttpTransfer>& Transfer() const { return transfer; }

    /// True once the job is over.
    bool Publish() {
        cancelled = transfer.use_count() == 1;
        if (!finished) {
            transfer->progress = progress;
            return false;
        }
        if (error.empty()) {
            *transfer = {.done = true, .progress = 1, .body = std::move(body)};
        } else {
            *transfer = {.done = true, .progress = progress, .error = std::move(error)};
        }
        return true;
    }

private:
    void Run() {
        if (!IsWebAddress(request.url)) {
            error = "Not an http or https address";
        } else if (const CURLcode result = Perform(); result != CURLE_OK && error.empty()) {
            error = curl_easy_strerror(result);
        }
        finished = true;
    }

    CURLcode Perform() {
        const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
        CURL* curl = handle.get();
        if (curl == nullptr) {
            return CURLE_FAILED_INIT;
        }
        curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https") ? "https" : "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * kMillisecondsPerSecond));
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Job::OnData);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Job::OnProgress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        if (!request.form.empty()) {
            curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, FormBody(curl, request).c_str());
        }
        return curl_easy_perform(curl);
    }

    static std::size_t OnData(char* data, std::size_t /*one*/, std::size_t size, void* self) {
        Job& job = *static_cast<Job*>(self);
        if (job.body.size() + size > job.request.maxBytes) {
            job.error = fmt::format("The answer is longer than {} bytes", job.request.maxBytes);
            return 0;
        }
        job.body.append(data, size);
        return size;
    }

    static int OnProgress(void* self, curl_off_t total, curl_off_t received, curl_off_t /*toSend*/,
                          curl_off_t /*sent*/) {
        Job& job = *static_cast<Job*>(self);
        if (total > 0) {
            job.progress = static_cast<float>(received) / static_cast<float>(total);
        }
        return job.cancelled ? 1 : 0;
    }

    const HttpRequest request;
    const std::shared_ptr<HttpTransfer> transfer = std::make_shared<HttpTransfer>();
    std::string body;
    std::string error;
    std::atomic<float> progress = 0;
    std::atomic<bool> cancelled = false;
    std::atomic<bool> finished = false;
    std::thread worker;  ///< Last, so that it starts with the rest in place.
};

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() = default;

std::shared_ptr<const HttpTransfer> HttpClient::Send(HttpRequest request) {
    // Setting the library up takes milliseconds, and most runs never send anything.
    [[maybe_unused]] static const CURLcode setUp = curl_global_init(CURL_GLOBAL_DEFAULT);
    return jobs.emplace_back(std::make_unique<Job>(std::move(request)))->Transfer();
}

void HttpClient::Update() {
    std::erase_if(jobs, [](const std::unique_ptr<Job>& job) { return job->Publish(); });
}

}  // namespace qh
