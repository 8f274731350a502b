/*
 * Runs web requests on worker threads and hands their results to the main thread. `Send` makes a
 * `Job`, whose thread starts at once and gathers the answer in the job's own fields through curl's
 * callbacks. `Update` has each job publish its state into the shared transfer and drops those that
 * are over. Cancelling goes the other way: the main thread sets a flag, and the worker sees it in
 * the progress callback.
 */
#include "engine/services/HttpClient.h"

#include <atomic>
#include <string_view>
#include <thread>

#include <fmt/core.h>

#include "engine/services/CurlLibrary.h"
#include "engine/services/Device.h"

namespace qh {
namespace {

constexpr long kMaxRedirects = 5;
constexpr float kMillisecondsPerSecond = 1000;

std::string Escaped(CURL* handle, const std::string& text) {
    const CurlLibrary& curl = *CurlLibrary::Get();
    // The text belongs to libcurl and has to go back through its own release function.
    const std::unique_ptr<char, decltype(curl.release)> escaped(
        curl.escape(handle, text.data(), static_cast<int>(text.size())), curl.release);
    return escaped ? escaped.get() : "";
}

std::string FormBody(CURL* handle, const HttpRequest& request) {
    std::string body;
    for (const auto& [name, value] : request.form) {
        // The fields a = "1 2" and b = "x&y" become "a=1%202&b=x%26y".
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", Escaped(handle, name), Escaped(handle, value));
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
        // Set before the join, which would otherwise last until the transfer ended by itself.
        cancelled = true;
        worker.join();
    }

    const std::shared_ptr<HttpTransfer>& Transfer() const { return transfer; }

    /// True once the job is over.
    bool Publish() {
        // A count of 1 means that only this job still holds the transfer, so nobody is waiting for
        // the answer.
        cancelled = transfer.use_count() == 1;
        if (!finished) {
            transfer->progress = progress;
            return false;
        }
        // The worker has set `finished` and no longer touches these strings, so they can be moved
        // without a lock. A failed request hands over its error but not the part of the body that
        // came.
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
        } else if (const CurlLibrary* curl = CurlLibrary::Get(); curl == nullptr) {
            // A reason already set by `OnData` is kept, as curl would only report a failed write.
            error = "libcurl cannot be loaded";
        } else if (const CURLcode result = Perform(*curl); result != CURLE_OK && error.empty()) {
            error = curl->describe(result);
        }
        // Has to be the last write, since `Publish` takes the results as soon as it sees this.
        finished = true;
    }

    CURLcode Perform(const CurlLibrary& curl) {
        const std::unique_ptr<CURL, decltype(curl.close)> owner(curl.open(), curl.close);
        CURL* handle = owner.get();
        if (handle == nullptr) {
            return CURLE_FAILED_INIT;
        }
        curl.set(handle, CURLOPT_URL, request.url.c_str());
        curl.set(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        // A request that began with https may not be redirected to plain http.
        curl.set(handle, CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https") ? "https" : "http,https");
        curl.set(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl.set(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl.set(handle, CURLOPT_SSL_VERIFYPEER, 1L);
        curl.set(handle, CURLOPT_SSL_VERIFYHOST, 2L);
        // Makes answers with a status of 400 or more count as failures.
        curl.set(handle, CURLOPT_FAILONERROR, 1L);
        // Keeps curl from using signals for its timeouts, which does not work with several
        // threads.
        curl.set(handle, CURLOPT_NOSIGNAL, 1L);
        curl.set(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * kMillisecondsPerSecond));
        curl.set(handle, CURLOPT_WRITEFUNCTION, &Job::OnData);
        curl.set(handle, CURLOPT_WRITEDATA, this);
        curl.set(handle, CURLOPT_XFERINFOFUNCTION, &Job::OnProgress);
        curl.set(handle, CURLOPT_XFERINFODATA, this);
        // Progress calls are off by default, and without them a request could not be cancelled.
        curl.set(handle, CURLOPT_NOPROGRESS, 0L);
        if (!request.form.empty()) {
            // The copying option is needed because the form's text is gone after this line.
            // Setting it also turns the request into a post.
            curl.set(handle, CURLOPT_COPYPOSTFIELDS, FormBody(handle, request).c_str());
        }
        return curl.perform(handle);
    }

    static std::size_t OnData(char* data, std::size_t /*one*/, std::size_t size, void* self) {
        Job& job = *static_cast<Job*>(self);
        // Checked before appending, so the body never grows past the limit; an answer of exactly
        // `maxBytes` still passes. Returning less than `size` makes curl abort.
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
        // The total is 0 while the length is unknown, and the progress then stays as it was.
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
    return jobs.emplace_back(std::make_unique<Job>(std::move(request)))->Transfer();
}

void HttpClient::Update() {
    // Erasing a job joins its thread, which has nothing left to do by then.
    std::erase_if(jobs, [](const std::unique_ptr<Job>& job) { return job->Publish(); });
}

}  // namespace qh
