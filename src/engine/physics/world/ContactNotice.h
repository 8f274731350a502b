#pragma once

#include <array>

#include "engine/physics/Collision.h"

namespace qh {
class SceneObject;
}

namespace qh::physics {

enum class ContactPhase { Began, Stayed, Ended };

/// What the objects on both sides get to hear of a contact.
struct ContactNotice {
    struct Side {
        Ref<Collider> collider;
        Ref<SceneObject> owner;
    };

    /// Calls the contact step of each side's object and of its owner, and returns whether anyone has that step.
    /// The listeners may end this notice's life.
    bool Deliver(ContactPhase phase) const;

    Side first;
    Side second;
    bool isOverlap = false;  ///< With a trigger, rather than between solids.
    Vec3 relativeVelocity;   ///< Like the normals, as `first` sees it.
    std::array<ContactPoint, 4> points;
    int pointCount = 0;
};

}  // namespace qh::physics
