/*
 * Starts the social network when the component is created, or only reports an activation if the
 * service is already running. Otherwise Initialize gets two callbacks: one reports the activation
 * once start-up has succeeded, the other stops and restarts game time.
 */
#include "game/interface/services/analytics/SocialSdkInit.h"

#include "engine/data/Description.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "engine/services/AnalyticsServices.h"
#include "engine/services/Platform.h"

namespace qh {
namespace {

// Free functions, because the service calls them long after the start-up scene has gone.
void OnInitialized() {
    SocialNetwork& network = Platform::Current().GetSocialNetwork();
    // The callback also runs after a failed start, so the state is asked again.
    if (network.IsInitialized()) {
        network.ReportActivation();
    } else {
        Log::Warning("The social-network SDK failed to initialise");
    }
}

// The flag is true when the game is visible again, despite the function's name.
void OnHideGame(bool isGameShown) {
    Time::SetScale(isGameShown ? 1 : 0);
}

}  // namespace

REGISTER_COMPONENT(SocialSdkInit);

void SocialSdkInit::Created() {
    SocialNetwork& network = Platform::Current().GetSocialNetwork();
    if (network.IsInitialized()) {
        network.ReportActivation();
    } else {
        network.Initialize(OnInitialized, OnHideGame);
    }
}

}  // namespace qh
