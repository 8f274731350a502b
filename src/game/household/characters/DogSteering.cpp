#include "game/household/characters/DogSteering.h"

#include <array>

#include "engine/physics/Casts.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"

namespace qh {
namespace {

constexpr float kProbeRadius = 0.25F;  ///< Metres.
constexpr float kProbeLength = 1.5F;   ///< Metres.
constexpr float kSway = 0.1F;          ///< How far the first probe strays from straight ahead, per metre.
constexpr float kChangeOfMind = 0.1F;  ///< The share per step by which it gives up the side that it has chosen.

}  // namespace

void DogSteering::Probe(const Transform& nose) {
    const Vec3 ahead = nose.Forward();
    const Vec3 right = nose.Right();
    const float sway = correction == Vec3(0) ? Random::Range(-kSway, kSway) : kSway * glm::dot(correction, right);
    const std::array<Vec3, 5> probes{ahead + sway * right, ahead + 0.75F * right, ahead - 0.75F * right,
                                     0.5F * ahead + right, 0.5F * ahead - right};
    for (const Vec3& direction : probes) {
        if (const auto hit =
                CastSphere(nose.Position(), kProbeRadius, direction, kProbeLength, {.hitsTriggers = false})) {
            const Vec3 away = -Sign(glm::dot(Flattened(hit->point - nose.Position()), right)) * right;
            correction = glm::dot(away, correction) < 0 ? Lerp(correction, away, kChangeOfMind) : away;
            hitDistance = hit->distance;
            return;
        }
    }
    correction = Vec3(0);
}

Vec3 DogSteering::Heading(Vec3 direction) const {
    return Normalized(direction + correction * (kProbeLength - hitDistance) / kProbeLength);
}

}  // namespace qh
