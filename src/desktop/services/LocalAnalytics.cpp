/*
 * Turns the events of four analytics services into journal records of one shape. Services without
 * a value write 0, and the one without parameters writes an empty set. The social network alone
 * has a delayed start, which `Update` has to advance.
 */
#include "desktop/services/LocalAnalytics.h"

#include <utility>

namespace qh {
namespace {

constexpr float kStartSeconds = 0.2F;

}  // namespace

void LocalSocialNetwork::Initialize(std::function<void()> onFinished, std::function<void(bool)> onGameShown) {
    finishedCallback = std::move(onFinished);
    gameShownCallback = std::move(onGameShown);
    starting.Start(kStartSeconds);
}

void LocalSocialNetwork::SendEvent(const std::string& name, float valueToSum, const AnalyticsValues& parameters) {
    journal.Append({"social", name, valueToSum, parameters});
}

void LocalSocialNetwork::Update(float seconds) {
    if (!starting.Advance(seconds)) {
        return;
    }
    // Set before the callback, which runs after a failed start too. The game has to ask
    // `IsInitialized` to tell the two apart.
    initialized = !failsToStart;
    if (finishedCallback) {
        finishedCallback();
    }
}

void LocalSocialNetwork::SetGameShown(bool shown) const {
    if (gameShownCallback) {
        gameShownCallback(shown);
    }
}

void LocalInstallAttribution::SendEvent(const std::string& name, const AnalyticsTexts& parameters) {
    journal.Append({"attribution", name, 0, AsValues(parameters)});
}

void LocalPlayStatistics::SendEvent(const std::string& name, float value) {
    journal.Append({"statistics", name, value, {}});
}

void LocalMobileMetrics::SendEvent(const std::string& name, const AnalyticsValues& parameters) {
    journal.Append({"metrics", name, 0, parameters});
}

}  // namespace qh
