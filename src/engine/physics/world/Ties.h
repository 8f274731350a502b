#pragma once

#include <deque>
#include <span>
#include <variant>
#include <vector>

#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>
#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>

#include "engine/physics/world/RigidBody.h"

namespace qh {
class Joint;
}

namespace qh::physics {

/// A joint as the solver sees it.
struct Tie {
    RigidBody* child = nullptr;
    RigidBody* parent = nullptr;
    btTypedConstraint* constraint = nullptr;
};

/// Turns the enabled joints into Bullet's constraints.
class Ties {
public:
    void Add(Joint& joint);
    void Remove(Joint& joint);
    /// The constraints of one step. Making them anew each time costs little, and leaves nothing stale when a body
    /// turns kinematic, changes its shape or is destroyed.
    std::span<const Tie> Build();

private:
    using Constraint = std::variant<std::monostate, btConeTwistConstraint, btHingeConstraint>;

    static btTypedConstraint& Make(const Joint& joint, RigidBody& child, RigidBody& parent, Constraint& storage);

    std::vector<Ref<Joint>> joints;
    std::deque<Constraint> constraints;
    std::vector<Tie> ties;
};

}  // namespace qh::physics
