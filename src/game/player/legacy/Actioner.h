#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace qh {

class ActionButtons;
class SoundSource;
class Camera;
class IKMover;
class InteractableItem;

/// Drives the older interaction: it hovers over what is in the middle of the screen and shows the buttons that fit.
class Actioner : public Component {
public:
    static void Describe(Description<Actioner>& actioner);

    void FirstFrame() override { ShowButtons(); }
    void PhysicsStep() override;

    void Take();
    void Drop();
    void Cast();
    void Use();

    Ref<ActionButtons> actionButtons;
    float range = 500;  ///< Metres.
    Ref<Camera> cam;
    bool canHover = false;
    Ref<Transform> leftHand;
    Ref<Transform> rightHand;
    Ref<InteractableItem> leftItem;  ///< Only the child, which takes both hands.
    Ref<InteractableItem> rightItem;
    bool leftIsFree = true;
    bool rightIsFree = true;
    Ref<IKMover> ikMover;
    /// Kept until the next physics step, since a button is pressed before that step of its frame has run.
    Ref<InteractableItem> interactableItem;
    Ref<SceneObject> raycastedItem;
    Ref<InteractableItem> childPlace;  ///< Where a carried child sits.
    Ref<SoundSource> sndTake;
    Ref<SoundSource> sndDrop;
    Ref<SoundSource> sndCast;
    Ref<SoundSource> sndAction;
    Vec2 viewport{0.5F, 0.5F};

private:
    void ShowButtons() const;
    void TakeChild();
    bool CanTake() const;
    bool CanSeatChild() const;
    bool CanOfferItem() const;
    std::optional<Vec3> DropPoint() const;
    void LetGo(std::optional<Vec3> position);
    void FreeHands();
};

}  // namespace qh
