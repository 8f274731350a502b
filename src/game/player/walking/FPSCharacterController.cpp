/*
 * Turns the body by yaw and the pivot by pitch, then moves the capsule along the stick. Look and
 * Walk run in AfterFrame, while PhysicsStep measures the free distance ahead that Walk uses to
 * stop short of walls. Look first updates two target rotations, from the axes or from a look
 * target, and Follow then brings the transforms to them. Item events change how far she keeps from
 * walls while the baby is carried.
 */
#include "game/player/walking/FPSCharacterController.h"

#include "engine/animation/Animator.h"
#include "engine/data/Description.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/physics/Casts.h"
#include "engine/scene/Time.h"
#include "game/core/events/EventManager.h"
#include "game/core/input/InputManager.h"
#include "game/core/input/InputNames.h"
#include "game/household/baby/Baby.h"
#include "game/player/items/Item.h"

namespace qh {
namespace {

constexpr float kWallDistanceWithBaby = 1;  ///< Metres.
constexpr float kProbeRange = 1;            ///< Metres.
constexpr float kProbeSetBack = 0.2F;       ///< Metres behind the camera.
constexpr float kFallSpeed = 5;             ///< Metres per second.
constexpr float kLookFrame = 0.015F;        ///< Seconds; the frame length that unsmoothed look axes are meant for.
constexpr float kTargetJump = 0.1F;         ///< Metres in one frame.
constexpr float kFocusRate = 10;            ///< Per second.
constexpr float kArrivedAngle = 0.2F;       ///< Degrees.
constexpr float kForwardDamping = 0.035F;   ///< Seconds.
constexpr float kSlowestHands = 0.1F;

/// The turn about x, in -180..180 degrees.
float PitchOf(Quat rotation) {
    // A rotation and its negation are the same turn, so the sign of w is moved onto x. With x and
    // w both -0.707 this gives 2 * atan2(0.707, 0.707), which is 90 degrees rather than -270.
    return Degrees(2 * std::atan2(rotation.x * Sign(rotation.w), std::abs(rotation.w)));
}

bool IsBaby(const EventData& data) {
    const auto item = data.As<Item>();
    return item && item->Get<Baby>();
}

}  // namespace

REGISTER_COMPONENT(FPSCharacterController);

void FPSCharacterController::Describe(Description<FPSCharacterController>& walker) {
    walker.Field("anim", &FPSCharacterController::anim)
        .Field("pivot", &FPSCharacterController::pivot)
        .Field("cam", &FPSCharacterController::cam)
        .Field("camMinRot", &FPSCharacterController::camMinRot)
        .Field("camMaxRot", &FPSCharacterController::camMaxRot)
        .Field("speed", &FPSCharacterController::speed)
        .Field("f", &FPSCharacterController::f)
        .Field("disableMovement", &FPSCharacterController::disableMovement)
        .Field("disableRotation", &FPSCharacterController::disableRotation)
        .Field("smooth", &FPSCharacterController::smooth)
        .Method("SetTarget", &FPSCharacterController::SetTarget);
}

bool FPSCharacterController::WantsToWalk() {
    return InputManager::Instance().GetAxis(Axes::kHorizontal) != 0 ||
           InputManager::Instance().GetAxis(Axes::kVertical) != 0;
}

void FPSCharacterController::FirstFrame() {
    controller = Get<CapsuleMover>();
    m_CharacterTargetRot = GetTransform().LocalRotation();
    m_CameraTargetRot = pivot->LocalRotation();
    pivotPos = pivot->LocalPosition();
    Listen(Events::kItemTaked, this, &FPSCharacterController::OnItemTaked);
    Listen(Events::kItemDroped, this, &FPSCharacterController::OnItemDroped);
}

void FPSCharacterController::PhysicsStep() {
    // Flattened, so that looking up or down doesn't change the direction of the probe.
    const Vec3 ahead = Normalized(Flattened(cam->Forward()));
    const auto hit =
        CastRay(cam->Position() - ahead * kProbeSetBack, ahead, kProbeSetBack + kProbeRange, {.ignoredTree = Object()});
    dist = hit ? hit->distance - kProbeSetBack : kProbeRange;
}

void FPSCharacterController::AfterFrame() {
    // Nothing turns or walks while the time scale is zero.
    if (!NearlyEqual(Time::Scale(), 0)) {
        // Looking comes first, so that walking goes by the facing of this frame.
        Look();
        Walk();
    }
}

void FPSCharacterController::SetTarget(Ref<Transform> target) {
    targetLook = target;
    if (target) {
        // The jump check of the next frame compares against this position.
        targetPrevPos = target->Position();
    }
}

void FPSCharacterController::SetFrozen(bool frozen) {
    disableMovement = frozen;
    disableRotation = frozen;
}

void FPSCharacterController::OnItemTaked(std::string_view /*name*/, const EventData& data) {
    if (IsBaby(data)) {
        maxDist = kWallDistanceWithBaby;
    }
}

void FPSCharacterController::OnItemDroped(std::string_view /*name*/, const EventData& data) {
    if (IsBaby(data)) {
        maxDist = kWallDistance;
    }
}

void FPSCharacterController::Look() {
    DropJumpingTarget();
    auto& input = InputManager::Instance();
    // Without smoothing, the axes are scaled by frame length: a frame of 0.03 seconds counts
    // double. With it, Follow already accounts for time.
    const float factor = smooth ? 1 : Time::Delta() / kLookFrame;
    const Vec2 turn = targetLook ? Vec2(0) : Vec2(input.GetAxis(Axes::kMouseX), input.GetAxis(Axes::kMouseY)) * factor;

    const Quat turnedBody = glm::normalize(m_CharacterTargetRot * AngleAxis(turn.x, kUp));
    // While movement is disabled the target is held at the present yaw, so no turn builds up and
    // is released later. The pitch below is held likewise.
    m_CharacterTargetRot = disableMovement ? GetTransform().LocalRotation() : turnedBody;
    m_CameraTargetRot =
        Pitched(disableRotation ? PitchOf(pivot->LocalRotation()) : PitchOf(m_CameraTargetRot) - turn.y);

    // This runs after the flags are applied, so a look target turns her even while they are set.
    if (targetLook) {
        TurnToTarget();
    } else {
        // Restores the pivot's resting position and strips everything but the pitch from its
        // rotation.
        pivot->SetLocalPose(pivotPos, AngleAxis(PitchOf(pivot->LocalRotation()), kRight));
    }
    Follow(GetTransform(), m_CharacterTargetRot);
    Follow(*pivot, m_CameraTargetRot);
}

void FPSCharacterController::DropJumpingTarget() {
    if (targetLook) {
        // Setting the same target again stores its new position, so the distance is measured from
        // frame to frame and a slowly moving target is kept.
        SetTarget(glm::distance(targetLook->Position(), targetPrevPos) > kTargetJump ? nullptr : targetLook);
    }
}

void FPSCharacterController::TurnToTarget() {
    const Vec3 point = targetLook->Position() + targetShift;
    const float fraction = kFocusRate * Time::Delta();
    float error = 0;

    // A target straight above or below has no level direction to face, so the yaw is left alone
    // and adds no error.
    if (const Vec3 level = Flattened(point - GetTransform().Position()); level != Vec3(0)) {
        const Quat facing = RotationFacing(level);
        m_CharacterTargetRot = Lerp(m_CharacterTargetRot, facing, fraction);
        error += Angle(m_CharacterTargetRot, facing);
    }
    if (const Vec3 sight = AlongPlane(point - cam->Position(), pivot->Right()); sight != Vec3(0)) {
        // Measured against the pitch as clamped, or a target beyond the limits would never be reached.
        const Quat pitch = Pitched(Degrees(std::atan2(-sight.y, glm::length(Flattened(sight)))));
        m_CameraTargetRot = Lerp(m_CameraTargetRot, pitch, fraction);
        error += Angle(m_CameraTargetRot, pitch);
    }
    // The sum covers what is left of yaw and pitch after this frame's step, so both have to be
    // nearly done.
    if (error < kArrivedAngle) {
        onLookAtTarget.Invoke(targetLook);
    }
}

Quat FPSCharacterController::Pitched(float degrees) const {
    return AngleAxis(Clamp(degrees, camMinRot, camMaxRot), kRight);
}

void FPSCharacterController::Follow(Transform& turned, Quat target) const {
    // About 11 per second for wide turns, rising to 120 so that small corrections snap.
    const float gap = Angle(turned.LocalRotation(), target);
    // A gap near zero gives 12 / 0.1 = 120 per second, a wide one 12 / 1.1, about 10.9.
    const float fraction = smooth ? 12 / (1.1F - std::exp(-gap)) * Time::Delta() : 1;
    // A fraction of 1 or more takes the target outright, so a long frame can't overshoot it.
    turned.SetLocalRotation(fraction < 1 ? Slerp(turned.LocalRotation(), target, fraction) : target);
}

void FPSCharacterController::Walk() {
    auto& input = InputManager::Instance();
    const Vec3 stick(input.GetAxis(Axes::kHorizontal), 0, input.GetAxis(Axes::kVertical));
    const Vec3 wish = disableMovement ? Vec3(0) : GetTransform().DirectionToWorld(stick);
    // The push is split into a strength and a unit direction, so the wall check can work with the
    // direction alone.
    const float strength = glm::length(wish);
    const Vec3 direction = Normalized(wish);

    const float forward = std::max(glm::length(direction), f);
    anim->SetFloat("Forward", forward, kForwardDamping, Time::Delta());
    // A half-pushed stick gives Lerp(0.1, 1, 0.5) = 0.55.
    anim->SetFloat("HandsSpeed", forward > 0 ? Lerp(kSlowestHands, 1, strength) : 1);

    // The length of a fully pushed step: 3 metres per second over 0.02 seconds is 0.06 metres.
    // SpeedPenalty lowers speedMult.
    const float step = speedMult * speed * Time::Delta();
    controller->Move(StoppedAtWall(direction, step) * (strength * step));
    if (!controller->IsGrounded()) {
        // Falling is a separate move at constant speed; no velocity builds up between frames.
        controller->Move(-kUp * (kFallSpeed * Time::Delta()));
    }
}

Vec3 FPSCharacterController::StoppedAtWall(Vec3 direction, float step) const {
    const Vec3 ahead = Normalized(Flattened(cam->Forward()));
    const float towards = glm::dot(direction, ahead);
    // The first test matters with the baby, when maxDist equals the probe range: without it she
    // would be held back in the open. The second keeps the division below from a zero step.
    if (dist >= kProbeRange || step <= 0 || dist - towards * step >= maxDist) {
        return direction;
    }
    // Replaces the forward part of the direction by what still fits and leaves the sideways part,
    // so she slides along the wall. With dist 0.23, maxDist 0.2 and a step of 0.06, forward
    // becomes 0.03 / 0.06 = 0.5. Closer than maxDist it turns negative and backs her off as she
    // walks.
    return direction + ahead * ((dist - maxDist) / step - towards);
}

}  // namespace qh
