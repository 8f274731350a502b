/*
 * Drives the ad network's skippable and rewarded videos. `Init` only starts the SDK; its report
 * sets the age restriction, registers a listener for each format and requests the first videos.
 * From then on events drive everything: a closed or failed video ends in `Finish` and a new load,
 * and a failed load is retried after a growing delay. `showing` and `onFinish` belong to the one
 * video on screen.
 */
#include "game/interface/services/ads/MediationAdsProvider.h"

#include <cmath>

#include "engine/data/Description.h"
#include "engine/scene/Log.h"
#include "engine/services/Platform.h"
#include "engine/store/Store.h"
#include "game/interface/services/AgeRule.h"

namespace qh {
namespace {

/// The delay doubles with each attempt; at this one it is decades.
constexpr int kLastDoubling = 30;

AdNetwork& Network() {
    return Platform::Current().GetAdNetwork();
}

// Interstitials and skippable videos share one format, and so one ad unit and one loaded video. A
// banner would land there too, so callers must sort it out first.
AdFormat FormatOf(AdType type) {
    return type == AdType::unskipablevideo ? AdFormat::Rewarded : AdFormat::Skippable;
}

}  // namespace

REGISTER_COMPONENT(MediationAdsProvider);

void MediationAdsProvider::Describe(Description<MediationAdsProvider>& mediation) {
    mediation.Base<AdsProvider>()
        .Field("sdkKey", &MediationAdsProvider::sdkKey)
        .Field("bannerAdUnitIdAndroid", &MediationAdsProvider::bannerAdUnitIdAndroid)
        .Field("bannerAdUnitIdIOS", &MediationAdsProvider::bannerAdUnitIdIOS)
        .Field("interstitialAdUnitIdAndroid", &MediationAdsProvider::interstitialAdUnitIdAndroid)
        .Field("interstitialAdUnitIdIOS", &MediationAdsProvider::interstitialAdUnitIdIOS)
        .Field("rewardedAdUnitIdAndroid", &MediationAdsProvider::rewardedAdUnitIdAndroid)
        .Field("rewardedAdUnitIdIOS", &MediationAdsProvider::rewardedAdUnitIdIOS)
        .Method("LoadInterstitial", &MediationAdsProvider::LoadInterstitial)
        .Method("LoadRewardedAd", &MediationAdsProvider::LoadRewardedAd);
}

void MediationAdsProvider::Init() {
    // `inited` is set in `OnSdkInitialized`, so this returns early only after the network has
    // reported back.
    if (inited) {
        return;
    }
    bannerAdUnitId = bannerAdUnitIdAndroid;
    interstitialAdUnitId = interstitialAdUnitIdAndroid;
    rewardedAdUnitId = rewardedAdUnitIdAndroid;
    Network().SetKey(sdkKey);
    Network().Initialize(Callback<>(this, &MediationAdsProvider::OnSdkInitialized));
    Log::Error("SDK Initialized");
}

void MediationAdsProvider::OnSdkInitialized() {
    // Precedes the first load, so that no video is requested before the network knows about the
    // restriction. Without a stored age, the assumed one decides.
    Network().SetAgeRestricted(IsAgeRestricted(Store::GetInt(kAgeKey, kAssumedAge)));
    StartLoading(AdFormat::Skippable);
    StartLoading(AdFormat::Rewarded);
    inited = true;
}

void MediationAdsProvider::StartLoading(AdFormat format) {
    if (UnitId(format).empty()) {
        return;
    }
    // The network calls from outside any step, and a completion runs the placement's own code.
    const auto listener = [this, format](AdEvent event) { Guarded(*this, [&] { OnAdEvent(format, event); }); };
    // Registered before the load, so that its result finds a listener.
    Network().SetListener(format, Callback<AdEvent>(this, listener));
    Load(format);
}

void MediationAdsProvider::Load(AdFormat format) const {
    Network().Load(format, UnitId(format));
}

bool MediationAdsProvider::IsAdReady(AdType type) const {
    // Holds for all types, so while a video is on screen the controller passes over this provider.
    if (showing) {
        return false;
    }
    return type == AdType::banner ? bannerLoaded : Network().IsReady(FormatOf(type), UnitId(FormatOf(type)));
}

void MediationAdsProvider::ShowAd(AdType type, Callback<bool> completion) {
    Init();
    // Just after a first `Init` the network has usually not reported yet; the request is then
    // refused, not kept for later.
    if (!inited || !IsAdReady(type)) {
        completion(false);
    } else if (type == AdType::banner) {
        Network().SetBannerShown(bannerAdUnitId, true);
        // A banner has no end to wait for, so it counts as watched as soon as it is shown.
        completion(true);
    } else {
        // Both are set before `Show`, so that an event raised during that call finds them in
        // place.
        onFinish = std::move(completion);
        showing = true;
        Network().Show(FormatOf(type), UnitId(FormatOf(type)));
    }
}

void MediationAdsProvider::HideAd(AdType type) {
    if (type == AdType::banner) {
        Network().SetBannerShown(bannerAdUnitId, false);
    }
}

void MediationAdsProvider::OnAdEvent(AdFormat format, AdEvent event) {
    switch (event) {
        case AdEvent::Loaded:
            RetryAttempt(format) = 0;
            break;
        case AdEvent::LoadFailed:
            RetryLater(format);
            break;
        case AdEvent::RewardEarned:
            // The grant comes while the video is still open; the `Hidden` that follows reports
            // false as a second call. A rewarded video closed too early reports only that false.
            Finish(true);
            break;
        case AdEvent::Hidden:
            // A skippable video counts as watched once it closes, whether or not it was skipped.
            Finish(format == AdFormat::Skippable);
            // A shown video is used up, so the next one is requested at once.
            Load(format);
            break;
        case AdEvent::DisplayFailed:
            Finish(false);
            Load(format);
            break;
        case AdEvent::Displayed:
        case AdEvent::Clicked:
            break;
    }
}

// Waits 2 seconds after the first failure, then 4, then 8, until a successful load sets the count
// back to 0. Each format has its own count, so failures of one do not slow the other.
void MediationAdsProvider::RetryLater(AdFormat format) {
    int& attempt = RetryAttempt(format);
    attempt = std::min(attempt + 1, kLastDoubling);
    // The methods are called by name, so these strings must match those in `Describe`.
    CallLater(format == AdFormat::Rewarded ? "LoadRewardedAd" : "LoadInterstitial", std::ldexp(1.0F, attempt));
}

void MediationAdsProvider::Finish(bool watched) {
    // Cleared before the completion runs, so that code asking for readiness there is not refused
    // because of this video.
    showing = false;
    onFinish(watched);
}

const std::string& MediationAdsProvider::UnitId(AdFormat format) const {
    return format == AdFormat::Rewarded ? rewardedAdUnitId : interstitialAdUnitId;
}

int& MediationAdsProvider::RetryAttempt(AdFormat format) {
    return format == AdFormat::Rewarded ? rewardedRetryAttempt : interstitialRetryAttempt;
}

}  // namespace qh
