/*
 * Acts out the first lesson in looking and walking, and the visits to the shop. Both kinds of
 * visit go through the same helpers: one opens the shop and turns to the page, the other buys and
 * waits for the roulette. They end by pressing the close button away. The shop is taken from the
 * game controller, which must exist by then.
 */
#include "playtest/play/LaunchLessons.h"

#include <fmt/core.h>

#include "game/days/GameController.h"
#include "game/interface/economy/Shop.h"
#include "playtest/skills/Buttons.h"
#include "playtest/skills/Looking.h"
#include "playtest/skills/Mother.h"
#include "playtest/skills/Walking.h"

namespace qh::playtest {
namespace {

// Seconds.
constexpr float kReadingTime = 1;
constexpr float kLongestRoulette = 20;
constexpr int kSlots = 6;  ///< Of a page of the shop.

constexpr float kGlance = 40;    ///< Degrees.
constexpr float kStroll = 2.5F;  ///< Metres.

}  // namespace

void LearnToMove(Pilot& pilot) {
    pilot.BeginAction("learn to look around");
    pilot.Wait(kReadingTime);
    pilot.ShotOfAction();
    LookRound(pilot, kGlance, 0);
    // The opposite turn takes back the first one, and the walk below aims along the gaze that
    // results.
    LookRound(pilot, -kGlance, 0);

    pilot.BeginAction("learn to walk");
    pilot.Wait(kReadingTime);
    pilot.ShotOfAction();
    const Vec3 start = mother::Feet();
    // The point lies twice as far ahead as she has to walk: with a stroll of 2.5 the aim is 5
    // ahead, so she passes the required distance before she gets there.
    const Vec3 ahead = mother::Eye() + mother::Gaze() * kStroll * 2.0F;
    WalkTo(
        pilot, [start](Vec3 place) { return glm::distance(place, start) > kStroll; }, ahead);

    pilot.Wait(kReadingTime);
    pilot.Shot("learn to start");
}

namespace {

const Ref<const Shop> OpenShopAt(Pilot& pilot, int page) {
    const Ref<const Shop> shop = GameController::Existing()->shop;
    pilot.BeginAction("go shopping");
    pilot.Wait(kReadingTime);
    pilot.ShotOfAction();
    Press(pilot, "BtnShop");
    // The direction is chosen anew at each turn; from page 0 to page 2 she presses BtnNextPage
    // twice. The number of packs bounds the turns, so a page that does not come up cannot keep her
    // here for good.
    for (size_t turns = 0; shop->page != page && turns < shop->packs.size(); ++turns) {
        pilot.Wait(kReadingTime);
        Press(pilot, shop->page < page ? "BtnNextPage" : "BtnPrevPage");
    }
    pilot.Wait(kReadingTime);
    pilot.Shot("shop");
    return shop;
}

void BuyLook(Pilot& pilot, const Ref<const Shop>& shop) {
    Press(pilot, "BtnUnlock");
    pilot.Wait(kReadingTime);
    // Returning only after the roulette has stopped matters to WearLook, which looks for the
    // unlock button again right after each purchase.
    pilot.Expect([shop] { return !shop->randomizing; }, kLongestRoulette, "the roulette to stop");
    pilot.Shot("bought a look");
}

}  // namespace

void VisitShop(Pilot& pilot, int page) {
    const Ref<const Shop> shop = OpenShopAt(pilot, page);
    if (FindButton("BtnUnlock")) {
        BuyLook(pilot, shop);
    }
    PressAway(pilot, "BtnCloseShop");
}

void WearLook(Pilot& pilot, int page, int slot) {
    const Ref<const Shop> shop = OpenShopAt(pilot, page);
    // She stops once nothing is locked, or when her crystals run out.
    for (int bought = 0; bought < kSlots && FindButton("BtnUnlock"); ++bought) {
        BuyLook(pilot, shop);
    }
    Press(pilot, fmt::format("Slot{}", slot));
    pilot.Wait(kReadingTime);
    pilot.Shot("wears a look");
    PressAway(pilot, "BtnCloseShop");
}

}  // namespace qh::playtest
