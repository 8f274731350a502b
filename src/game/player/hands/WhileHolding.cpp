/*
 * Polls the player's `currentItem` each frame and passes on whether it is set as the active state
 * of `shown`, so no take or release event has to be wired up.
 */
#include "game/player/hands/WhileHolding.h"

#include "engine/data/Description.h"
#include "game/player/hands/PlayerController.h"

namespace qh {

REGISTER_COMPONENT(WhileHolding);

void WhileHolding::Describe(Description<WhileHolding>& holding) {
    holding.Field("shown", &WhileHolding::shown);
}

void WhileHolding::Frame() {
    shown->SetActive(static_cast<bool>(PlayerController::instance->currentItem));
}

}  // namespace qh
