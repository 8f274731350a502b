#pragma once

#include <span>
#include <utility>
#include <vector>

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include "engine/physics/world/Ties.h"

namespace qh::physics {

class Contacts;
class ShapeTree;

/// Moves the bodies that are awake, with Bullet's solver. Sleeping and fixed things cost nothing here.
class Dynamics {
public:
    Dynamics(ShapeTree& shapeTree, Contacts& worldContacts);

    /// Sleepers that get touched are added to `moving`.
    void Advance(float seconds, std::vector<RigidBody*>& moving, std::span<const Tie> ties);

private:
    void Gather(std::vector<RigidBody*>& moving, std::span<const Tie> ties);
    void GatherContacts(Shape& solid, std::vector<RigidBody*>& moving);
    void Link(RigidBody& body, RigidBody& other, std::vector<RigidBody*>& moving);
    void Solve(float seconds, std::span<RigidBody* const> moving);
    void Integrate(RigidBody& body, float seconds);
    void Settle(std::span<RigidBody* const> moving, float seconds);

    ShapeTree& tree;
    Contacts& contacts;
    btSequentialImpulseConstraintSolver solver;
    btContactSolverInfo settings;
    std::vector<btCollisionObject*> objects;
    std::vector<btPersistentManifold*> manifolds;
    std::vector<btTypedConstraint*> constraints;
    std::vector<std::pair<RigidBody*, RigidBody*>> links;  ///< Bodies that touch or are tied, and so sleep together.
};

}  // namespace qh::physics
