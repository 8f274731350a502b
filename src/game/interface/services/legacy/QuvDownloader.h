#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"

namespace qh {

/// Fetches files, starting one a frame and trying each up to three times.
class QuvDownloader : public Component {
public:
    /// One request.
    struct DownloadParams {
        using Listener = Callback<const DownloadParams&>;

        std::string url;
        Listener onDownloadFinished;
        Listener onDownloadError;
        float currentProgress = 0;
        float progress = -0.1F;  ///< As last logged; below 0 so that the start is logged too.
        std::string bytes;
        std::string error;  ///< Of the last try.
    };

    static QuvDownloader& Instance();

    void Created() override;
    void Frame() override;

    /// Gives a function that tells the progress, 0..1; nothing when the address is already being fetched.
    std::function<float()> Download(const std::string& url, DownloadParams::Listener onFinished,
                                    DownloadParams::Listener onError);

    inline static Ref<QuvDownloader> instance;

private:
    Routine Fetch(std::shared_ptr<DownloadParams> request);
    static Routine TryOnce(std::shared_ptr<DownloadParams> request);

    std::vector<std::shared_ptr<DownloadParams>> queue;
    std::vector<std::string> downloadingFiles;  ///< The addresses that are queued or under way.
};

}  // namespace qh
