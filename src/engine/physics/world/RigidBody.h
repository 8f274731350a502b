#pragma once

#include <optional>
#include <vector>

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/world/Shape.h"

namespace qh {
class Body;
}

namespace qh::physics {

class ShapeTree;

/// The world's record of a body. The body owns it, so its velocity outlasts being hidden.
struct RigidBody {
    RigidBody();

    /// A dynamic body with nothing solid has nothing to land on, so it stays where it is.
    bool IsSimulated() const { return !kinematic && !solids.empty(); }
    bool IsJoinedTo(const RigidBody* other) const;
    /// Takes the pose of the body's object, and works out from the solids how the mass is spread.
    void Place();
    /// Carries the solids along to where the simulation has put the body.
    void MoveSolids(ShapeTree& tree);
    void Wake();
    void Halt();

    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 CenterOfMass() const;

    Ref<Body> component;
    btRigidBody bullet;
    std::vector<Shape*> solids;
    Vec3 massOffset;              ///< From the object to the centre of mass, along the object's axes.
    RigidBody* parent = nullptr;  ///< What a joint ties it to.
    std::optional<Vec3> refuge;   ///< While it is carried and just after: a free place inside the carrier.
    Vec3 gravity;
    float mass = 1;
    float reach = 0;  ///< Metres from the centre of mass to its farthest side.
    float damping = 0;
    float spinDamping = 0;
    float restTime = 0;  ///< Seconds for which it has been nearly still.
    bool kinematic = false;
    bool stale = true;  ///< The game has moved or changed it since the last step.
    bool awake = false;
    bool mayStartAsleep = false;
    bool supported = false;  ///< Lies on something.
};

}  // namespace qh::physics
