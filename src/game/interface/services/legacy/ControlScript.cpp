/*
 * Runs a test panel with one dropdown for the provider and one for the ad type. FirstFrame fills
 * both; a choice in either goes through Check, which enables the chosen providers and shows
 * whether an ad of the chosen type is ready. ShowAd and Check read the type from the dropdown
 * through ChosenType, so no copy of the choice is kept.
 */
#include "game/interface/services/legacy/ControlScript.h"

#include "engine/data/Description.h"
#include "engine/data/Scenes.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "game/interface/services/ads/AdsController.h"

namespace qh {

REGISTER_COMPONENT(ControlScript);

void ControlScript::Describe(Description<ControlScript>& panel) {
    panel.Field("adsProvider", &ControlScript::adsProvider)
        .Field("adType", &ControlScript::adType)
        .Field("providers", &ControlScript::providers)
        .Field("adsController", &ControlScript::adsController)
        .Field("lblReady", &ControlScript::lblReady)
        .Method("AdsProviderSelected", &ControlScript::AdsProviderSelected)
        .Method("AdTypeSelected", &ControlScript::AdTypeSelected)
        .Method("ShowAd", &ControlScript::ShowAd)
        .Method("LoadScene", &ControlScript::LoadScene);
}

void ControlScript::FirstFrame() {
    Log::Info("Time scale {}", Time::Scale());
    // The panel starts at normal speed, whatever scale was in force before; the old one is logged
    // first.
    Time::SetScale(1);

    adType->SetOptions({AdsProvider::kAdTypeNames.begin(), AdsProvider::kAdTypeNames.end()});
    // "All" takes position 0, so provider i stands at i + 1. Check depends on this order.
    std::vector<std::string> names{"All"};
    for (const Ref<AdsProvider>& provider : providers) {
        names.push_back(provider->Object().name);
    }
    adsProvider->SetOptions(std::move(names));
}

void ControlScript::AdsProviderSelected(int index) {
    // The index serves only the log line, and at() throws if it is out of range. Check reads the
    // dropdown's own value, which must already be the new one.
    Log::Info("AdsProvider selected {}", adsProvider->Options().at(index));
    Check();
}

void ControlScript::AdTypeSelected(int index) {
    Log::Info("AdType selected {}", adType->Options().at(index));
    Check();
}

void ControlScript::Check() {
    // The first option is "All".
    const auto chosen = static_cast<size_t>(adsProvider->Value());
    for (size_t i = 0; i < providers.size(); ++i) {
        // With three providers, choice 2 enables only providers[1], and choice 0 enables all
        // three.
        providers[i]->SetEnabled(chosen == 0 || chosen == i + 1);
    }
    // The label is written on a selection, not each frame, so an ad that becomes ready later shows
    // up at the next selection.
    lblReady->text = adsController->IsAdReady(ChosenType()) ? "Ready" : "Not ready";
}

void ControlScript::ShowAd() {
    adsController->ShowAd(ChosenType());
}

void ControlScript::LoadScene(int buildIndex) {
    Scenes::Current().Load(buildIndex);
}

AdType ControlScript::ChosenType() const {
    // The options must stand in the order of the enum's values, counted from 0.
    return static_cast<AdType>(adType->Value());
}

}  // namespace qh
