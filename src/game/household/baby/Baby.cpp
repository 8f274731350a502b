/*
 * Drives the baby's body: being carried, going limp, lying and sitting, with the wish bubble
 * following the posture. Carrying goes through OnStartTake, BeforeTake, Taked and Released, the
 * last of which makes the body limp and then lets waiting furniture place it through onReleased.
 * Lie and Sit share TakePosture, which ends the limp state and swaps the two canvases. Frame
 * counts down to the next emotion and keeps the root near the limp hips.
 */
#include "game/household/baby/Baby.h"

#include "engine/animation/Animator.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/data/Description.h"
#include "engine/physics/Body.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/EventNames.h"
#include "game/core/scene/GroupNames.h"
#include "game/core/scene/Groups.h"
#include "game/days/GameState.h"
#include "game/household/baby/RagdollHelper.h"
#include "game/player/interfaces/InterfaceProvider.h"
#include "game/player/items/Item.h"

namespace qh {
namespace {

constexpr std::string_view kAsleep = "Asleep";
constexpr float kLimpSlack = 0.15F;  ///< Metres that its limp body may get away from its root.

/// Returns whether the button was shown.
bool HideButton(std::string_view group) {
    const Ref<SceneObject> button = Groups::Instance().FirstOf(group);
    const bool wasShown = button && button->IsSwitchedOn();
    if (wasShown) {
        Groups::Instance().SetGroupState(group, false);
    }
    return wasShown;
}

}  // namespace

REGISTER_COMPONENT(Baby);

void Baby::Describe(Description<Baby>& baby) {
    // Spit and SpitBottle are also passed to CallLater by these names, so a renaming has to cover
    // both places.
    baby.Field("audioSource", &Baby::audioSource)
        .Field("clipSad", &Baby::clipSad)
        .Field("clipHappy", &Baby::clipHappy)
        .Field("clipCry", &Baby::clipCry)
        .Field("clipTalk", &Baby::clipTalk)
        .Field("myPacifier", &Baby::myPacifier)
        .Field("bottlePlace", &Baby::bottlePlace)
        .Field("toyParent", &Baby::toyParent)
        .Field("diaper", &Baby::diaper)
        .Field("usedDiaperTemplate", &Baby::usedDiaperTemplate)
        .Field("freshDiaperTemplate", &Baby::freshDiaperTemplate)
        .Field("diaperInterface", &Baby::diaperInterface)
        .Field("wishCanvas", &Baby::wishCanvas)
        .Field("wishCanvasLie", &Baby::wishCanvasLie)
        .Method("OnStartTake", &Baby::OnStartTake)
        .Method("BeforeTake", &Baby::BeforeTake)
        .Method("Taked", &Baby::Taked)
        .Method("Released", &Baby::Released)
        .Method("TakeOfDiaper", &Baby::TakeOfDiaper)
        .Method("ApplyItem", &Baby::ApplyItem)
        .Method("Sad", &Baby::Sad)
        .Method("Spit", &Baby::Spit)
        .Method("SpitBottle", &Baby::SpitBottle);
}

void Baby::Created() {
    instance = this;
    animator = Get<Animator>();
    ragdoll = Get<RagdollHelper>();
    hips = animator->Bone(HumanBone::Hips);
    // Kept from the start, because the template itself is handed to her later and its copies are
    // given this scale.
    diaperScale = usedDiaperTemplate->GetTransform().LocalScale();
    OfferDiaper(freshDiaperTemplate);
    Listen(Events::kNewBabyWish, this, &Baby::OnNewWish);
    // Outside a day the baby starts wet, which replaces the fresh nappy offered just above with
    // the used one.
    if (!GameState::InDay()) {
        GetWet();
    }
}

void Baby::FirstFrame() {
    currentCanvas = wishCanvas;
    wishCanvasLie->SetActive(false);
    Listen(Events::kWishUnSatisfied, this, &Baby::OnWishUnSatisfied);
    Listen(Events::kWishSatisfied, this, &Baby::OnWishSatisfied);
}

void Baby::Frame() {
    if (checkWishTimer > 0) {
        checkWishTimer -= Time::Delta();
        // The countdown leaves the timer at zero or below, so CheckWish runs once per schedule.
        if (checkWishTimer <= 0) {
            CheckWish();
        }
    }
    // The returned states are dropped here, so those saved in OnStartTake survive for Released.
    if (onHands) {
        HideButton(GroupNames::kThrowButton);
        HideButton(GroupNames::kPutButton);
    }
    if (ragdoll->state == RagdollHelper::RagdollState::ragdolled) {
        FollowLimpBody();
    }
}

void Baby::OnStartTake() {
    onHands = true;
    btnThrowState = HideButton(GroupNames::kThrowButton);
    btnPutState = HideButton(GroupNames::kPutButton);
    Lie();
    EventManager::Instance().TriggerEvent(Events::kBabyAboutToTake);
    // Has to follow Lie, which switches the object on.
    Object().SetActive(false);
}

void Baby::BeforeTake() {
    Object().SetActive(true);
    SetPosition();
}

void Baby::Taked() {
    Lie();
    currentCanvas->SetActive(false);
}

void Baby::Released() {
    onHands = false;
    Groups::Instance().SetGroupState(GroupNames::kThrowButton, btnThrowState);
    Groups::Instance().SetGroupState(GroupNames::kPutButton, btnPutState);
    // The bubble comes back before onReleased runs, because TakePosture copies its state to the
    // canvas of the new posture.
    currentCanvas->SetActive(true);
    // Going limp comes before the callback: furniture answers that with Sit or Lie, which end the
    // limp state, and in the other order the baby would collapse in its seat.
    Ragdoll();
    onReleased();
}

void Baby::Lie() {
    TakePosture(Posture::Lying, wishCanvasLie, wishCanvas);
    Log::Error("Lie");
}

void Baby::Sit() {
    TakePosture(Posture::Seated, wishCanvas, wishCanvasLie);
    Log::Error("Sit");
}

void Baby::Ragdoll() {
    ragdoll->SetRagdolled(true);
    ragdolled = true;
    for (const Ref<Body>& body : Object().GetAllInChildren<Body>(Hidden::Include)) {
        body->Halt();
    }
}

void Baby::SetPosition() {
    Log::Error("Here");
    hips->SetLocalPosition(Vec3(0));
}

void Baby::FallAsleep() {
    animator->SetBool(kAsleep, true);
}

void Baby::TakePosture(Posture posture, Ref<SceneObject> canvas, Ref<SceneObject> otherCanvas) {
    ragdoll->SetRagdolled(false);
    ragdolled = false;
    Object().SetActive(true);
    animator->SetInteger("StateMain", static_cast<int>(posture));
    animator->SetBool(kAsleep, false);

    // Read before currentCanvas changes, so that a hidden bubble stays hidden in the new posture.
    const bool showsWish = currentCanvas->IsSwitchedOn();
    currentCanvas = canvas;
    otherCanvas->SetActive(false);
    currentCanvas->SetActive(showsWish);
}

// Only the bones fall, but the bubble, the markers and the reset volumes go by the root.
void Baby::FollowLimpBody() {
    Transform& root = GetTransform();
    const Vec3 position = hips->Position();
    // Hips 0.1 m away leave the root alone; at 0.2 m the root moves to them.
    if (glm::distance(position, root.Position()) > kLimpSlack) {
        // Moving the root carries the hips along, so their world rotation is saved first and put
        // back afterwards.
        const Quat rotation = hips->Rotation();
        root.SetPose(position, RotationFacing(Flattened(root.Forward())));
        hips->SetPose(position, rotation);
    }
}

}  // namespace qh
