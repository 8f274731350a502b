#pragma once

#include "desktop/services/AnalyticsJournal.h"
#include "desktop/services/Countdown.h"

// Stand-ins for the analytics services. Their public fields show what the game told them.
namespace qh {

/// Starts after a moment and then writes its events to the journal.
class LocalSocialNetwork : public SocialNetwork {
public:
    explicit LocalSocialNetwork(const AnalyticsJournal& target) : journal(target) {}

    void Initialize(std::function<void()> onFinished, std::function<void(bool isGameShown)> onGameShown) override;
    bool IsInitialized() const override { return initialized; }
    void ReportActivation() override { ++activations; }
    void SendEvent(const std::string& name, float valueToSum, const AnalyticsValues& parameters) override;

    void Update(float seconds);
    /// Acts as if one of the network's own dialogs had opened or closed.
    void SetGameShown(bool shown) const;

    bool failsToStart = false;
    int activations = 0;

private:
    const AnalyticsJournal& journal;
    std::function<void()> finishedCallback;
    std::function<void(bool)> gameShownCallback;
    Countdown starting;
    bool initialized = false;
};

/// Writes its events to the journal.
class LocalInstallAttribution : public InstallAttribution {
public:
    explicit LocalInstallAttribution(const AnalyticsJournal& target) : journal(target) {}

    void SetDeveloperKey(const std::string& /*key*/) override {}
    void SetAppId(const std::string& id) override { appId = id; }
    void Initialize(const std::string& /*key*/, const std::string& /*objectName*/) override { initialized = true; }
    void SendEvent(const std::string& name, const AnalyticsTexts& parameters) override;

    std::string appId;
    bool initialized = false;

private:
    const AnalyticsJournal& journal;
};

/// Writes its events to the journal.
class LocalPlayStatistics : public PlayStatistics {
public:
    explicit LocalPlayStatistics(const AnalyticsJournal& target) : journal(target) {}

    void Initialize() override { initialized = true; }
    void SendEvent(const std::string& name, float value) override;

    bool initialized = false;

private:
    const AnalyticsJournal& journal;
};

/// Writes its events to the journal.
class LocalMobileMetrics : public MobileMetrics {
public:
    explicit LocalMobileMetrics(const AnalyticsJournal& target) : journal(target) {}

    void SendEvent(const std::string& name, const AnalyticsValues& parameters) override;

private:
    const AnalyticsJournal& journal;
};

}  // namespace qh
