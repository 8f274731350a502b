/*
 * Wraps a video in a pause of time and sound, and turns the controller's reports into at most one
 * grant. `waitingForAdEnd` is shared by all placements: `Show` sets it, and the first report
 * clears it.
 */
#include "game/interface/services/ads/AdBreak.h"

#include <algorithm>
#include <limits>

#include <fmt/core.h>

#include "engine/audio/SoundListener.h"
#include "engine/scene/Time.h"
#include "engine/store/Store.h"
#include "game/interface/services/ads/AdsController.h"
#include "game/interface/services/analytics/Analytics.h"

namespace qh {
namespace {

constexpr std::string_view kAdsWatchedKey = "AdsWatched";
constexpr std::array kReportedCounts{10, 20, 30, 40, 50, 75, 100};

void SetGameRunning(bool running) {
    Time::SetScale(running ? 1 : 0);
    SoundListener::SetVolume(running ? 1 : 0);
}

}  // namespace

void AdBreak::Show(AdType type, Callback<> onWatched, Callback<> afterReport) {
    AdsController& ads = AdsController::Instance();
    if (std::exchange(RunLocal<AdBreak>().waitingForAdEnd, true)) {
        return;
    }
    const auto completion = [type, onWatched, afterReport](bool success) {
        SetGameRunning(true);
        // A watched rewarded video reports true and then false; the second report finds the flag
        // cleared and stops here.
        if (!std::exchange(RunLocal<AdBreak>().waitingForAdEnd, false) || !success) {
            return;
        }
        onWatched();
        Analytics::SendEvent("af_ads_success");
        Analytics::SendEvent(type == AdType::unskipablevideo ? "af_ads_success_rv" : "af_ads_success_int");
        TrackAdsWatched();
        afterReport();
    };
    // Must precede `ShowAd`, which may report before it returns: stopping the game afterwards
    // would leave it stopped.
    SetGameRunning(false);
    // Tied to the controller, so that the game runs again even if the placement is gone by then.
    ads.ShowAd(type, {ads, completion});
}

void AdBreak::TrackAdsWatched() {
    // The clamp keeps the sum from overflowing and counts a negative stored value as 0. A stored 9
    // becomes 10 and sends `ads_watched_10_times`.
    const int watched = std::clamp(Store::GetInt(kAdsWatchedKey), 0, std::numeric_limits<int>::max() - 1) + 1;
    Store::SetInt(kAdsWatchedKey, watched);
    if (std::ranges::find(kReportedCounts, watched) != kReportedCounts.end()) {
        Analytics::SendEvent(fmt::format("ads_watched_{}_times", watched));
    }
}

}  // namespace qh
