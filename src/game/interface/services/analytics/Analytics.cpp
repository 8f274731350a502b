/*
 * Sends one game event to five outside services, each in the form it takes: typed values, texts,
 * or just the name and sum. SendEvent asks IsReady first; if the answer is no, it starts Resend on
 * the singleton, which polls and then calls SendEvent again. FirstFrame starts the play
 * statistics, which IsReady does not ask about.
 */
#include "game/interface/services/analytics/Analytics.h"

#include "engine/data/Description.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/Platform.h"
#include "game/interface/services/TrueOrFalse.h"

namespace qh {
namespace {

constexpr float kResendSeconds = 0.5F;

struct TextForm {
    // Without its own overload a bool would convert to int and be written as a number.
    std::string operator()(int value) const { return std::to_string(value); }
    std::string operator()(bool value) const { return TrueOrFalse(value); }
    std::string operator()(const std::string& value) const { return value; }
};

}  // namespace

REGISTER_COMPONENT(Analytics);

void Analytics::FirstFrame() {
    Platform::Current().GetPlayStatistics().Initialize();
}

bool Analytics::IsReady() {
    Platform& platform = Platform::Current();
    return platform.GetSocialNetwork().IsInitialized() && platform.GetAdNetwork().IsInitialized();
}

bool Analytics::SendEvent(const std::string& evtName, float toSum, const Parameters& parameters) {
    if (!IsReady()) {
        // False is returned although the event is still waiting here, so a caller that repeats it
        // on false would send it twice.
        Instance().StartRoutine(Resend(evtName, toSum, parameters));
        return false;
    }

    AnalyticsValues values;
    AnalyticsTexts texts;
    // Writing i + 1 on the left keeps an empty list from wrapping below zero and drops a last key
    // without a value: of three entries, only 0 and 1 are used.
    for (size_t i = 0; i + 1 < parameters.size(); i += 2) {
        // A pair whose key is not a string is skipped; a repeated key keeps its last value.
        if (const auto* key = std::get_if<std::string>(&parameters[i])) {
            values[*key] = parameters[i + 1];
            texts[*key] = std::visit(TextForm(), parameters[i + 1]);
        }
    }

    // Trouble in an outside service must not reach the game.
    try {
        Platform& platform = Platform::Current();
        platform.GetSocialNetwork().SendEvent(evtName, toSum, values);
        platform.GetInstallAttribution().SendEvent(evtName, texts);
        platform.GetAdNetwork().SendEvent(evtName, texts);
        platform.GetPlayStatistics().SendEvent(evtName, toSum);
        platform.GetMobileMetrics().SendEvent(evtName, values);
    } catch (const std::exception&) {
        // Services called before the one that threw have already had the event.
        return false;
    }
    return true;
}

// The arguments are copies, since the routine outlives the caller's references. With services up
// after 0.7 seconds, the checks at 0 and 0.5 fail, the one at 1.0 succeeds and the event goes out
// at about 1.5.
Routine Analytics::Resend(std::string evtName, float toSum, Parameters parameters) {
    // Asked before the wait, which gives services that have only just started a moment to settle.
    for (bool ready = false; !ready;) {
        ready = IsReady();
        co_await Seconds(kResendSeconds);
    }
    SendEvent(evtName, toSum, parameters);
}

}  // namespace qh
