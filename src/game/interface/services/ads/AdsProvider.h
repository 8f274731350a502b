#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"

namespace qh {

class AdsSettings;

/// A source of ads for the `AdsController`. This base never has one.
class AdsProvider : public Component {
public:
    /// `unskipablevideo` is the rewarded video.
    enum class AdType { banner, interstitial, skipablevideo, unskipablevideo };
    static constexpr std::array<std::string_view, 4> kAdTypeNames{"banner", "interstitial", "skipablevideo",
                                                                  "unskipablevideo"};

    static void Describe(Description<AdsProvider>& base);

    virtual void Init() { inited = true; }
    /// Always ends in `completion`, with true when the ad counts as watched. A further call may follow.
    virtual void ShowAd(AdType type, Callback<bool> completion);
    virtual void HideAd(AdType /*type*/) {}
    virtual bool IsAdReady(AdType /*type*/) const { return false; }
    virtual bool IsBannerShowing() const { return false; }
    virtual void HideBanner() {}

    void SetSettings(Ref<AdsSettings> settings) { adsSettings = settings; }

    std::string provider;  ///< Its name.
    Callback<> onBannerLoaded;
    Callback<> update;  ///< Called every frame while the provider is enabled.
    float chance = 0;   ///< Percent: how often it takes an ad that it has the first go at.
    /// Whether it has the first go after an odd, or an even, number of ads.
    bool onOdd = false;
    bool onEven = false;
    bool inited = false;
    Ref<AdsSettings> adsSettings;
};

using AdType = AdsProvider::AdType;

constexpr const auto& EnumNames(AdType /*type*/) {
    return AdsProvider::kAdTypeNames;
}

}  // namespace qh
