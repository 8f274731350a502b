#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace qh {

namespace physics {
struct RigidBody;
class Space;
class Ties;
}  // namespace physics

/// Makes its object and the colliders below it one rigid thing. A dynamic body falls, bounces and comes to rest, and
/// writing its transform teleports it; a kinematic one only follows its transform, and ignores forces.
///
/// A kinematic body below a `CapsuleMover` is being carried: it shoves nothing, and if it turns dynamic while it
/// reaches into or through a wall, it is first brought back to the mover's side.
class Body : public Component {
public:
    static void Describe(Description<Body>& body);

    Body();
    ~Body() override;

    void Created() override;

    bool IsKinematic() const { return kinematic; }
    /// A change also halts the body.
    void SetKinematic(bool value);
    bool IsAsleep() const;

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// Radians per second, about the world's axes.
    Vec3 Spin() const;
    void SetSpin(Vec3 spin);
    /// Takes away both velocity and spin.
    void Halt();

    void AddVelocity(Vec3 change) { SetVelocity(Velocity() + change); }
    /// Pushes with that many newtons for one physics step.
    void AddForce(Vec3 force);
    void AddImpulseAt(Vec3 impulse, Vec3 point);

private:
    friend class physics::Space;
    friend class physics::Ties;

    physics::RigidBody& Record();

    float mass = 1;            ///< Kilograms.
    float damping = 0;         ///< The share of its velocity that it loses per second.
    float spinDamping = 0.3F;  ///< The same for its spin.
    bool kinematic = false;
    bool useGravity = true;
    bool startsAsleep = false;  ///< Holds only if it touches something; it then lies exactly as it was placed.
    std::unique_ptr<physics::RigidBody> record;
};

}  // namespace qh
