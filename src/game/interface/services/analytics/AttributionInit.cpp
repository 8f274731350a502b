/*
 * Passes the fields named in Describe to the install-attribution service on the component's first
 * frame. The key and the app id are set before Initialize, which takes the key again together with
 * the name of the callback object.
 */
#include "game/interface/services/analytics/AttributionInit.h"

#include "engine/data/Description.h"
#include "engine/services/AnalyticsServices.h"
#include "engine/services/Platform.h"

namespace qh {

REGISTER_COMPONENT(AttributionInit);

void AttributionInit::Describe(Description<AttributionInit>& init) {
    init.Field("developerKey", &AttributionInit::developerKey)
        .Field("appId", &AttributionInit::appId)
        .Field("callbackObjectName", &AttributionInit::callbackObjectName);
}

void AttributionInit::FirstFrame() {
    InstallAttribution& attribution = Platform::Current().GetInstallAttribution();
    attribution.SetDeveloperKey(developerKey);
    attribution.SetAppId(appId);
    attribution.Initialize(developerKey, callbackObjectName);
}

}  // namespace qh
