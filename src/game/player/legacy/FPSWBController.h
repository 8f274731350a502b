#pragma once

#include "engine/data/Assets.h"
#include "engine/render/CameraMotion.h"
#include "game/player/legacy/MouseLook.h"

namespace qh {
class Animator;
class CapsuleMover;
struct SoundClip;
}  // namespace qh

namespace qh::FPS_WithBody {

/// The older first-person walker, for a character with a visible body: it walks, runs, jumps and bobs its head.
class FPSWBController : public Component {
public:
    static void Describe(Description<FPSWBController>& walker);

    void FirstFrame() override;
    void Frame() override;
    void PhysicsStep() override;

    /// Moves the capsule by one physics step of `move`, in metres per second, and animates the body.
    void Move(Vec3 move, bool crouch, bool jump);

    float walkSpeed = 5;  ///< Metres per second.
    float runSpeed = 10;
    float walkStepLengthen = 0.1F;
    float runStepLengthen = 0.07F;
    float jumpSpeed = 10;
    float stickToGroundForce = 10;
    float gravityMultiplier = 2;
    float stepInterval = 5;
    std::vector<Asset<SoundClip>> footstepSounds;
    Asset<SoundClip> jumpSound;
    Asset<SoundClip> landSound;
    Ref<Camera> cam;
    Vec3 cameraShift{0};
    MouseLook mouseLook;
    FieldOfViewKick fovKick;
    StrideBob headBob;
    LandingBob jumpBob;
    float m_MovingTurnSpeed = 360;
    float m_StationaryTurnSpeed = 180;
    float m_JumpPower = 12;
    float m_RunCycleLegOffset = 0.2F;
    float m_MoveSpeedMultiplier = 1;
    float m_AnimSpeedMultiplier = 1;
    float m_GroundCheckDistance = 0.1F;  ///< Metres.
    bool disableMovement = false;

private:
    Vec2 ReadInput();
    void FallOrJump();
    void Stride(bool moving);
    void PushWhatWasBumped() const;
    void Animate(float forward, bool crouch, bool onGround) const;
    void PlaySound(const Asset<SoundClip>& clip) const;

    Ref<CapsuleMover> controller;
    Ref<Animator> animator;
    RoutineHandle kick;
    Vec3 moveDir{0};
    Vec3 cameraRest{0};
    float restAngle = 0;
    float stepCycle = 0;
    float xR = 0;
    bool running = false;
    bool jumpLatched = false;
    bool grounded = true;
};

}  // namespace qh::FPS_WithBody
