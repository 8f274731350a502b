#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

#include "engine/services/Service.h"

// Four of the five receivers of analytics events; the fifth is the `AdNetwork`. Sending an event may throw.
namespace qh {

using AnalyticsValue = std::variant<int, bool, std::string>;
using AnalyticsValues = std::map<std::string, AnalyticsValue>;
using AnalyticsTexts = std::map<std::string, std::string>;

/// A social network's app events.
class SocialNetwork : public Service {
public:
    /// `onFinished` runs whether or not it worked. `onGameShown` tells when the network's own dialogs cover the game.
    virtual void Initialize(std::function<void()> onFinished, std::function<void(bool isGameShown)> onGameShown) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ReportActivation() = 0;
    virtual void SendEvent(const std::string& name, float valueToSum, const AnalyticsValues& parameters) = 0;
};

/// Tells which campaign an install came from.
class InstallAttribution : public Service {
public:
    virtual void SetDeveloperKey(const std::string& key) = 0;
    virtual void SetAppId(const std::string& appId) = 0;
    virtual void Initialize(const std::string& developerKey, const std::string& callbackObjectName) = 0;
    virtual void SendEvent(const std::string& name, const AnalyticsTexts& parameters) = 0;
};

/// Collects events about how the game is played.
class PlayStatistics : public Service {
public:
    virtual void Initialize() = 0;
    virtual void SendEvent(const std::string& name, float value) = 0;
};

/// Collects general usage figures of mobile apps.
class MobileMetrics : public Service {
public:
    virtual void SendEvent(const std::string& name, const AnalyticsValues& parameters) = 0;
};

}  // namespace qh
