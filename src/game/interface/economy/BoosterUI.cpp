/*
 * Runs a shop card that offers one booster for a watched video or for crystals. `SetBooster` fills
 * the card and picks its button, `OnlyForCrystals` changes the way of paying, and both ways end in
 * `Grant`, after which `buyed` blocks another purchase. Separately, `ShowInfo` and `Frame` share
 * `skip` and `hideInfo` to open and close the description.
 */
#include "game/interface/economy/BoosterUI.h"

#include "engine/data/Description.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/core/localization/Localizer.h"
#include "game/days/GameController.h"
#include "game/days/GameState.h"
#include "game/interface/economy/Booster.h"
#include "game/interface/economy/Wallet.h"
#include "game/interface/services/ads/AdBreak.h"
#include "game/interface/services/analytics/Analytics.h"

namespace qh {

REGISTER_COMPONENT(BoosterUI);

void BoosterUI::Describe(Description<BoosterUI>& card) {
    card.Field("icon", &BoosterUI::icon)
        .Field("btnBuyWAds", &BoosterUI::btnBuyWAds)
        .Field("btnBuyWCrystals", &BoosterUI::btnBuyWCrystals)
        .Field("btnActive", &BoosterUI::btnActive)
        .Field("price", &BoosterUI::price)
        .Field("pnlDescription", &BoosterUI::pnlDescription)
        .Field("lblDescription", &BoosterUI::lblDescription)
        .Field("lblShortDescription", &BoosterUI::lblShortDescription)
        .Field("booster", &BoosterUI::booster)
        .Method("Buy", &BoosterUI::Buy)
        .Method("OnlyForCrystals", &BoosterUI::OnlyForCrystals)
        .Method("ShowInfo", &BoosterUI::ShowInfo);
}

void BoosterUI::Enabled() {
    pnlDescription->SetActive(false);
}

void BoosterUI::Frame() {
    // Sits out one pass after `ShowInfo` opens the panel, so that the press which opened it is not
    // taken as one to close it.
    if (std::exchange(skip, false)) {
        return;
    }
    if (pnlDescription->IsSwitchedOn() && Input::PointerWentDown()) {
        // The press is only noted here; the panel closes on the next pass without a new press, so
        // one in frame 10 closes it in frame 11.
        hideInfo = true;
    } else if (std::exchange(hideInfo, false)) {
        pnlDescription->SetActive(false);
    }
}

void BoosterUI::SetBooster(Ref<Booster> offered) {
    if (!offered) {
        Object().SetActive(false);
        return;
    }
    booster = offered;
    // A purchase still waiting from earlier shows as active, and `Buy` then does nothing.
    buyed = booster->IsWaiting();
    onlyForCrystals = false;
    ShowOnly(buyed ? btnActive : btnBuyWAds);

    const std::string& name = booster->Object().name;
    icon->sprite = booster->icon;
    price->text = std::to_string(booster->price);
    lblDescription->text = Localizer::GetString("boosterdesc" + name, booster->longDescription);
    lblShortDescription->text = Localizer::GetString("boostershortdesc" + name, booster->shortDescription);
}

void BoosterUI::OnlyForCrystals() {
    // Once bought, the active button must stay, so the switch to crystals is refused.
    if (!buyed) {
        onlyForCrystals = true;
        ShowOnly(btnBuyWCrystals);
    }
}

void BoosterUI::Buy() {
    if (buyed) {
        return;
    }
    if (!onlyForCrystals) {
        // Nothing is granted yet; that waits for the callback.
        AdBreak::Show(AdType::unskipablevideo, {this, &BoosterUI::OnVideoWatched});
    } else if (const Ref<Wallet> crystals = Wallet::Crystals(); crystals->Amount() >= booster->price) {
        crystals->Spend(booster->price);
        Grant();
    }
}

void BoosterUI::ShowInfo() {
    const bool show = !pnlDescription->IsSwitchedOn();
    pnlDescription->SetActive(show);
    if (show) {
        // Drops a press noted earlier, which would otherwise close the panel just opened.
        hideInfo = false;
        skip = true;
    }
}

void BoosterUI::ShowOnly(Ref<SceneObject> button) const {
    for (const Ref<SceneObject>& each : {btnBuyWAds, btnBuyWCrystals, btnActive}) {
        each->SetActive(each == button);
    }
}

// The `onBuy` callbacks run first, while `buyed` is still false and before the game applies the
// booster.
void BoosterUI::Grant() {
    booster->Buyed();
    ShowOnly(btnActive);
    buyed = true;
    GameController::Instance().ApplyBooster(booster);
}

void BoosterUI::OnVideoWatched() {
    Grant();
    // Sent for the video route alone; a purchase with crystals goes straight to `Grant`.
    Analytics::SendEvent("BoosterForAd", 0,
                         {"fb_level", GameState::Instance().currentTask, "fb_description", booster->Object().name});
}

}  // namespace qh
