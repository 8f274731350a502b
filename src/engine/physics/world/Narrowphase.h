#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>

#include "engine/physics/world/Shape.h"

namespace qh::physics {

/// Has Bullet find the points at which two solids touch.
class Narrowphase {
public:
    Narrowphase();

    btPersistentManifold* NewManifold();
    void Release(btPersistentManifold* manifold);
    /// Brings the points that the manifold remembers up to date. Its normals point from `second` to `first`.
    void Collide(const Shape& first, const Shape& second, btPersistentManifold& manifold);

private:
    btCollisionObject& ObjectOf(const Shape& shape);

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btCollisionObject ground;  ///< Stands for everything that the simulation cannot move.
};

}  // namespace qh::physics
