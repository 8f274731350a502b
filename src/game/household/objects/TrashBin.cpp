/*
 * Turns each used nappy that enters the bin into a single payment. OnEnter and OnExit track
 * whether the nappy lies in the bin, while a flag on the nappy itself tells whether it has been
 * paid for. During a day PayBonus draws the reward and shows it; otherwise an event reports the
 * nappy.
 */
#include "game/household/objects/TrashBin.h"

#include <fmt/core.h>

#include "engine/data/Description.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Random.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/EventNames.h"
#include "game/core/localization/Localizer.h"
#include "game/days/GameController.h"
#include "game/days/GameState.h"
#include "game/household/baby/DiaperUsed.h"
#include "game/household/needs/BabyMood.h"
#include "game/household/tasks/TaskManager.h"

namespace qh {
namespace {

constexpr int kMostCrystals = 3;
constexpr int kBonusSeconds = 10;

}  // namespace

REGISTER_COMPONENT(TrashBin);

void TrashBin::Describe(Description<TrashBin>& bin) {
    bin.Field("lblReward", &TrashBin::lblReward)
        .Field("imgReward", &TrashBin::imgReward)
        .Method("OnEnter", &TrashBin::OnEnter)
        .Method("OnExit", &TrashBin::OnExit);
}

void TrashBin::OnEnter(Ref<Collider> other) {
    const Ref<DiaperUsed> diaper = other->Get<DiaperUsed>();
    if (!diaper) {
        return;
    }
    diaper->inBin = true;
    if (diaper->counted) {
        return;
    }
    if (GameState::InDay()) {
        PayBonus();
    } else {
        EventManager::Instance().TriggerEvent(Events::kPampersInTrashbin, {diaper, this});
    }
    // The flag stays on the nappy and OnExit leaves it set, so taking the nappy out and throwing
    // it in again pays nothing.
    diaper->counted = true;
}

void TrashBin::OnExit(Ref<Collider> other) const {
    if (const Ref<DiaperUsed> diaper = other->Get<DiaperUsed>()) {
        diaper->inBin = false;
    }
}

// A draw of 2 shows "+2" and adds 2 to the controller's reward. A draw of 0 shows "+10" with the
// localized unit and gives the mood 10 seconds, if the day has that need.
void TrashBin::PayBonus() const {
    // A draw of no crystals pays in time instead.
    const int crystals = Random::Range(0, kMostCrystals + 1);
    if (crystals > 0) {
        lblReward->text = fmt::format("+{}", crystals);
        GameController::Instance().reward += crystals;
    } else {
        lblReward->text = fmt::format("+{}{}", kBonusSeconds, Localizer::GetString("sec", "сек"));
        if (const Ref<BabyMood> mood = TaskManager::Instance().GetNeed<BabyMood>()) {
            mood->AddSeconds(kBonusSeconds, true);
        }
    }
    imgReward->Object().SetActive(crystals > 0);
    lblReward->Object().SetActive(true);
}

}  // namespace qh
