/*
 * Moves the water towards a target height a fraction of the remaining way per frame, so it slows
 * as it nears. `Set` starts the motion and `Frame` ends it.
 */
#include "game/household/legacy/WaterLevel.h"

#include "engine/data/Description.h"
#include "engine/scene/Time.h"

namespace qh {
namespace {

constexpr float kNearEnough = 0.01F;  ///< Metres.

}  // namespace

REGISTER_COMPONENT(WaterLevel);

void WaterLevel::Describe(Description<WaterLevel>& level) {
    level.Field("water", &WaterLevel::water)
        .Field("speed", &WaterLevel::speed)
        .Field("highMin", &WaterLevel::highMin)
        .Field("highMax", &WaterLevel::highMax)
        .Method("Up", &WaterLevel::Up)
        .Method("Down", &WaterLevel::Down)
        .Method("Set", &WaterLevel::Set);
}

void WaterLevel::Frame() {
    if (!changeHigh) {
        return;
    }
    const Vec3 position = water->LocalPosition();
    // Easing only approaches the target, so a small tolerance ends it.
    if (glm::distance(position, targetPos) < kNearEnough) {
        changeHigh = false;
    } else {
        water->SetLocalPosition(Lerp(position, targetPos, speed * Time::Delta()));
    }
}

void WaterLevel::Set(float value) {
    // Keeps the current x and z, so only the height changes, even when called during a move.
    targetPos = water->LocalPosition();
    targetPos.y = value;
    changeHigh = true;
}

}  // namespace qh
