/*
 * Computes where two shapes touch and stores the points in Bullet manifolds that persist between
 * steps. Collide wipes a manifold when its remembered points no longer apply, then sends the pair
 * to one of two finders: boxes go to Bullet's box detector, and a pair with a round shape goes to
 * FindRoundPoints. Whatever is not loose shares one ground object. Released manifolds go to a
 * spare list, from which NewManifold takes first.
 */
#include "engine/physics/world/Narrowphase.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/physics/world/BulletMath.h"
#include "engine/physics/world/RigidBody.h"

namespace qh::physics {
namespace {

void FindBoxPoints(const Volume& first, const Volume& second, btManifoldResult& result) {
    const btBoxShape firstBox(ToBullet(first.halfCore));
    const btBoxShape secondBox(ToBullet(second.halfCore));
    btDiscreteCollisionDetectorInterface::ClosestPointInput poses;
    poses.m_transformA = ToBullet(first.center, first.rotation);
    poses.m_transformB = ToBullet(second.center, second.rotation);
    btBoxBoxDetector(&firstBox, &secondBox).getClosestPoints(poses, result, nullptr);
}

void FindRoundPoints(const Volume& round, const Volume& other, bool roundIsFirst, btManifoldResult& result) {
    const auto add = [&](const Gap& gap) {
        // Bullet wants the point on the second shape and the normal towards the first, while a gap
        // is measured from `other`. With `round` second, a point at height 0, an upward normal and
        // a distance of 0.01 become a point at height 0.01 and a downward normal.
        const Vec3 onSecond = roundIsFirst ? gap.point : gap.point + gap.normal * gap.distance;
        result.addContactPoint(ToBullet(roundIsFirst ? gap.normal : -gap.normal), ToBullet(onSecond), gap.distance);
    };
    // On its nearest point alone, a lying capsule would rock from end to end.
    bool pierces = false;
    if (round.halfCore.y > 0) {
        for (const Vec3& heading : {round.rotation * kUp, round.rotation * -kUp}) {
            const Vec3 end = round.center + heading * round.halfCore.y;
            // An end that has gone into a thin wall must come out the way it went in, not on the nearer side.
            if (const auto entry = other.Sweep(round.center, 0, heading, round.halfCore.y)) {
                // Negative once the end is behind the face it entered. An end 0.05 behind it, with
                // a radius of 0.1, gives a distance of -0.15 and a point moved 0.05 back onto the
                // face.
                const float height = glm::dot(end - entry->point, entry->normal);
                add({height - round.radius, entry->normal, end - entry->normal * height});
                pierces = true;
            } else {
                add(other.GapTo(Volume::Sphere(end, round.radius)));
            }
        }
    }
    // After a piercing, the nearest point is left out, since its normal could push towards the
    // nearer side and work against the entry face.
    if (!pierces) {
        add(other.GapTo(round));
    }
}

}  // namespace

Narrowphase::Narrowphase() {
    // Bullet multiplies the values of both sides, so 1 leaves the body's own friction and bounce
    // in force against the ground.
    ground.setFriction(1);
    ground.setRestitution(1);
}

btPersistentManifold* Narrowphase::NewManifold() {
    if (spare.empty()) {
        // A deque does not move its elements when it grows at the end, so the pointers handed out
        // earlier stay valid.
        return &manifolds.emplace_back(&ground, &ground, 0, kContactMargin, BT_LARGE_FLOAT);
    }
    btPersistentManifold* manifold = spare.back();
    spare.pop_back();
    manifold->clearManifold();
    return manifold;
}

void Narrowphase::Collide(const Shape& first, const Shape& second, btPersistentManifold& manifold) {
    const btCollisionObject& firstObject = ObjectOf(first);
    const btCollisionObject& secondObject = ObjectOf(second);
    // Remembered points are stored relative to the objects, and the ground does not move along with a door.
    const bool groundMoved = (first.stirred && !first.IsLoose()) || (second.stirred && !second.IsLoose());
    if (groundMoved || manifold.getBody0() != &firstObject || manifold.getBody1() != &secondObject) {
        manifold.clearManifold();
        manifold.setBodies(&firstObject, &secondObject);
    }

    const btCollisionObjectWrapper firstSide(nullptr, nullptr, &firstObject, firstObject.getWorldTransform(), -1, -1);
    const btCollisionObjectWrapper secondSide(nullptr, nullptr, &secondObject, secondObject.getWorldTransform(), -1,
                                              -1);
    btManifoldResult result(&firstSide, &secondSide);
    result.setPersistentManifold(&manifold);
    if (!first.volume.IsBox()) {
        FindRoundPoints(first.volume, second.volume, true, result);
    } else if (!second.volume.IsBox()) {
        FindRoundPoints(second.volume, first.volume, false, result);
    } else {
        FindBoxPoints(first.volume, second.volume, result);
    }
    // Runs after the new points are in, and drops remembered ones that have drifted apart beyond
    // the manifold's margin.
    result.refreshContactPoints();
}

btCollisionObject& Narrowphase::ObjectOf(const Shape& shape) {
    return shape.IsLoose() ? shape.body->bullet : ground;
}

}  // namespace qh::physics
