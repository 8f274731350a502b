/*
 * Switches the virtual input and the player's walking and looking off when enabled, and back on
 * when disabled.
 */
#include "game/player/walking/MovementDisabler.h"

#include "engine/data/Description.h"
#include "engine/scene/World.h"
#include "game/core/input/InputManager.h"
#include "game/player/hands/PlayerController.h"
#include "game/player/walking/FPSCharacterController.h"

namespace qh {
namespace {

void SetFrozen(bool frozen) {
    InputManager::Instance().disabled = frozen;
    // Without a player, only the input is switched.
    if (PlayerController::instance) {
        PlayerController::instance->Get<FPSCharacterController>()->SetFrozen(frozen);
    }
}

}  // namespace

REGISTER_COMPONENT(MovementDisabler);

void MovementDisabler::Enabled() {
    SetFrozen(true);
}

void MovementDisabler::Disabled() {
    // During teardown the player is left alone, as it may be going away too.
    if (!World::Current().IsTearingDown()) {
        SetFrozen(false);
    }
}

}  // namespace qh
