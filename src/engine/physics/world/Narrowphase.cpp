#include "engine/physics/world/Narrowphase.h"

#include <variant>

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/world/BulletMath.h"
#include "engine/physics/world/RigidBody.h"

namespace qh::physics {
namespace {

constexpr int kPooledManifolds = 512;
constexpr int kPooledAlgorithms = 4;

btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = kPooledManifolds;
    sizes.m_defaultMaxCollisionAlgorithmPoolSize = kPooledAlgorithms;
    return sizes;
}

/// A volume in the form that Bullet asks for. These are so cheap to make that none is kept.
class PosedShape {
public:
    PosedShape(const Volume& volume, const btCollisionObject& object)
        : pose(ToBullet(volume.center, volume.rotation)), wrapper(nullptr, Build(volume), &object, pose, -1, -1) {}

    const btCollisionObjectWrapper* Wrapper() const { return &wrapper; }

private:
    const btCollisionShape* Build(const Volume& volume) {
        if (volume.IsBox()) {
            return &shape.emplace<btBoxShape>(ToBullet(volume.halfCore));
        }
        if (volume.halfCore.y > 0) {
            return &shape.emplace<btCapsuleShape>(volume.radius, volume.halfCore.y * 2);
        }
        return &shape.emplace<btSphereShape>(volume.radius);
    }

    std::variant<std::monostate, btBoxShape, btCapsuleShape, btSphereShape> shape;
    btTransform pose;
    btCollisionObjectWrapper wrapper;
};

}  // namespace

Narrowphase::Narrowphase() : configuration(PoolSizes()) {
    dispatcher.setDispatcherFlags(0);  // Otherwise the contact margin would be asked of the objects' own shapes.
    ground.setFriction(1);
    ground.setRestitution(1);
}

btPersistentManifold* Narrowphase::NewManifold() {
    return dispatcher.getNewManifold(&ground, &ground);
}

void Narrowphase::Release(btPersistentManifold* manifold) {
    dispatcher.releaseManifold(manifold);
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

    const PosedShape firstShape(first.volume, firstObject);
    const PosedShape secondShape(second.volume, secondObject);
    btManifoldResult result(firstShape.Wrapper(), secondShape.Wrapper());
    result.setPersistentManifold(&manifold);
    btCollisionAlgorithm* algorithm =
        dispatcher.findAlgorithm(firstShape.Wrapper(), secondShape.Wrapper(), &manifold, BT_CONTACT_POINT_ALGORITHMS);
    algorithm->processCollision(firstShape.Wrapper(), secondShape.Wrapper(), btDispatcherInfo(), &result);
    algorithm->~btCollisionAlgorithm();
    dispatcher.freeCollisionAlgorithm(algorithm);
    result.refreshContactPoints();
}

btCollisionObject& Narrowphase::ObjectOf(const Shape& shape) {
    return shape.IsLoose() ? shape.body->bullet : ground;
}

}  // namespace qh::physics
