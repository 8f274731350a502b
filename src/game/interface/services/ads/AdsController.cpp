/*
 * Chooses a provider for each ad and passes the caller's completion on to it. Start-up runs as a
 * routine that waits for the settings, hands them to the providers and initialises these; until it
 * sets `ready`, no ad is reported as ready. `ShowAd` first lets the providers draw by chance and
 * parity of `count`, then falls back on the first one that has an ad. Banner requests are only
 * noted, and `Frame` serves them once a banner is ready.
 */
#include "game/interface/services/ads/AdsController.h"

#include <fmt/core.h>

#include "engine/data/Description.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/services/Device.h"
#include "engine/services/Platform.h"
#include "game/interface/services/TrueOrFalse.h"
#include "game/interface/services/legacy/AdsSettings.h"
#include "game/interface/services/legacy/Logger.h"

namespace qh {
namespace {

constexpr float kSettingsWaitSeconds = 30;
constexpr float kCertainChance = 100;  ///< Percent.

bool IsUsable(const Ref<AdsProvider>& provider) {
    return provider && provider->IsEnabled();
}

}  // namespace

REGISTER_COMPONENT(AdsController);

void AdsController::Describe(Description<AdsController>& controller) {
    controller.Field("providers", &AdsController::providers)
        .Field("adsSettings", &AdsController::adsSettings)
        .Method("RemoveProvider", &AdsController::RemoveProvider)
        .Method("HideBanner", &AdsController::HideBanner)
        .Method("ShowTopBanner", &AdsController::ShowTopBanner)
        .Method("TryToShowVideoBanner", &AdsController::TryToShowVideoBanner)
        .Method("TryToShowVideoBannerSkippable", &AdsController::TryToShowVideoBannerSkippable);
}

AdsController& AdsController::Instance() {
    if (!instance) {
        // The scene's own controller may be further down the queue of objects being created.
        instance = FindFirst<AdsController>();
    }
    // Relies on `Created` running inside `Add`, since that is what sets `instance`. Nothing new is
    // created while the world is torn down.
    if (!instance && !World::Current().IsTearingDown()) {
        SceneObject::Create("AdsController")->Add<AdsController>();
    }
    return *instance;
}

// The first controller stays across scene loads. A later scene that brings its own loses that
// whole object here, and the providers listed on it are not taken over.
void AdsController::Created() {
    if (instance && instance != this) {
        Destroy(Object());
        return;
    }
    instance = this;
    Object().KeepAcrossLoads();
}

void AdsController::FirstFrame() {
    if (!ready) {
        Platform::Current().GetDevice().SetKeepAwake(true);
        StartRoutine(InitProviders());
    }
}

Routine AdsController::InitProviders() {
    // Real time, so a stopped game does not prolong the wait. Without settings there is no wait,
    // and after 30 seconds start-up goes on even if they are not ready.
    for (float timer = kSettingsWaitSeconds; adsSettings && !adsSettings->ready && timer > 0;) {
        timer -= Time::RealDelta();
        co_await NextFrame();
    }
    // A loop of its own, so that every provider has the settings before the first `Init` runs.
    for (const Ref<AdsProvider>& provider : providers) {
        provider->SetSettings(adsSettings);
    }
    for (const Ref<AdsProvider>& provider : providers) {
        provider->Init();
    }
    // Means that `Init` was called on the providers, not that they have finished: one may still be
    // waiting for its network.
    ready = true;
}

void AdsController::Frame() {
    if (!ready) {
        return;
    }
    // The request stays pending until a banner is ready, and is cleared before the call so that it
    // is served once.
    if (shouldShowBanner && IsAdReady(AdType::banner)) {
        shouldShowBanner = false;
        ShowAd(AdType::banner);
    }
    // By index, since an update may remove providers.
    for (size_t i = 0; i < providers.size(); ++i) {
        if (IsUsable(providers[i])) {
            providers[i]->update();
        }
    }
}

void AdsController::ShowAd(AdType type, Callback<bool> onFinish) {
    // Debug mode reports true even before start-up is done; otherwise an unready controller
    // reports false. `IsAdReady` ignores debug mode, so callers that ask it first still need a
    // provider with an ad.
    if (debugMode || !ready) {
        onFinish(debugMode);
        return;
    }
    Logger& logger = Logger::Instance();
    logger.Log(fmt::format("ShowAd {}  {}", EnumNames(type).at(static_cast<size_t>(type)), TrueOrFalse(!onFinish)));

    Ref<AdsProvider> chosen = DrawProvider(type);
    if (!chosen) {
        chosen = FirstReadyProvider(type);
    }
    if (!chosen) {
        logger.Log(fmt::format("Failed {}", TrueOrFalse(IsAdReady(type))));
        onFinish(false);
        return;
    }
    logger.Log("Show " + chosen->provider);
    chosen->ShowAd(type, std::move(onFinish));
    // Counts ads of all types, banners included, and so flips the parity for the next draw. It
    // follows the provider's call, so an ad requested from a completion that runs inside that call
    // still sees the old count.
    ++count;
}

// Each provider rolls for itself, in list order. With two ready ones at 50 percent that both take
// part, the first wins half the draws and the second a quarter; the last quarter yields null, and
// `ShowAd` then takes the first ready one.
Ref<AdsProvider> AdsController::DrawProvider(AdType type) const {
    const bool isOdd = count % 2 != 0;
    for (const Ref<AdsProvider>& provider : providers) {
        const bool takesPart = IsUsable(provider) && (isOdd ? provider->onOdd : provider->onEven);
        // A chance of 0 never wins here, as no roll is below 0; such a provider serves only as a
        // fallback.
        if (takesPart && Random::Range(0.0F, kCertainChance) < provider->chance && provider->IsAdReady(type)) {
            return provider;
        }
    }
    return nullptr;
}

// Ignores chance and parity, so an ad that any enabled provider has ready can be shown.
Ref<AdsProvider> AdsController::FirstReadyProvider(AdType type) const {
    for (const Ref<AdsProvider>& provider : providers) {
        if (IsUsable(provider) && provider->IsAdReady(type)) {
            return provider;
        }
    }
    return nullptr;
}

bool AdsController::IsAdReady(AdType type) const {
    return ready && FirstReadyProvider(type);
}

void AdsController::RemoveProvider(const std::string& name) {
    std::erase_if(providers, [&name](const Ref<AdsProvider>& each) { return each->provider == name; });
}

bool AdsController::IsBannerShowing() const {
    return std::ranges::any_of(providers, [](const Ref<AdsProvider>& each) { return each->IsBannerShowing(); });
}

void AdsController::HideBanner() {
    for (const Ref<AdsProvider>& provider : providers) {
        provider->HideBanner();
    }
    // Withdraws a pending request too, or `Frame` would bring up a banner after it was hidden.
    shouldShowBanner = false;
}

void AdsController::TryToShowVideoBanner() {
    if (IsAdReady(AdType::unskipablevideo)) {
        ShowAd(AdType::unskipablevideo, {this, &AdsController::OnVideoBannerFinished});
    }
}

void AdsController::OnVideoBannerFinished(bool success) {
    if (success) {
        onVideoFinished();
    }
}

void AdsController::TryToShowVideoBannerSkippable(bool /*useOwnAds*/) {
    if (IsAdReady(AdType::skipablevideo)) {
        ShowAd(AdType::skipablevideo);
    }
}

}  // namespace qh
