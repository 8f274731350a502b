#pragma once

#include "engine/scene/Component.h"

namespace qh {

class Body;

namespace physics {
class Ties;
}

/// Ties the `Body` of its object, at the object's origin, to the nearest body above it. Angles count from the pose in
/// which the two were created. Bodies that are tied together, however indirectly, do not collide with each other.
class Joint : public Component {
public:
    static void Describe(Description<Joint>& joint);

    void Created() override;
    void Enabled() override;
    void Disabled() override;

protected:
    Joint() = default;

private:
    friend class physics::Ties;

    Vec3 axis = kUp;  ///< In the object's space.
    Ref<Body> child;
    Ref<Body> parent;
    Vec3 restPosition;  ///< Like the rotation, in the parent body's space.
    Quat restRotation = kNoRotation;
};

/// A shoulder, hip or neck: `axis` runs along the bone, which swings within a cone and twists a little.
class ConeJoint : public Joint {
public:
    static void Describe(Description<ConeJoint>& cone);

    float swing = 40;  ///< Degrees, to any side.
    float twist = 20;  ///< Degrees, either way.
};

/// An elbow or knee: it only turns about `axis`.
class HingeJoint : public Joint {
public:
    static void Describe(Description<HingeJoint>& hinge);

    float minAngle = -90;  ///< Degrees, in the sense of `AngleAxis`.
    float maxAngle = 90;
};

}  // namespace qh
