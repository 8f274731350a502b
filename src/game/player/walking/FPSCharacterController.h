#pragma once

#include "engine/data/CallbackList.h"
#include "engine/scene/Component.h"
#include "game/core/StepOrder.h"

namespace qh {

class Animator;
class CapsuleMover;
struct EventData;

/// Walks and turns the mother from the virtual axes, or turns her towards a look target.
class FPSCharacterController : public Component {
public:
    static constexpr int kStepOrder = StepOrder::kWalker;

    static void Describe(Description<FPSCharacterController>& walker);
    /// Whether the joystick is being pushed.
    static bool WantsToWalk();

    void FirstFrame() override;
    void PhysicsStep() override;
    void AfterFrame() override;

    /// Turns the view to `target` in place of the look axes; none ends that. A target that jumps is dropped.
    void SetTarget(Ref<Transform> target);
    /// Switches walking and looking off or on together.
    void SetFrozen(bool frozen);

    Ref<Animator> anim;
    Ref<Transform> pivot;  ///< Carries the pitch.
    Ref<Transform> cam;
    float camMinRot = -90;  ///< Degrees; negative is up.
    float camMaxRot = 90;
    float speed = 3;  ///< Metres per second.
    float speedMult = 1;
    float f = 0;                   ///< The least "Forward" that the animator is given.
    bool disableMovement = false;  ///< Walking and yaw.
    bool disableRotation = false;  ///< Pitch.
    bool smooth = false;
    Ref<Transform> targetLook;
    Vec3 targetShift{0};
    CallbackList<Ref<Transform>> onLookAtTarget;  ///< Raised every frame in which the view rests on the target.
    float dist = 1;                               ///< Metres free ahead of the camera, at most 1.
    float maxDist = kWallDistance;                ///< Metres that she keeps from what is ahead.

private:
    static constexpr float kWallDistance = 0.2F;

    void OnItemTaked(std::string_view name, const EventData& data);
    void OnItemDroped(std::string_view name, const EventData& data);
    void Look();
    void DropJumpingTarget();
    void TurnToTarget();
    Quat Pitched(float degrees) const;
    void Follow(Transform& turned, Quat target) const;
    void Walk();
    Vec3 StoppedAtWall(Vec3 direction, float step) const;

    Ref<CapsuleMover> controller;
    Quat m_CharacterTargetRot = kNoRotation;
    Quat m_CameraTargetRot = kNoRotation;
    Vec3 targetPrevPos{0};
    Vec3 pivotPos{0};
};

}  // namespace qh
