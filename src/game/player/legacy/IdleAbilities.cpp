/*
 * Registers three abilities and describes two of them, starting from the description of their base
 * Ability. Found and Lost are exposed by name and just log the object's name; neither changes any
 * state.
 */
#include "game/player/legacy/IdleAbilities.h"

#include "engine/data/Description.h"
#include "engine/scene/Log.h"

namespace qh {

REGISTER_COMPONENT(AbilityDrop);
REGISTER_COMPONENT(AbilityUnlock);
REGISTER_COMPONENT(OpenDoorAbility);

void AbilityUnlock::Describe(Description<AbilityUnlock>& ability) {
    ability.Base<Ability>().Field("key", &AbilityUnlock::key).Method("Used", &AbilityUnlock::Used);
}

void OpenDoorAbility::Describe(Description<OpenDoorAbility>& ability) {
    ability.Base<Ability>().Method("Found", &OpenDoorAbility::Found).Method("Lost", &OpenDoorAbility::Lost);
}

void OpenDoorAbility::Found() const {
    Log::Info("Found {}", Object().name);
}

void OpenDoorAbility::Lost() const {
    Log::Info("Lost {}", Object().name);
}

}  // namespace qh
