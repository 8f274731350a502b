#pragma once

#include "game/player/hands/HandGoal.h"
#include "game/player/hands/HandHygiene.h"
#include "game/player/hands/HeldClearance.h"
#include "game/player/hands/HeldPose.h"
#include "game/player/items/Item.h"

namespace qh {

class AbilityApplyItem;
class AbilityCollect;
class AbilityInterface;
class AbilityInterfaceApplyItem;
class Animator;
class SoundSource;
class Camera;
class Hand;
class InverseKinematics;
class MeshVisual;
class MomStress;
class SwipeLook;
struct AnimationEvent;

/// The mother's hands. They hold one item at a time: take it, carry it, and put, throw or apply it.
class PlayerController : public Component {
public:
    static void Describe(Description<PlayerController>& player);

    void Created() override;
    void FirstFrame() override;
    void Frame() override;
    void AfterFrame() override;
    void TriggerEntered(Ref<Collider> other) override;
    void TriggerLeft(Ref<Collider> other) override;

    /// Takes the item on the interface's object, unless her hands are full or the item is busy.
    void Take(Ref<AbilityInterface> interface);
    /// Lets go at the end of the frame. `callback` runs after the item's `onReleased` list and before "ItemDroped".
    void ReleaseItem(Callback<> callback = nullptr);
    /// Puts the item down where it is, or else throws it along the view.
    void PutItem(bool put);
    void Switch(Ref<AbilityInterface> interface) const;
    void OnAnimationEvent(const AnimationEvent& event);
    /// Stretches a free hand to `target` for a moment, and reports whether it got there.
    void Reachout(Ref<Transform> target, const Callback<bool>& result);

    bool IsDirty() const { return hygiene.IsDirty(); }
    /// Whether a take, a release, a put or a throw is under way.
    bool IsBusy() const { return taking || putting || (release && currentItem); }

    inline static Ref<PlayerController> instance;

    Ref<Item> currentItem;        ///< Set from the start of a take until the release. Only she writes it.
    bool handReachedOut = false;  ///< A dock is holding her hand out.

    Ref<Camera> cam;
    Ref<InverseKinematics> ikControler;
    Ref<Transform> leftIK;
    Ref<Transform> rightIK;
    Ref<Transform> root;  ///< The goals rest below it.
    Ref<Transform> leftHandBone;
    Ref<Transform> rightHandBone;
    Ref<Animator> anim;
    Ref<Transform> reachoutTarget;
    Ref<SwipeLook> swipeLook;
    Ref<MeshVisual> rend;  ///< Shows the dirt on her hands.
    Ref<SoundSource> sound;
    Ref<Hand> rightHand;
    Ref<Hand> leftHand;
    Ref<AbilityCollect> collectAbility;
    Ref<AbilityApplyItem> applyAbility;
    bool wait = false;  ///< For tuning: a reaching take stays in its Take pose.
    bool log = false;
    float speed = 10;          ///< Of the hands, per second.
    float maxSpeedTime = 2;    ///< Seconds for a throw's full charge.
    float maxThrowSpeed = 25;  ///< Metres per second.

private:
    void OnTaskStarted();
    void MoveHands();

    Routine TakeItem(Ref<Item> item);
    Routine ReachForItem();
    void Grasp();
    void LetGo(Vec3 currItemScale);
    void SetPhase(PoseRule::Phase phase);
    Ref<Transform> ParentFor(const PoseRule& rule) const;
    void RestHands();
    /// What she holds from her view rather than from her body, unless a take or a dock places it.
    const SceneObject* HeldFromView() const;

    Routine Put();
    Routine Throw(float holdTime);
    void Calm(float charge) const;
    void ApplyOrAct();
    Routine Reach(Ref<Transform> target, Callback<bool> result);

    HandGoal left;
    HandGoal right;
    HeldPose held;
    HeldClearance clearance;
    HandHygiene hygiene;
    Ref<MomStress> stress;
    Quat reachoutTargetLocalRotation = kNoRotation;
    RoutineHandle takeItemRoutine;
    RoutineHandle reachRoutine;
    Callback<> onReleased;
    bool taking = false;
    bool waitForTake = false;  ///< For the "Take" event of the hand's clip.
    bool release = false;
    bool putting = false;
};

}  // namespace qh
