/*
 * Records at creation how the child body sits relative to its parent body, and hands the joint to
 * the current world's ties while it is enabled.
 */
#include "engine/physics/Joint.h"

#include <stdexcept>

#include "engine/data/Description.h"
#include "engine/physics/Body.h"
#include "engine/physics/world/PhysicsWorld.h"

namespace qh {

REGISTER_COMPONENT(ConeJoint);
REGISTER_COMPONENT(HingeJoint);

void Joint::Describe(Description<Joint>& joint) {
    joint.Field("axis", &Joint::axis);
}

void Joint::Created() {
    child = Get<Body>();
    // The search starts one object higher, as it would otherwise find the child's own body again.
    parent = Object().Parent() ? Object().Parent()->GetInParents<Body>() : nullptr;
    if (!child || !parent) {
        throw std::logic_error("a joint needs a Body on its object and another one above it");
    }
    const Transform& above = parent->GetTransform();
    restPosition = above.PointToLocal(GetTransform().Position());
    // The child's rotation as the parent sees it: 50 and 30 degrees about one axis leave 20.
    restRotation = glm::conjugate(above.Rotation()) * GetTransform().Rotation();
}

void Joint::Enabled() {
    physics::PhysicsWorld::Current().ties.Add(*this);
}

void Joint::Disabled() {
    physics::PhysicsWorld::Current().ties.Remove(*this);
}

void ConeJoint::Describe(Description<ConeJoint>& cone) {
    cone.Base<Joint>().Field("swing", &ConeJoint::swing).Field("twist", &ConeJoint::twist);
}

void HingeJoint::Describe(Description<HingeJoint>& hinge) {
    hinge.Base<Joint>().Field("minAngle", &HingeJoint::minAngle).Field("maxAngle", &HingeJoint::maxAngle);
}

}  // namespace qh
