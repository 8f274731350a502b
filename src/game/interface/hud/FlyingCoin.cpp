/*
 * A hidden coin serves as the template, and `Launch` sends off copies of it. A copy's first frame
 * away from its target fixes its speed and wobble by the distance, and each frame then steps
 * towards where the target is now.
 */
#include "game/interface/hud/FlyingCoin.h"

#include "engine/data/Description.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/ui/Rect.h"

namespace qh {
namespace {

// The phase grows by this much per second at any speed: at two flights per second, a flight lasts
// half a second and wobbles through about 7.5 radians.
constexpr float kWobble = 15;  ///< Radians, for a flight of one second.
constexpr float kWobbleSpread = 0.3F;
constexpr float kAtTarget = 0.001F;  ///< Pixels.

}  // namespace

REGISTER_COMPONENT(FlyingCoin);

void FlyingCoin::Describe(Description<FlyingCoin>& coin) {
    coin.Field("target", &FlyingCoin::target)
        .Field("moveSpeed", &FlyingCoin::moveSpeed)
        .Field("amp", &FlyingCoin::amp)
        .Field("scaleDownDist", &FlyingCoin::scaleDownDist);
}

Ref<FlyingCoin> FlyingCoin::Launch(Ref<SceneObject> layer) const {
    const Ref<SceneObject> parent = Object().Parent();
    const Ref<SceneObject> copy = Copy(Object(), parent);
    if (const auto rect = copy->Get<Rect>()) {
        // Brings the transform up to date, in case the panel has not been laid out since it was shown.
        rect->LayOutNow();
    }
    // Moved only after it has been laid out under the parent whose layout gives it its place.
    copy->SetParent(layer ? layer : parent->Parent());
    copy->SetActive(true);
    return copy->Get<FlyingCoin>();
}

void FlyingCoin::Frame() {
    Transform& coin = GetTransform();
    const Vec3 way = target ? target->Position() - coin.Position() : Vec3(0);
    const float distance = glm::length(way);
    // Also keeps the division by the distance below from dividing by zero.
    if (distance < kAtTarget) {
        Destroy(Object());
        return;
    }
    if (!inited) {
        SetOff(distance);
    }

    // Shrinks both the coin and its wobble, so that it closes in on the target: 4 pixels away with
    // a `scaleDownDist` of 10 gives 0.4.
    const float size = FractionBetween(0, scaleDownDist, distance);
    const float step = speed * Time::RealDelta();
    length += step;
    if (distance < step) {
        Destroy(Object());
    }
    const Vec3 direction = way / distance;
    const Vec3 wobble = glm::cross(direction, kForward) * (amp * std::sin(w * length) * size * sign);
    coin.SetLocalScale(scale * size);
    coin.SetPosition(coin.Position() + direction * step + wobble);
}

void FlyingCoin::SetOff(float distance) {
    // Far and near coins take equally long: 600 pixels at a `moveSpeed` of 2 make 1200 pixels per
    // second, half a second in all.
    speed = distance * moveSpeed;
    w = kWobble / speed * Random::Range(1 - kWobbleSpread, 1 + kWobbleSpread);
    sign = Random::Value() < 0.5F ? -1 : 1;
    scale = GetTransform().LocalScale();
    inited = true;
}

}  // namespace qh
