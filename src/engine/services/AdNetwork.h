#pragma once

#include <functional>
#include <string>

#include "engine/services/AnalyticsServices.h"
#include "engine/services/Service.h"

namespace qh {

enum class AdFormat { Skippable, Rewarded };

/// A rewarded video that was watched to its end reports `RewardEarned` and then `Hidden`.
enum class AdEvent { Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, RewardEarned, Hidden };

/// The ad mediation service: it loads videos, shows them over the game and reports what became of them.
class AdNetwork : public Service {
public:
    virtual void SetKey(const std::string& key) = 0;
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual bool IsInitialized() const = 0;

    virtual void SetAgeRestricted(bool restricted) = 0;
    virtual void SetUserConsent(bool given) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;

    /// Each format has one listener.
    virtual void SetListener(AdFormat format, std::function<void(AdEvent)> listener) = 0;
    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
    /// Uses the loaded video up.
    virtual void Show(AdFormat format, const std::string& unitId) = 0;
    virtual void SetBannerShown(const std::string& unitId, bool shown) = 0;

    virtual void SendEvent(const std::string& name, const AnalyticsTexts& parameters) = 0;
};

}  // namespace qh
