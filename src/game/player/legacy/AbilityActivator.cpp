/*
 * Polls a virtual button and a key each frame and starts the Ability found on the same object by
 * Created. Both going down in one frame still give a single StartInteraction, whose result is
 * ignored.
 */
#include "game/player/legacy/AbilityActivator.h"

#include "engine/data/Description.h"
#include "engine/input/Input.h"
#include "game/core/input/InputManager.h"
#include "game/player/abilities/Ability.h"

namespace qh {

REGISTER_COMPONENT(AbilityActivator);

void AbilityActivator::Describe(Description<AbilityActivator>& activator) {
    activator.Field("activationButton", &AbilityActivator::activationButton).Field("key", &AbilityActivator::key);
}

void AbilityActivator::Created() {
    ability = Get<Ability>();
}

void AbilityActivator::Frame() {
    if (InputManager::Instance().GetButtonDown(activationButton) || Input::KeyWentDown(key)) {
        ability->StartInteraction();
    }
}

}  // namespace qh
