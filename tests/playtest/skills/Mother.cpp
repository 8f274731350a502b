/*
 * Reads the hands, the walker and the lessons' focus to tell whether she sits and whether she can
 * act.
 */
#include "playtest/skills/Mother.h"

#include "game/days/tutorials/TutorialManager.h"
#include "game/player/abilities/AbilitySit.h"

namespace qh::playtest::mother {

bool IsSeated() {
    return Hands().Get<AbilitySit>()->IsSeated();
}

bool IsFree() {
    // Without a lesson manager, no lesson counts as turning her.
    const Ref<TutorialManager> lessons = TutorialManager::Existing();
    const bool isBeingTurned = lessons && lessons->focus.IsTurning();
    return !Hands().IsBusy() && !Walker().disableRotation && !isBeingTurned;
}

}  // namespace qh::playtest::mother
