/*
 * Moves a character's capsule through the synced shapes of the physics world and records how that
 * went. The slide decides how much of the wanted motion is possible, and the transform and the
 * velocity follow from that result.
 */
#include "engine/physics/CapsuleMover.h"

#include "engine/data/Description.h"
#include "engine/physics/world/PhysicsWorld.h"
#include "engine/physics/world/Slide.h"
#include "engine/scene/Time.h"

namespace qh {

REGISTER_COMPONENT(CapsuleMover);

void CapsuleMover::Created() {
    physics::PhysicsWorld::Current().space.ReconsiderWithin(Object());
}

void CapsuleMover::Destroyed() {
    physics::PhysicsWorld::Current().space.ReconsiderWithin(Object());
}

void CapsuleMover::Move(Vec3 motion) {
    // Comes before the early return, so old bumps do not outlive a move without a shape.
    bumps.clear();
    const physics::Shape* own = ShapeInWorld();
    if (own == nullptr) {
        return;
    }
    const physics::ShapeTree& tree = physics::PhysicsWorld::Current().space.Synced();
    const auto result = RunLocal<physics::Slide>().Run(tree, *own, motion, bumps);
    GetTransform().SetPosition(GetTransform().Position() + result.travelled);
    grounded = result.grounded;
    // Measured from the way really made, so pushing against a wall reads as slow: 0.1 metres in
    // 0.02 seconds is 5 metres per second. A frame of no length gives 0.
    velocity = Time::Delta() > 0 ? result.travelled / Time::Delta() : Vec3{0};
}

}  // namespace qh
