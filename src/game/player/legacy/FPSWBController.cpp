/*
 * Walks a first-person character: Frame turns the view and latches a jump press, while PhysicsStep
 * turns input into moveDir and moves the capsule. The order within a physics step matters.
 * ReadInput sets running, which picks the speed, and FallOrJump updates the vertical speed, which
 * lives on in moveDir.y between steps. Move then shifts the capsule, and only afterwards are
 * grounded, the landing effects and Stride worked out from the result.
 */
#include "game/player/legacy/FPSWBController.h"

#include "engine/animation/Animator.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/data/Description.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/physics/Casts.h"
#include "engine/render/Camera.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "game/core/input/InputManager.h"
#include "game/core/input/InputNames.h"

namespace qh::FPS_WithBody {
namespace {

constexpr float kStepLengthenScale = 10;
constexpr float kGroundRayLift = 0.1F;       ///< Metres above the feet.
constexpr float kRisingGroundCheck = 0.01F;  ///< Metres.
constexpr float kAnimatorDamping = 0.1F;     ///< Seconds.
constexpr float kWidestTurn = 0.5F;
constexpr float kPushShare = 0.1F;
constexpr float kUnderfoot = 0.7F;  ///< The least upward part of the normal of something that is stood on.

}  // namespace

REGISTER_COMPONENT(FPSWBController);

void FPSWBController::Describe(Description<FPSWBController>& walker) {
    walker.Field("walkSpeed", &FPSWBController::walkSpeed)
        .Field("runSpeed", &FPSWBController::runSpeed)
        .Field("walkStepLengthen", &FPSWBController::walkStepLengthen)
        .Field("runStepLengthen", &FPSWBController::runStepLengthen)
        .Field("jumpSpeed", &FPSWBController::jumpSpeed)
        .Field("stickToGroundForce", &FPSWBController::stickToGroundForce)
        .Field("gravityMultiplier", &FPSWBController::gravityMultiplier)
        .Field("stepInterval", &FPSWBController::stepInterval)
        .Field("footstepSounds", &FPSWBController::footstepSounds)
        .Field("jumpSound", &FPSWBController::jumpSound)
        .Field("landSound", &FPSWBController::landSound)
        .Field("cam", &FPSWBController::cam)
        .Field("cameraShift", &FPSWBController::cameraShift)
        .Field("mouseLook", &FPSWBController::mouseLook)
        .Field("fovKick", &FPSWBController::fovKick)
        .Field("headBob", &FPSWBController::headBob)
        .Field("jumpBob", &FPSWBController::jumpBob)
        .Field("m_MovingTurnSpeed", &FPSWBController::m_MovingTurnSpeed)
        .Field("m_StationaryTurnSpeed", &FPSWBController::m_StationaryTurnSpeed)
        .Field("m_JumpPower", &FPSWBController::m_JumpPower)
        .Field("m_RunCycleLegOffset", &FPSWBController::m_RunCycleLegOffset)
        .Field("m_MoveSpeedMultiplier", &FPSWBController::m_MoveSpeedMultiplier)
        .Field("m_AnimSpeedMultiplier", &FPSWBController::m_AnimSpeedMultiplier)
        .Field("m_GroundCheckDistance", &FPSWBController::m_GroundCheckDistance)
        .Field("disableMovement", &FPSWBController::disableMovement);
}

void FPSWBController::FirstFrame() {
    controller = Get<CapsuleMover>();
    animator = Get<Animator>();
    // A camera that is already set wins over the main one. Its place and field of view are
    // recorded here as the rest values that bobbing and the running kick start from.
    cam = cam ? cam : Camera::Main();
    cameraRest = cam->GetTransform().LocalPosition();
    restAngle = cam->fieldOfView;
    mouseLook.Init(GetTransform(), cam->GetTransform());
}

void FPSWBController::Frame() {
    // While movement is disabled, the horizontal sensitivity is zero for this one call and is then
    // put back, so the configured value survives.
    const float sensitivity = std::exchange(mouseLook.XSensitivity, disableMovement ? 0 : mouseLook.XSensitivity);
    mouseLook.LookRotation(GetTransform(), cam->GetTransform(), xR);
    mouseLook.XSensitivity = sensitivity;
    // The press is kept until a physics step uses it, as a frame may pass without one. A press in
    // the air is dropped, so it cannot cause a jump on landing.
    jumpLatched = grounded && (jumpLatched || InputManager::Instance().GetButtonDown(Buttons::kJump));
}

void FPSWBController::PhysicsStep() {
    if (disableMovement) {
        return;
    }
    const Vec2 input = ReadInput();
    const Vec3 centre = GetTransform().PointToWorld(controller->Center());
    const auto ground =
        CastSphere(centre, controller->Radius(), -kUp, controller->Height() / 2, {.ignoredTree = Object()});
    const Vec3 wish = AlongPlane(GetTransform().DirectionToWorld({input.x, 0, input.y}), ground ? ground->normal : kUp);
    // The level part is rebuilt each step and the vertical speed is carried over. Normalising
    // makes a light push as fast as a full one. A slope takes some speed off: straight up 30
    // degrees, a walkSpeed of 5 leaves about 5 * 0.87 = 4.33.
    moveDir = Flattened(Normalized(wish)) * (running ? runSpeed : walkSpeed) + kUp * moveDir.y;
    FallOrJump();
    Move(moveDir, false, false);

    // The exchange keeps the previous state, so the dip and the sound come once per landing and
    // not on each grounded step.
    const bool wasGrounded = std::exchange(grounded, controller->IsGrounded());
    if (grounded && !wasGrounded) {
        StartRoutine(jumpBob.Dip());
        PlaySound(landSound);
    }
    Stride(grounded && input != Vec2(0));
}

void FPSWBController::Move(Vec3 move, bool crouch, bool jump) {
    // The ray starts 0.1 above the feet, so by default it reaches 0.2 - 0.1 = 0.1 below them.
    // While rising it reaches only 0.01 below, so the floor just left behind stops counting as
    // ground sooner.
    const float checked = kGroundRayLift + (moveDir.y > 0 ? kRisingGroundCheck : m_GroundCheckDistance);
    const auto ground =
        CastRay(GetTransform().Position() + kUp * kGroundRayLift, -kUp, checked, {.ignoredTree = Object()});
    // Only the level part follows the slope; a jump or a fall keeps its direction.
    const Vec3 level = AlongPlane(Flattened(move), ground ? ground->normal : kUp);
    controller->Move((level + kUp * move.y) * m_MoveSpeedMultiplier * Time::Delta());
    PushWhatWasBumped();

    if (!ground) {
        moveDir.y -= kGravity * (gravityMultiplier - 1) * Time::Delta();
    } else if (jump && !crouch && animator && animator->IsInState("Grounded")) {
        // `move` is a copy that has already been used, so this speed reaches the capsule in a
        // later step, through moveDir.
        moveDir.y = m_JumpPower;
    }
    Animate(glm::dot(level, GetTransform().Forward()), crouch, ground.has_value());
}

Vec2 FPSWBController::ReadInput() {
    auto& axes = InputManager::Instance();
    const Vec2 input = ClampLength({axes.GetAxis(Axes::kHorizontal), axes.GetAxis(Axes::kVertical)}, 1);
    const bool wasRunning = std::exchange(running, Input::KeyHeld(Key::LeftShift));
    // The field of view changes only when running flips while the capsule is moving. The old
    // routine is stopped first, so that two of them do not change the same camera at once.
    if (running != wasRunning && controller->Velocity() != Vec3(0)) {
        kick.Stop();
        kick = StartRoutine(running ? fovKick.Up(cam, restAngle) : fovKick.Down(cam, restAngle));
    }
    return input;
}

void FPSWBController::FallOrJump() {
    // The test for upward speed keeps gravity working in a jump even if the capsule still reports
    // ground.
    if (!grounded || moveDir.y > 0) {
        moveDir.y -= kGravity * gravityMultiplier * Time::Delta();
    } else if (std::exchange(jumpLatched, false)) {
        moveDir.y = jumpSpeed;
        PlaySound(jumpSound);
    } else {
        // A steady downward speed holds the capsule to the floor, and replaces whatever fall speed
        // was left.
        moveDir.y = -stickToGroundForce;
    }
}

void FPSWBController::Stride(bool moving) {
    const float pace = glm::length(controller->Velocity());
    Vec3 sway(0);
    if (moving && pace > 0) {
        // With the defaults, walking adds 5 + 0.1 * 5 * 10 = 10 per second, so an interval of 5
        // gives a footstep about every 0.5 seconds. Running adds 10 + 0.07 * 10 * 10 = 17 per
        // second, or a footstep about every 0.3 seconds.
        const float lengthening = running ? runStepLengthen * runSpeed : walkStepLengthen * walkSpeed;
        const float distance = (pace + lengthening * kStepLengthenScale) * Time::Delta();
        stepCycle += distance;
        sway = headBob.Advance(distance);
    }
    // Built from the rest position each time, so offsets never pile up; without movement sway is
    // zero.
    cam->GetTransform().SetLocalPosition(cameraRest + cameraShift + sway - kUp * jumpBob.offset);

    if (stepCycle > stepInterval && !footstepSounds.empty()) {
        stepCycle = 0;
        // The first slot holds the last clip played, so that none comes twice in a row.
        const int count = static_cast<int>(footstepSounds.size());
        // The cap keeps the index inside the list; with a single clip it is 0, and the clip is
        // swapped with itself.
        std::swap(footstepSounds.front(), footstepSounds[std::min(Random::Range(1, count), count - 1)]);
        PlaySound(footstepSounds.front());
    }
}

void FPSWBController::PushWhatWasBumped() const {
    for (const Bump& bump : controller->Bumps()) {
        const Ref<Body> body = bump.collider->AttachedBody();
        // Skips things without a body, kinematic bodies and whatever is stood on, meaning surfaces
        // tilted less than about 45 degrees. At 5 metres per second the rest get an impulse of
        // 0.5.
        if (body && !body->IsKinematic() && bump.normal.y < kUnderfoot) {
            body->AddImpulseAt(controller->Velocity() * kPushShare, bump.point);
        }
    }
}

void FPSWBController::Animate(float forward, bool crouch, bool onGround) const {
    if (!animator) {
        return;
    }
    animator->SetFloat("Forward", forward, kAnimatorDamping, Time::Delta());
    animator->SetFloat("Turn", Clamp(xR, -kWidestTurn, kWidestTurn), kAnimatorDamping, Time::Delta());
    animator->SetBool("Crouch", crouch);
    animator->SetBool("OnGround", onGround);
    // On the ground "Jump" keeps its last value from the air.
    if (!onGround) {
        animator->SetFloat("Jump", moveDir.y);
    }
    // The multiplier applies only to walking on the ground; standing and airborne poses play at
    // normal speed.
    animator->speed = onGround && forward != 0 ? m_AnimSpeedMultiplier : 1;
}

void FPSWBController::PlaySound(const Asset<SoundClip>& clip) const {
    if (const auto source = Get<SoundSource>()) {
        source->PlayOnTop(clip);
    }
}

}  // namespace qh::FPS_WithBody
