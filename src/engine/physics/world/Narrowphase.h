#pragma once

#include <deque>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/physics/world/Shape.h"

namespace qh::physics {

/// Finds the points at which two solids touch, and keeps them in Bullet's manifolds from step to step.
class Narrowphase {
public:
    Narrowphase();

    btPersistentManifold* NewManifold();
    void Release(btPersistentManifold* manifold) { spare.push_back(manifold); }
    /// Brings the points that the manifold remembers up to date. Its normals point from `second` to `first`.
    void Collide(const Shape& first, const Shape& second, btPersistentManifold& manifold);

private:
    btCollisionObject& ObjectOf(const Shape& shape);

    btCollisionObject ground;  ///< Stands for everything that the simulation cannot move.
    std::deque<btPersistentManifold> manifolds;
    std::vector<btPersistentManifold*> spare;
};

}  // namespace qh::physics
