#pragma once

#include <vector>

#include "engine/physics/world/Dynamics.h"
#include "engine/physics/world/Space.h"
#include "engine/physics/world/Ties.h"
#include "engine/scene/RunLocal.h"

namespace qh::physics {

/// Takes the run's bodies through a physics step: from the transforms into the simulation, and back.
class PhysicsWorld {
public:
    static PhysicsWorld& Current() { return RunLocal<PhysicsWorld>(); }

    void Add(RigidBody& body);
    void Remove(const RigidBody& body);
    void Step();
    void PlaceForDrawing() const;

    Space space;
    Ties ties;

private:
    /// Where a body was before the last step.
    struct Trail {
        Ref<Transform> transform;
        Vec3 position;
        Quat rotation;
        std::uint32_t version = 0;  ///< Of the transform as the step left it.
    };

    void CollectMoving();
    bool TouchesSomething(const RigidBody& body) const;
    void RescueReleased();
    void WriteTransforms();
    void DrawAt(float blend) const;

    Dynamics dynamics{space.tree, space.contacts};
    std::vector<RigidBody*> bodies;
    std::vector<RigidBody*> moving;
    std::vector<RigidBody*> released;
    std::vector<Trail> trails;
};

}  // namespace qh::physics
