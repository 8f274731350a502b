#pragma once

#include "engine/services/AdNetwork.h"
#include "game/interface/services/ads/AdsProvider.h"

namespace qh {

/// Keeps one skippable and one rewarded video of the ad network loaded, and turns its reports into one completion.
class MediationAdsProvider : public AdsProvider {
public:
    static void Describe(Description<MediationAdsProvider>& mediation);

    /// `inited` follows later, when the network reports back.
    void Init() override;
    void ShowAd(AdType type, Callback<bool> completion) override;
    void HideAd(AdType type) override;
    bool IsAdReady(AdType type) const override;

    void LoadInterstitial() { Load(AdFormat::Skippable); }
    void LoadRewardedAd() { Load(AdFormat::Rewarded); }

    std::string sdkKey;  ///< A secret: never log it.
    /// A format whose id is empty is never loaded.
    std::string bannerAdUnitIdAndroid = "YOUR_BANNER_AD_UNIT_ID";
    std::string bannerAdUnitIdIOS = "YOUR_BANNER_AD_UNIT_ID";
    std::string interstitialAdUnitIdAndroid = "YOUR_INTERSTITIAL_AD_UNIT_ID";
    std::string interstitialAdUnitIdIOS = "YOUR_INTERSTITIAL_AD_UNIT_ID";
    std::string rewardedAdUnitIdAndroid = "YOUR_REWARDED_AD_UNIT_ID";
    std::string rewardedAdUnitIdIOS = "YOUR_REWARDED_AD_UNIT_ID";

private:
    void OnSdkInitialized();
    void StartLoading(AdFormat format);
    void Load(AdFormat format) const;
    void OnAdEvent(AdFormat format, AdEvent event);
    void RetryLater(AdFormat format);
    void Finish(bool watched);
    const std::string& UnitId(AdFormat format) const;
    int& RetryAttempt(AdFormat format);

    std::string bannerAdUnitId;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    int interstitialRetryAttempt = 0;  ///< Failed loads in a row.
    int rewardedRetryAttempt = 0;
    bool showing = false;  ///< Keeps a second video from taking the place of `onFinish`.
    bool bannerLoaded = false;
    Callback<bool> onFinish;
};

}  // namespace qh
