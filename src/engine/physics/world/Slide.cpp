#include "engine/physics/world/Slide.h"

#include <algorithm>
#include <cmath>
#include <utility>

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
constexpr float kBlockedShare = 0.5F;    ///< Of the wanted way, below which she counts as stopped.
constexpr float kMostSidestep = 0.8F;    ///< Metres that she steps aside to get round what stops her.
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

/// How far the volume reaches to either side of `middle` along `across`, which is level and of length 1.
std::pair<float, float> SpanAcross(const Volume& volume, Vec3 middle, Vec3 across) {
    const Vec3 inOwnAxes = glm::conjugate(volume.rotation) * across;
    const float half = glm::dot(glm::abs(inOwnAxes), volume.halfCore) + volume.radius;
    const float offset = glm::dot(volume.center - middle, across);
    return {offset - half, offset + half};
}

}  // namespace

Slide::Result Slide::Run(const ShapeTree& tree, const Shape& mover, Vec3 motion, std::vector<Bump>& bumps) {
    const size_t bumpsBefore = bumps.size();
    const Result straight = Along(tree, mover, motion, bumps);
    const Vec3 wanted = Flattened(motion);
    const float wantedLength = glm::length(wanted);
    if (wantedLength == 0 ||
        glm::dot(Flattened(straight.travelled), wanted) >= kBlockedShare * wantedLength * wantedLength) {
        return straight;
    }
    const std::optional<Vec3> aside = Detour(tree, mover, motion);
    if (!aside) {
        return straight;
    }
    bumps.resize(bumpsBefore);
    return Along(tree, mover, *aside, bumps);
}

std::optional<Vec3> Slide::Detour(const ShapeTree& tree, const Shape& mover, Vec3 motion) const {
    const Volume& capsule = mover.volume;
    const Vec3 ahead = Normalized(Flattened(motion));
    const Vec3 across{ahead.z, 0, -ahead.x};
    std::vector<std::pair<float, float>> spans;
    tree.ForEachNear(capsule.Bounds().Grown(kMostSidestep), [&](const Shape& shape) {
        if (shape.isTrigger || shape.carrier == mover.collider || !mover.Meets(shape) || !Blocks(shape)) {
            return;
        }
        // Beside her or ahead, but neither ground nor behind her.
        const Gap gap = shape.volume.GapTo(capsule);
        if (gap.normal.y < kWalkable && glm::dot(gap.normal, ahead) < kLeastSideways && gap.distance < kMostSidestep) {
            spans.push_back(SpanAcross(shape.volume, capsule.center, across));
        }
    });
    // Things closer together than she is wide stop her as one.
    std::ranges::sort(spans);
    std::vector<std::pair<float, float>> joined;
    for (const auto& [low, high] : spans) {
        if (!joined.empty() && low < joined.back().second + 2 * capsule.radius) {
            joined.back().second = std::max(joined.back().second, high);
        } else {
            joined.emplace_back(low, high);
        }
    }
    const auto inTheWay = std::ranges::find_if(
        joined, [&](const auto& span) { return span.first < capsule.radius && span.second > -capsule.radius; });
    if (inTheWay == joined.end()) {
        return std::nullopt;
    }
    const float toRight = inTheWay->second + capsule.radius;
    const float toLeft = capsule.radius - inTheWay->first;
    if (std::min(toRight, toLeft) > kMostSidestep) {
        return std::nullopt;
    }
    const Vec3 sideways = across * (toRight < toLeft ? 1.0F : -1.0F);
    return sideways * glm::length(Flattened(motion)) + kUp * motion.y;
}

Slide::Result Slide::Along(const ShapeTree& tree, const Shape& mover, Vec3 motion, std::vector<Bump>& bumps) {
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
