/*
 * Converts between an object's pose, which the game sees, and the centre of mass, which Bullet
 * simulates. Place reads the transform and derives mass offset, inertia and body-relative solids;
 * MoveSolids, Position and Rotation use these to get back from the simulated pose. Place must
 * therefore run again when the solids change.
 */
#include "engine/physics/world/RigidBody.h"

#include <algorithm>

#include "engine/physics/Body.h"
#include "engine/physics/world/ShapeTree.h"

namespace qh::physics {
namespace {

constexpr float kFriction = 0.7F;
constexpr float kBounce = 0.15F;
constexpr float kLeastSize = 0.15F;  ///< Metres. Thinner things would spin up too easily to stay steady in a joint.

const RigidBody* RootOf(const RigidBody* body) {
    while (body->parent != nullptr) {
        body = body->parent;
    }
    return body;
}

Vec3 InertiaOfBox(Vec3 size, float mass) {
    const Vec3 squares = size * size;
    // A box of 1 by 2 by 3 with mass 12 gives 13, 10 and 5.
    return Vec3{squares.y + squares.z, squares.x + squares.z, squares.x + squares.y} * (mass / 12);
}

}  // namespace

RigidBody::RigidBody() : bullet(0, nullptr, nullptr) {
    bullet.setFriction(kFriction);
    bullet.setRestitution(kBounce);
    bullet.setFlags(0);
}

bool RigidBody::IsJoinedTo(const RigidBody* other) const {
    // Bodies are joined when their parent chains end at the same root, so a body also counts as
    // joined to itself. The chains must not form a loop.
    return other != nullptr && RootOf(this) == RootOf(other);
}

void RigidBody::Place() {
    const Vec3 position = component->GetTransform().Position();
    const Quat rotation = component->GetTransform().Rotation();
    if (!IsSimulated()) {
        massOffset = Vec3{0};
        // Bullet treats a mass of zero as immovable.
        bullet.setMassProps(0, {0, 0, 0});
        bullet.setCenterOfMassTransform(ToBullet(position, rotation));
        return;
    }
    Vec3 moment{0};
    float capacity = 0;
    for (const Shape* solid : solids) {
        moment += (solid->volume.center - position) * solid->volume.Capacity();
        capacity += solid->volume.Capacity();
    }
    const Quat toLocal = glm::conjugate(rotation);
    // The average of the solids' centres, weighted by capacity: capacities 1 and 3 at x = 0 and x
    // = 4 give 3.
    const Vec3 offset = capacity > 0 ? moment / capacity : Vec3{0};
    massOffset = toLocal * offset;

    // Starting from a small box around the centre of mass keeps each side of the extent at 0.15 or
    // more.
    Bounds extent{Vec3{-kLeastSize / 2}, Vec3{kLeastSize / 2}};
    for (Shape* solid : solids) {
        solid->onBody = solid->volume.Shifted(-position - offset).Placed(Vec3{0}, toLocal);
        extent.Include(solid->onBody.Bounds());
    }
    const Vec3 farthest = glm::max(-extent.low, extent.high);
    reach = std::max({farthest.x, farthest.y, farthest.z});
    bullet.setMassProps(mass, ToBullet(InertiaOfBox(extent.Size(), mass)));
    bullet.setGravity(ToBullet(gravity));
    // Comes after the mass properties, because Bullet works out the world inertia here from the
    // local one.
    bullet.setCenterOfMassTransform(ToBullet(position + offset, rotation));
}

void RigidBody::MoveSolids(ShapeTree& tree) {
    const Quat rotation = Rotation();
    for (Shape* solid : solids) {
        solid->volume = solid->onBody.Placed(CenterOfMass(), rotation);
        tree.Update(*solid);
    }
}

void RigidBody::Wake() {
    awake = true;
    mayStartAsleep = false;
    restTime = 0;
}

void RigidBody::Halt() {
    bullet.setLinearVelocity({0, 0, 0});
    bullet.setAngularVelocity({0, 0, 0});
}

Vec3 RigidBody::Position() const {
    return CenterOfMass() - Rotation() * massOffset;
}

Quat RigidBody::Rotation() const {
    return FromBullet(bullet.getOrientation());
}

Vec3 RigidBody::CenterOfMass() const {
    return FromBullet(bullet.getCenterOfMassPosition());
}

}  // namespace qh::physics
