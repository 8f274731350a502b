#pragma once

#include <vector>

#include "game/interface/services/ads/AdsProvider.h"

namespace qh {

/// Every ad goes through this one controller, which picks a provider for it. Placements use `AdBreak`.
class AdsController : public Component {
public:
    static void Describe(Description<AdsController>& controller);
    /// Without one in the scene, a bare controller that never has an ad.
    static AdsController& Instance();

    void Created() override;
    void FirstFrame() override;
    void Frame() override;

    /// Always ends in `onFinish`, which may be before this returns; true means that the ad counts as watched.
    /// A watched rewarded video reports true and then, as it closes, false.
    void ShowAd(AdType type, Callback<bool> onFinish = {});
    bool IsAdReady(AdType type) const;
    void RemoveProvider(const std::string& name);

    bool IsBannerShowing() const;
    void HideBanner();
    void ShowTopBanner() { shouldShowBanner = true; }

    /// Shows a rewarded video if one is ready, and runs `onVideoFinished` if it is watched.
    void TryToShowVideoBanner();
    void TryToShowVideoBannerSkippable(bool useOwnAds);

    inline static Ref<AdsController> instance;
    /// Whether the on-screen log also writes to the log file.
    inline static bool debugLogs = false;

    std::vector<Ref<AdsProvider>> providers;  ///< Searched in this order.
    Ref<AdsSettings> adsSettings;
    Callback<> onVideoFinished;
    bool ready = false;
    bool debugMode = false;  ///< Every ad counts as watched at once, without being shown.
    int count = 0;           ///< The ads handed to a provider in this run.
    bool shouldShowBanner = false;

private:
    Routine InitProviders();
    Ref<AdsProvider> DrawProvider(AdType type) const;
    Ref<AdsProvider> FirstReadyProvider(AdType type) const;
    void OnVideoBannerFinished(bool success);
};

}  // namespace qh
