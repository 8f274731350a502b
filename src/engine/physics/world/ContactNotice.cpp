/*
 * Tells both sides of a contact about it, each from its own point of view. `Deliver` works on a
 * copy, which it first sends as it is and then mirrored; `Tell` picks the step and method for the
 * phase and calls the collider's object and then its owner.
 */
#include "engine/physics/world/ContactNotice.h"

#include "engine/physics/Collider.h"

namespace qh::physics {
namespace {

// The phase serves as an index into these four tables, so their order must be that of
// `ContactPhase`.
constexpr std::array kTriggerSteps{Step::TriggerEntered, Step::TriggerStayed, Step::TriggerLeft};
constexpr std::array kTriggerMethods{&Component::TriggerEntered, &Component::TriggerStayed, &Component::TriggerLeft};
constexpr std::array kCollisionSteps{Step::CollisionBegan, Step::CollisionStayed, Step::CollisionEnded};
constexpr std::array kCollisionMethods{&Component::CollisionBegan, &Component::CollisionStayed,
                                       &Component::CollisionEnded};

/// Returns whether anyone listened.
bool Tell(const ContactNotice& notice, ContactPhase phase) {
    // Only the end of a contact can find one side gone, and a listener could do nothing with an empty link.
    if (!notice.first.collider || !notice.second.collider) {
        return false;
    }
    const auto index = static_cast<std::size_t>(phase);
    const Step step = notice.isOverlap ? kTriggerSteps.at(index) : kCollisionSteps.at(index);
    const Collision collision{notice.second.collider, notice.relativeVelocity,
                              std::span(notice.points).first(static_cast<std::size_t>(notice.pointCount))};
    bool heard = false;
    const auto call = [&](Component& listener) {
        heard = true;
        if (notice.isOverlap) {
            (listener.*kTriggerMethods.at(index))(collision.collider);
        } else {
            (listener.*kCollisionMethods.at(index))(collision);
        }
    };
    const SceneObject& object = notice.first.collider->Object();
    Send(object, step, call);
    // The owner can be the collider's own object, which must not hear the same thing twice.
    if (notice.first.owner && notice.first.owner != &object) {
        Send(*notice.first.owner, step, call);
    }
    return heard;
}

}  // namespace

bool ContactNotice::Deliver(ContactPhase phase) const {
    // A listener may drop contacts and so destroy or move this notice, while the collision's
    // points must stay readable.
    ContactNotice copy = *this;
    const bool firstHeard = Tell(copy, phase);
    std::swap(copy.first, copy.second);
    copy.relativeVelocity = -copy.relativeVelocity;
    for (ContactPoint& point : copy.points) {
        point.normal = -point.normal;
    }
    // `Tell` stands on the left, or a listener on the first side would keep the second from being
    // told.
    return Tell(copy, phase) || firstHeard;
}

}  // namespace qh::physics
