/*
 * Searches for a common shift that brings released bodies out of fixed shapes, by stepping from
 * where they are towards the refuge of the first one. Each trial shift is tested for every solid
 * of every body.
 */
#include "engine/physics/world/Rescue.h"

#include <algorithm>

#include "engine/physics/world/ShapeTree.h"

namespace qh::physics {
namespace {

constexpr float kStride = 0.02F;           ///< Metres.
constexpr float kHarmlessOverlap = 0.01F;  ///< Metres.
constexpr float kFarthestCarry = 3;        ///< Metres. Anything farther has been put there on purpose.

bool IsFree(const ShapeTree& tree, const Shape& solid, Vec3 shift) {
    const Volume volume = solid.volume.Shifted(shift);
    const Vec3 refuge = solid.body->refuge.value_or(volume.center);
    const float distance = glm::distance(refuge, volume.center);
    // FreeTravel returns the full distance when nothing is in the way, so a smaller result means
    // that a fixed shape stands between refuge and solid.
    bool free = tree.FreeTravel(solid, refuge, Normalized(volume.center - refuge), distance) >= distance;
    tree.ForEachNear(volume.Bounds(), [&](const Shape& other) {
        free = free && !(other.IsFixed() && solid.Meets(other) && volume.IsWithin(-kHarmlessOverlap, other.volume));
    });
    return free;
}

}  // namespace

Vec3 WayBackIntoRoom(const ShapeTree& tree, std::span<RigidBody* const> released) {
    const RigidBody& lead = *released.front();
    const Vec3 whole = lead.refuge.value_or(lead.CenterOfMass()) - lead.CenterOfMass();
    if (glm::length(whole) > kFarthestCarry) {
        return Vec3{0};
    }
    Vec3 shift{0};
    const auto isFree = [&](const RigidBody* body) {
        return std::ranges::all_of(body->solids, [&](const Shape* solid) { return IsFree(tree, *solid, shift); });
    };
    // With 0.05 to go, shifts of 0, 0.02 and 0.04 are tested, and 0.05 is then accepted untested
    // as the last resort. The list must not be empty, as its first body sets the direction.
    while (shift != whole && !std::ranges::all_of(released, isFree)) {
        shift = StepTowards(shift, whole, kStride);
    }
    return shift;
}

}  // namespace qh::physics
