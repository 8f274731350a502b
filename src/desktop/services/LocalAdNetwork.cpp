/*
 * Imitates an ad network with countdowns that `Update` advances. Loading, showing and starting
 * only note a request, and the answer reaches the game's callbacks from a later `Update`. Each
 * format has its own slot, but both share `playing`, so one video runs at a time until `Close`
 * ends it.
 */
#include "desktop/services/LocalAdNetwork.h"

#include <utility>

namespace qh {
namespace {

constexpr float kStartSeconds = 0.3F;
constexpr float kLoadSeconds = 0.5F;
constexpr float kSkippableSeconds = 3;
constexpr float kRewardedSeconds = 5;

}  // namespace

void LocalAdNetwork::Initialize(std::function<void()> onInitialized) {
    initializedCallback = std::move(onInitialized);
    // A second call during the delay replaces the callback without starting the wait again.
    if (!starting.IsRunning()) {
        starting.Start(kStartSeconds);
    }
}

void LocalAdNetwork::SetListener(AdFormat format, std::function<void(AdEvent)> listener) {
    SlotOf(format).listener = std::move(listener);
}

void LocalAdNetwork::Load(AdFormat format, const std::string& unitId) {
    Slot& slot = SlotOf(format);
    slot.unitId = unitId;
    // A new request gives up the video that was loaded, and `IsReady` stays false until the delay
    // is over.
    slot.loaded = false;
    slot.loading.Start(kLoadSeconds);
    ++slot.loadRequests;
}

bool LocalAdNetwork::IsReady(AdFormat format, const std::string& unitId) const {
    const Slot& slot = SlotOf(format);
    return slot.loaded && slot.unitId == unitId;
}

void LocalAdNetwork::Show(AdFormat format, const std::string& /*unitId*/) {
    Slot& slot = SlotOf(format);
    slot.showRequested = true;
    // Showing uses up the loaded video, so the next one needs another `Load`. The result is kept
    // apart in `canPlay`, since a `Load` before the next update would not change it.
    slot.canPlay = std::exchange(slot.loaded, false);
}

void LocalAdNetwork::SendEvent(const std::string& name, const AnalyticsTexts& parameters) {
    journal.Append({"ads", name, 0, AsValues(parameters)});
}

void LocalAdNetwork::Update(float seconds) {
    // When the start is set to fail, the callback is not called at all.
    if (starting.Advance(seconds) && !failures.start) {
        initialized = true;
        if (initializedCallback) {
            initializedCallback();
        }
    }
    // Time is added before the slots are updated, so a video that starts in this frame begins at
    // 0.
    if (playing) {
        playing->played += seconds;
    }
    UpdateSlot(AdFormat::Skippable, seconds);
    UpdateSlot(AdFormat::Rewarded, seconds);
}

void LocalAdNetwork::UpdateSlot(AdFormat format, float seconds) {
    Slot& slot = SlotOf(format);
    if (slot.loading.Advance(seconds)) {
        slot.loaded = !failures.load;
        Report(format, slot.loaded ? AdEvent::Loaded : AdEvent::LoadFailed);
    }
    // Read after the load report, so a listener that calls `Show` on `Loaded` is answered in this
    // same update.
    if (!std::exchange(slot.showRequested, false)) {
        return;
    }
    if (!slot.canPlay || playing || failures.display) {
        Report(format, AdEvent::DisplayFailed);
        return;
    }
    playing = PlayingAd{format, format == AdFormat::Rewarded ? kRewardedSeconds : kSkippableSeconds};
    Report(format, AdEvent::Displayed);
}

void LocalAdNetwork::Close() {
    // Emptied before the reports, so a listener that calls `Close` again does nothing. A rewarded
    // video closed after 4 of its 5 seconds reports only `Hidden`; after 5 it reports
    // `RewardEarned` first.
    const std::optional<PlayingAd> closed = std::exchange(playing, std::nullopt);
    if (!closed) {
        return;
    }
    if (closed->format == AdFormat::Rewarded && closed->IsWatched()) {
        Report(closed->format, AdEvent::RewardEarned);
    }
    Report(closed->format, AdEvent::Hidden);
}

void LocalAdNetwork::Report(AdFormat format, AdEvent event) const {
    if (const auto& listener = SlotOf(format).listener) {
        listener(event);
    }
}

}  // namespace qh
