#include "engine/physics/world/Slide.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/world/ShapeTree.h"

namespace qh::physics {
namespace {

constexpr float kSkin = 0.01F;        ///< Metres within which the capsule touches a thing.
constexpr float kTolerance = 0.001F;  ///< Metres.
constexpr float kWalkable = 0.7F;     ///< The least upward part of the normal of ground: 45 degrees.
constexpr float kLeastSideways = 0.3F;
constexpr float kStridePerRadius = 0.25F;
constexpr float kEasingPerMetre = 0.5F;  ///< How fast walking works the capsule out of what it was placed in.
constexpr float kSmallThing = 0.8F;      ///< Metres across.
constexpr int kPushRounds = 8;
constexpr int kMostStrides = 256;

/// Loose and small things would only trip the walker up.
bool Blocks(const Shape& shape) {
    const float across = (glm::length(shape.volume.halfCore) + shape.volume.radius) * 2;
    return !shape.IsLoose() && (shape.body == nullptr || across > kSmallThing);
}

/// Ground lifts the capsule straight up, so that it does not creep downhill; walls and overhangs push it straight
/// back, so that it neither climbs nor ducks.
Vec3 WayOut(Vec3 normal, float depth) {
    if (normal.y >= kWalkable) {
        return kUp * (depth / normal.y);
    }
    const Vec3 sideways = Flattened(normal);
    const float length = glm::length(sideways);
    return length > kLeastSideways ? sideways * (depth / (length * length)) : normal * depth;
}

}  // namespace

Slide::Result Slide::Run(const ShapeTree& tree, const Shape& mover, Vec3 motion, std::vector<Bump>& bumps) {
    Volume capsule = mover.volume;
    const float length = glm::length(motion);
    obstacles.clear();
    tree.ForEachNear(capsule.Bounds().Grown(length * 2 + kSkin), [&](const Shape& shape) {
        if (!shape.isTrigger && shape.carrier != mover.collider && mover.Meets(shape)) {
            const float depth = -shape.volume.GapTo(capsule).distance;
            obstacles.push_back({&shape, Blocks(shape), depth > kSkin ? depth : 0});
        }
    });

    const float wanted = std::ceil(length / (capsule.radius * kStridePerRadius));
    const Vec3 stride = motion / std::max(wanted, 1.0F);
    for (int i = 0; i < std::min(static_cast<int>(wanted), kMostStrides); ++i) {
        Volume next = capsule.Shifted(stride);
        if (!PushOut(next, glm::length(Flattened(stride)) * kEasingPerMetre)) {
            // Wedged: working itself out of one thing must not keep the capsule from moving at all.
            next = capsule.Shifted(stride);
            if (!PushOut(next, 0)) {
                break;
            }
        }
        capsule = next;
    }

    Result result{.travelled = capsule.center - mover.volume.center};
    for (const Obstacle& obstacle : obstacles) {
        const Gap gap = obstacle.shape->volume.GapTo(capsule);
        const bool touches = gap.distance < kSkin;
        result.grounded |= touches && obstacle.blocks && gap.normal.y >= kWalkable;
        if (obstacle.bumped || (touches && glm::dot(gap.normal, motion) < 0)) {
            bumps.push_back({obstacle.shape->collider, gap.point, gap.normal});
        }
    }
    return result;
}

bool Slide::PushOut(Volume& capsule, float easing) {
    for (int round = 0; round < kPushRounds; ++round) {
        bool pushed = false;
        for (Obstacle& obstacle : obstacles) {
            if (!obstacle.blocks) {
                continue;
            }
            const Gap gap = obstacle.shape->volume.GapTo(capsule);
            const float excess = -gap.distance - std::max(obstacle.depth - easing, 0.0F);
            if (excess > kTolerance) {
                capsule.center += WayOut(gap.normal, excess);
                obstacle.bumped = pushed = true;
            }
        }
        if (!pushed) {
            return true;
        }
    }
    return false;
}

}  // namespace qh::physics
