/*
 * Decides what may go under the tap and docks the player there to wash it. ApplyItem tests the
 * offer with IsAppropriate, stores it and calls DockPlayer. ReachOut reads the stored item to pick
 * the animations and the duration in seconds.
 */
#include "game/household/objects/Washbasin.h"

#include "engine/animation/AnimationClip.h"
#include "engine/data/Description.h"
#include "engine/scene/Log.h"
#include "game/household/baby/Baby.h"
#include "game/household/objects/Water.h"
#include "game/player/hands/Hand.h"
#include "game/player/hands/PlayerController.h"

namespace qh {
namespace {

constexpr float kHandWashing = 1.5F;  ///< Seconds.
constexpr float kItemWashing = 2;     ///< Seconds.

bool IsBaby(const Ref<Item>& item) {
    return item && item->Get<Baby>();
}

}  // namespace

REGISTER_COMPONENT(Washbasin);

void Washbasin::Describe(Description<Washbasin>& basin) {
    basin.Base<Dock>()
        .Field("washHandLeft", &Washbasin::washHandLeft)
        .Field("washHandRight", &Washbasin::washHandRight)
        .Field("washItem", &Washbasin::washItem)
        .Field("water", &Washbasin::water)
        .Method("ApplyItem", &Washbasin::ApplyItem);
}

// An empty offer passes the baby test, which is how bare hands are accepted. The controller is
// tested here so that ApplyItem may use the instance right after.
bool Washbasin::IsAppropriate(Ref<Item> offered) const {
    return !IsBaby(offered) && !IsDocked() && water->Object().IsActive() && PlayerController::instance;
}

void Washbasin::ApplyItem(Ref<Item> offered) {
    Log::Info("Apply {}", NameOf(offered));
    // "Act" offers nothing, even with the baby in her arms.
    if (IsAppropriate(offered) && !IsBaby(PlayerController::instance->currentItem)) {
        // Stored before docking, because ReachOut chooses by it; an empty offer also clears the
        // item of an earlier wash.
        item = offered;
        DockPlayer();
    }
}

float Washbasin::ReachOut(const PlayerController& hands) const {
    if (item) {
        hands.rightHand->Play(washItem);
        return kItemWashing;
    }
    hands.leftHand->Play(washHandLeft);
    hands.rightHand->Play(washHandRight);
    return kHandWashing;
}

}  // namespace qh
