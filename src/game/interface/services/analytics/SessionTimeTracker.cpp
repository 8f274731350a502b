#include "game/interface/services/analytics/SessionTimeTracker.h"

#include <algorithm>
#include <limits>

#include "engine/data/Description.h"
#include "engine/scene/Time.h"
#include "engine/services/AnalyticsServices.h"
#include "engine/services/Platform.h"
#include "engine/store/Store.h"
#include "game/interface/services/analytics/Analytics.h"

namespace qh {
namespace {

constexpr std::string_view kTimeKey = "SessionTime";

}  // namespace

REGISTER_COMPONENT(SessionTimeTracker);

void SessionTimeTracker::Created() {
    if (instance) {
        Destroy(Object());
        return;
    }
    instance = this;
    Object().KeepAcrossLoads();
    previousTime = std::max(Store::GetInt(kTimeKey), 0);
    reportPending = Store::Has(kSessionKey);
}

void SessionTimeTracker::TrackInGameTime() {
    time += Time::RealDelta();
    if (time > TimeThreshold) {
        // Until the last run's report is out, its figure is the stored one.
        if (!reportPending) {
            Store::SetInt(kTimeKey, TimeThreshold);
        }
        TimeThreshold += kTimeStep;
    }
}

Routine SessionTimeTracker::OpenSession() {
    while (!Platform::Current().GetSocialNetwork().IsInitialized()) {
        co_await NextFrame();
    }
    if (reportPending) {
        sessionID = std::clamp(Store::GetInt(kSessionKey), 0, std::numeric_limits<int>::max() - 1);
        // Analytics holds back an event until the ad network is up too, but only for as long as its scene lasts, and
        // the ad network starts in Main, after the boot scene has gone. This tracker lasts the whole run, so it waits
        // instead. The store keeps the last run's number and time until then, so a run that ends meanwhile leaves
        // its report to the next launch.
        while (!Analytics::IsReady()) {
            co_await NextFrame();
        }
        Analytics::SendEvent("SessionTime", static_cast<float>(previousTime), {"fb_session_id", sessionID});
        reportPending = false;
    }
    Store::SetInt(kSessionKey, ++sessionID);
    Store::SetInt(kTimeKey, TimeThreshold - kTimeStep);  // this run's time so far, which the frames held back
}

}  // namespace qh
