/*
 * Keeps shapes in Bullet's bounding-box tree and measures free paths through it. Each shape holds
 * its own leaf, which Update creates or moves and Remove clears.
 */
#include "engine/physics/world/ShapeTree.h"

#include <cmath>

#include "engine/physics/world/RigidBody.h"

namespace qh::physics {
namespace {

constexpr float kSlack = 0.1F;  ///< Metres that a moving shape may stray before its leaf has to follow.
constexpr int kArrivalsPerRebuild = 100;
constexpr int kLeavesPairedByHand = 8;
constexpr float kAlmostZero = 1e-12F;
constexpr float kFarthest = 1e9F;  ///< Metres.

/// Bullet's tree crashes when it compares boxes that are infinite or not a number.
btVector3 Bounded(Vec3 corner) {
    for (int axis = 0; axis < 3; ++axis) {
        // fmax and fmin return the other argument when one is not a number, so such a corner
        // becomes -1e9.
        corner[axis] = std::fmin(std::fmax(corner[axis], -kFarthest), kFarthest);
    }
    return ToBullet(corner);
}

}  // namespace

void ShapeTree::Update(Shape& shape) {
    const Bounds bounds = shape.volume.Bounds();
    btDbvtVolume box = btDbvtVolume::FromMM(Bounded(bounds.low), Bounded(bounds.high));
    if (shape.leaf == nullptr) {
        shape.leaf = tree.insert(box, &shape);
        ++arrivals;
    } else {
        // A leaf's box can be larger than its shape, so a search may visit shapes that are not
        // really within reach.
        tree.update(shape.leaf, box, kSlack);
    }
}

void ShapeTree::Remove(Shape& shape) {
    if (shape.leaf != nullptr) {
        tree.remove(shape.leaf);
        shape.leaf = nullptr;
    }
}

void ShapeTree::Balance() {
    if (arrivals >= kArrivalsPerRebuild) {
        tree.optimizeTopDown(kLeavesPairedByHand);
        arrivals = 0;
    }
}

float ShapeTree::FreeTravel(const Shape& traveller, Vec3 origin, Vec3 direction, float length) const {
    // The walk holds `length` by reference, so each hit shortens the rest of the search and the
    // nearest touch remains.
    ForEachAlong(origin, 0, direction, length, [&](const Shape& shape) {
        if (shape.IsFixed() && traveller.Meets(shape) && !traveller.body->IsJoinedTo(shape.body)) {
            const auto touch = shape.volume.Sweep(origin, 0, direction, length);
            length = touch ? touch->travel : length;
        }
    });
    return length;
}

Vec3 ShapeTree::Reciprocal(Vec3 direction) {
    for (int axis = 0; axis < 3; ++axis) {
        // A zero component becomes 1e12 instead of infinity, which would turn into not-a-number
        // when multiplied by zero.
        direction[axis] = 1 / (std::abs(direction[axis]) < kAlmostZero ? kAlmostZero : direction[axis]);
    }
    return direction;
}

}  // namespace qh::physics
