/*
 * Takes 0.2 of calm each time the player enters, so 0.4 becomes 0.2, which is low enough for
 * `Shaker` to start. Without the need nothing happens.
 */
#include "game/household/needs/Splinters.h"

#include "engine/data/Description.h"
#include "engine/physics/Collider.h"
#include "game/household/needs/MomStress.h"
#include "game/player/hands/PlayerController.h"

namespace qh {
namespace {

constexpr float kCalmLost = 0.2F;

}  // namespace

REGISTER_COMPONENT(Splinters);

void Splinters::TriggerEntered(Ref<Collider> other) {
    if (const auto stress = FindFirst<MomStress>(); stress && other->Get<PlayerController>()) {
        stress->level -= kCalmLost;
    }
}

}  // namespace qh
