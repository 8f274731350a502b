/*
 * Holds on to the enabled joints and, for each step, builds a list of Bullet constraints from
 * those with at least one simulated end. `Add` and `Remove` also keep the `parent` of the child's
 * body record in step. What `Build` returns points into storage that the next `Build` overwrites,
 * so it is good for one step only.
 */
#include "engine/physics/world/Ties.h"

#include "engine/physics/Body.h"
#include "engine/physics/Joint.h"
#include "engine/physics/world/BulletMath.h"

namespace qh::physics {
namespace {

constexpr float kLimitSoftness = 1;
/// Low, because a clip may leave a bone outside its limits, and it must not be flung back.
constexpr float kLimitStiffness = 0.05F;

}  // namespace

void Ties::Add(Joint& joint) {
    if (joint.child && joint.parent) {
        joints.emplace_back(joint);
        joint.child->Record().parent = &joint.parent->Record();
    }
}

void Ties::Remove(Joint& joint) {
    std::erase(joints, &joint);
    if (joint.child) {
        joint.child->Record().parent = nullptr;
    }
}

std::span<const Tie> Ties::Build() {
    ties.clear();
    for (const Ref<Joint>& joint : joints) {
        // Either end may have gone since the joint was added.
        if (!joint->child || !joint->parent) {
            continue;
        }
        RigidBody& child = joint->child->Record();
        RigidBody& parent = joint->parent->Record();
        if (!child.IsSimulated() && !parent.IsSimulated()) {
            continue;
        }
        for (RigidBody* end : {&child, &parent}) {
            if (!end->IsSimulated()) {
                end->Place();
            }
        }
        // Storage is reused by position: with three ties after a step with five, slots 0 to 2 are
        // overwritten and the other two are left out of the result. A deque grows at its end
        // without moving its elements, so the pointers already in `ties` hold.
        Constraint& storage = ties.size() < constraints.size() ? constraints[ties.size()] : constraints.emplace_back();
        ties.push_back({&child, &parent, &Make(*joint, child, parent, storage)});
    }
    return ties;
}

btTypedConstraint& Ties::Make(const Joint& joint, RigidBody& child, RigidBody& parent, Constraint& storage) {
    const auto* hinge = dynamic_cast<const HingeJoint*>(&joint);
    // Bullet's hinges turn about z and its cones twist about x.
    const Quat turn = RotationBetween(hinge != nullptr ? kForward : kRight, joint.axis);
    const Vec3 pivot = joint.restPosition * joint.parent->GetTransform().WorldScale();
    // The pivot is the child's own origin. Both frames are given relative to the centre of mass,
    // hence the subtracted offsets.
    const btTransform inChild = ToBullet(-child.massOffset, turn);
    // The two frames line up when the child is turned by `restRotation` against the parent, so the
    // limits count from that pose.
    const btTransform inParent = ToBullet(pivot - parent.massOffset, joint.restRotation * turn);
    if (hinge != nullptr) {
        auto& constraint = storage.emplace<btHingeConstraint>(child.bullet, parent.bullet, inChild, inParent);
        constraint.setLimit(Radians(hinge->minAngle), Radians(hinge->maxAngle), kLimitSoftness, kLimitStiffness);
        return constraint;
    }
    const auto& cone = dynamic_cast<const ConeJoint&>(joint);
    // The parent comes first here, whereas the hinge takes the child first; each body must keep
    // its own frame.
    auto& constraint = storage.emplace<btConeTwistConstraint>(parent.bullet, child.bullet, inParent, inChild);
    constraint.setLimit(Radians(cone.swing), Radians(cone.swing), Radians(cone.twist), kLimitSoftness, kLimitStiffness);
    return constraint;
}

}  // namespace qh::physics
