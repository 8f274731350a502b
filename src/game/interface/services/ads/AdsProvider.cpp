/*
 * Supplies the fallback behaviour of a provider without ads, and the fields that derived providers
 * share.
 */
#include "game/interface/services/ads/AdsProvider.h"

#include "engine/data/Description.h"

namespace qh {

REGISTER_COMPONENT(AdsProvider);

void AdsProvider::Describe(Description<AdsProvider>& base) {
    base.Field("provider", &AdsProvider::provider)
        .Field("chance", &AdsProvider::chance)
        .Field("onOdd", &AdsProvider::onOdd)
        .Field("onEven", &AdsProvider::onEven);
}

// Reports false even after a late `Init`, so the caller still gets its answer.
void AdsProvider::ShowAd(AdType /*type*/, Callback<bool> completion) {
    if (!inited) {
        Init();
    }
    completion(false);
}

}  // namespace qh
