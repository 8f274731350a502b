#include "game/household/needs/MomStress.h"

#include "engine/data/Description.h"
#include "game/core/events/EventManager.h"

namespace qh {
namespace {

constexpr float kAsGoodAsNone = 0.001F;

}  // namespace

REGISTER_COMPONENT(MomStress);

void MomStress::FirstFrame() {
    // Too late for the day's first wish, which therefore costs her nothing.
    Listen(Events::kNewWish, this, &MomStress::OnNewWish);
}

void MomStress::OnNewWish() {
    level -= speed;
    if (level < kAsGoodAsNone) {
        level = 0;
    }
}

}  // namespace qh
