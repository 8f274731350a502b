/*
 * Moves two sphere colliders along with the hands each frame, and shifts the whole object while a
 * contact lasts. The shift is written straight to the transform's position. The log flag only adds
 * debug output.
 */
#include "game/player/legacy/HandsCollider.h"

#include "engine/data/Description.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/render/DebugLines.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"

namespace qh {
namespace {

constexpr float kPushSpeed = 10;  ///< Metres per second.

}  // namespace

REGISTER_COMPONENT(HandsCollider);

void HandsCollider::Describe(Description<HandsCollider>& hands) {
    hands.Field("leftCol", &HandsCollider::leftCol)
        .Field("rightCol", &HandsCollider::rightCol)
        .Field("leftHand", &HandsCollider::leftHand)
        .Field("rightHand", &HandsCollider::rightHand)
        .Field("log", &HandsCollider::log);
}

void HandsCollider::Frame() {
    // A collider's centre is in the object's own space, so the world position of the hand is
    // converted first.
    leftCol->SetCenter(GetTransform().PointToLocal(leftHand->Position()));
    rightCol->SetCenter(GetTransform().PointToLocal(rightHand->Position()));
}

void HandsCollider::CollisionStayed(const Collision& collision) {
    Transform& transform = GetTransform();
    for (const ContactPoint& point : collision.points) {
        // The position is read again for each contact, so pushes add up: in a step of 0.02 seconds
        // each contact moves the object 10 * 0.02 = 0.2 metres.
        transform.SetPosition(transform.Position() +
                              transform.DirectionToWorld(point.normal) * kPushSpeed * Time::Delta());
        if (log) {
            DebugLines::Add(point.position, point.position + point.normal);
        }
    }
    if (log) {
        Log::Info("Stay");
    }
}

}  // namespace qh
