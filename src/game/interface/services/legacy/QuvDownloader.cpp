/*
 * Queues downloads and reports each result to one of two listeners. Download records the address
 * and queues a request, Frame takes one request from the queue per frame, and Fetch repeats
 * TryOnce until it succeeds or the tries run out. The request is shared by the queue, the routines
 * and the returned progress function, so it lives as long as any of them needs it.
 */
#include "game/interface/services/legacy/QuvDownloader.h"

#include <fmt/core.h>

#include "engine/data/Description.h"
#include "engine/services/Http.h"
#include "engine/services/Platform.h"
#include "game/interface/services/legacy/QuvLogger.h"

namespace qh {
namespace {

constexpr int kTries = 3;
constexpr float kSecondsBetweenTries = 1;
constexpr float kLoggedProgressStep = 0.01F;
constexpr float kPercent = 100;

void NoteProgress(QuvDownloader::DownloadParams& request, float progress) {
    request.currentProgress = progress;
    // Starting from -0.1, a first progress of 0 is logged; after that 0.005 is not, but 0.02 is. A
    // retry that starts again from 0 stays silent until it passes the last logged figure.
    if (progress > request.progress + kLoggedProgressStep) {
        request.progress = progress;
        QuvLogger::Log(fmt::format("[Downloader {}] download progress {:.0f}%", request.url, progress * kPercent));
    }
}

}  // namespace

REGISTER_COMPONENT(QuvDownloader);

QuvDownloader& QuvDownloader::Instance() {
    if (!instance) {
        // Adding the component must run Created, which sets instance for the return below.
        SceneObject::Create("QuvDownloader")->Add<QuvDownloader>();
    }
    return *instance;
}

void QuvDownloader::Created() {
    if (instance) {
        // Only the surplus component goes; its object stays.
        Destroy(this);
    } else {
        instance = this;
    }
}

std::function<float()> QuvDownloader::Download(const std::string& url, DownloadParams::Listener onFinished,
                                               DownloadParams::Listener onError) {
    if (std::ranges::find(downloadingFiles, url) != downloadingFiles.end()) {
        // The new listeners are dropped and will not be called for the download already under way.
        return nullptr;
    }
    downloadingFiles.push_back(url);
    const auto request = std::make_shared<DownloadParams>(
        DownloadParams{.url = url, .onDownloadFinished = std::move(onFinished), .onDownloadError = std::move(onError)});
    queue.push_back(request);
    return [request] { return request->currentProgress; };
}

void QuvDownloader::Frame() {
    if (!queue.empty()) {
        std::shared_ptr<DownloadParams> next = std::move(queue.front());
        queue.erase(queue.begin());
        StartRoutine(Fetch(std::move(next)));
    }
}

Routine QuvDownloader::Fetch(std::shared_ptr<DownloadParams> request) {
    co_await TryOnce(request);
    // A request that keeps failing gets three tries with two waits of one second between them.
    for (int tries = 1; tries < kTries && !request->error.empty(); ++tries) {
        co_await Seconds(kSecondsBetweenTries);
        co_await TryOnce(request);
    }
    const auto& listener = request->error.empty() ? request->onDownloadFinished : request->onDownloadError;
    Guarded(*this, [&] { listener(*request); });
    // The address is freed after the listener has run, so a listener that asks for the same
    // address again gets nothing.
    std::erase(downloadingFiles, request->url);
    // The progress function keeps the request alive, but has no use for the file.
    std::string().swap(request->bytes);
}

Routine QuvDownloader::TryOnce(std::shared_ptr<DownloadParams> request) {
    const std::shared_ptr<const HttpTransfer> transfer = Platform::Current().GetHttp().Send({.url = request->url});
    while (!transfer->done) {
        NoteProgress(*request, transfer->progress);
        co_await NextFrame();
    }
    // The loop ends without recording the final figure, so it is noted here.
    NoteProgress(*request, transfer->progress);
    request->bytes = transfer->body;
    // Each try overwrites the error, so a success after a failure clears it and ends the loop in
    // Fetch.
    request->error = transfer->error;
}

}  // namespace qh
