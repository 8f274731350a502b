#pragma once

#include <string>
#include <vector>

#include "engine/services/AnalyticsServices.h"
#include "game/core/scene/MonoSingleton.h"

namespace qh {

/// The one road to the five analytics services.
class Analytics : public MonoSingleton<Analytics> {
public:
    /// Keys and values in turn: `{"fb_level", 3, "can_continue", true}`.
    using Parameters = std::vector<AnalyticsValue>;

    /// True when the event reached all five services. Until `IsReady` it is held back, for as long as the scene lasts.
    static bool SendEvent(const std::string& evtName, float toSum = 0, const Parameters& parameters = {});
    /// Whether both the social network and the ad network have started.
    static bool IsReady();

    void FirstFrame() override;

private:
    static Routine Resend(std::string evtName, float toSum, Parameters parameters);
};

}  // namespace qh
