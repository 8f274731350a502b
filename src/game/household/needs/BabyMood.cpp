/*
 * Turns wish events into time: a satisfied wish adds 20 seconds, a wrong try takes 10.
 */
#include "game/household/needs/BabyMood.h"

#include "engine/data/Description.h"
#include "game/core/events/EventManager.h"

namespace qh {
namespace {

constexpr float kReward = 20;   ///< Seconds.
constexpr float kPenalty = 10;  ///< Seconds.

}  // namespace

REGISTER_COMPONENT(BabyMood);

void BabyMood::Init() {
    Need::Init();
    // Comes after the base `Init`, so that a level set there is overridden.
    level = 1;
    Listen(Events::kWishSatisfied, this, &BabyMood::OnWishSatisfied);
    Listen(Events::kWishUnSatisfied, this, &BabyMood::OnWishUnSatisfied);
}

void BabyMood::OnWishSatisfied() {
    AddSeconds(kReward, true);
}

void BabyMood::OnWishUnSatisfied() {
    AddSeconds(-kPenalty);
}

}  // namespace qh
