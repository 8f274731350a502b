#pragma once

#include <array>
#include <optional>

#include "desktop/services/AnalyticsJournal.h"
#include "desktop/services/Countdown.h"
#include "engine/services/AdNetwork.h"

namespace qh {

/// The video that is on the screen.
struct PlayingAd {
    float SecondsLeft() const { return length - played; }
    bool IsWatched() const { return played >= length; }

    AdFormat format = AdFormat::Skippable;
    float length = 0;  ///< Seconds.
    float played = 0;  ///< Seconds.
};

/// Plays the part of an ad network, delays and all. Its videos are a placeholder card that waits to be closed.
class LocalAdNetwork : public AdNetwork {
public:
    /// What tests can make go wrong.
    struct Failures {
        bool start = false;
        bool load = false;
        bool display = false;
    };

    explicit LocalAdNetwork(const AnalyticsJournal& target) : journal(target) {}

    void SetKey(const std::string& /*key*/) override {}
    void Initialize(std::function<void()> onInitialized) override;
    bool IsInitialized() const override { return initialized; }
    void SetAgeRestricted(bool restricted) override { ageRestricted = restricted; }
    void SetUserConsent(bool given) override { userConsent = given; }
    void SetDoNotSell(bool refused) override { doNotSell = refused; }
    void SetListener(AdFormat format, std::function<void(AdEvent)> listener) override;
    void Load(AdFormat format, const std::string& unitId) override;
    bool IsReady(AdFormat format, const std::string& unitId) const override;
    void Show(AdFormat format, const std::string& unitId) override;
    void SetBannerShown(const std::string& /*unitId*/, bool shown) override { bannerShown = shown; }
    void SendEvent(const std::string& name, const AnalyticsTexts& parameters) override;

    void Update(float seconds);
    const std::optional<PlayingAd>& Playing() const { return playing; }
    /// What the card's close button does. A rewarded video gives its reward now, if it has run to its end.
    void Close();
    int LoadRequests(AdFormat format) const { return SlotOf(format).loadRequests; }

    Failures failures;
    // What the game has set so far.
    std::optional<bool> ageRestricted;
    std::optional<bool> userConsent;
    std::optional<bool> doNotSell;
    bool bannerShown = false;

private:
    /// The one video of a format.
    struct Slot {
        std::function<void(AdEvent)> listener;
        std::string unitId;
        Countdown loading;
        bool loaded = false;
        bool showRequested = false;
        bool canPlay = false;  ///< The video was loaded when the game asked to show it.
        int loadRequests = 0;
    };

    Slot& SlotOf(AdFormat format) { return slots.at(static_cast<std::size_t>(format)); }
    const Slot& SlotOf(AdFormat format) const { return slots.at(static_cast<std::size_t>(format)); }
    void UpdateSlot(AdFormat format, float seconds);
    void Report(AdFormat format, AdEvent event) const;

    const AnalyticsJournal& journal;
    std::function<void()> initializedCallback;
    Countdown starting;
    bool initialized = false;
    std::array<Slot, 2> slots;
    std::optional<PlayingAd> playing;
};

}  // namespace qh
