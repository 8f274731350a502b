#pragma once

#include "game/interface/services/ads/AdsProvider.h"
#include "game/interface/services/legacy/QuvDownloader.h"

namespace qh {

class Canvas;
class Picture;

/// Shows a downloaded picture of another of our games as an interstitial ad. The game never asks for one.
class OwnAdsProvider : public AdsProvider {
public:
    enum class Orientation { vertical, horizontal };

    static void Describe(Description<OwnAdsProvider>& own);

    void Init() override;
    /// Time and sound stand still until `Close`.
    void ShowAd(AdType type, Callback<bool> completion) override;
    bool IsAdReady(AdType type) const override;

    /// For the buttons on the ad's canvas.
    void Close();
    void OpenGame() const;

    Ref<Canvas> adCanvas;
    Ref<Picture> imgVertical;
    Ref<Picture> imgHorizontal;
    std::string verticalImageURL;
    std::string horizontalImageURL;
    std::string gameUrl;
    bool updateImage = false;  ///< Downloads the picture even when one is cached.

    Orientation orientation = Orientation::vertical;
    Ref<Picture> img;  ///< The one that fits the screen.
    bool imageReady = false;

private:
    void LoadImage();
    void OnDownloaded(const QuvDownloader::DownloadParams& download);
    void OnDownloadFailed(const QuvDownloader::DownloadParams& download);
    /// False for bytes that are not a whole picture.
    bool SetImage(std::string bytes);
    std::string CachePath() const;

    std::string imageURL;
    Callback<bool> onFinish;
    float timeScale = 1;  ///< As it was before the ad, and so is the volume.
    float volume = 1;
};

}  // namespace qh
