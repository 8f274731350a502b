/*
 * Each physics step casts a ray from the camera, stores what it hits and shows the buttons that
 * fit. Take, Drop, Cast and Use run later and act on that stored hit and on the held item.
 * rightItem is whatever is held, and leftItem repeats it for a child, which fills both hands. Each
 * way of ending a hold goes through FreeHands, so the items, the free flags and the hand pose are
 * reset together.
 */
#include "game/player/legacy/Actioner.h"

#include "engine/audio/SoundSource.h"
#include "engine/data/Description.h"
#include "engine/physics/Casts.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Log.h"
#include "game/household/legacy/Children.h"
#include "game/household/legacy/Game.h"
#include "game/household/legacy/WhatDoYouWant.h"
#include "game/player/legacy/ActionButtons.h"
#include "game/player/legacy/IKMover.h"
#include "game/player/legacy/InteractableItem.h"

namespace qh {
namespace {

// With the default range of 500, the ray for a drop point reaches 500 / 1.5, about 333 metres.
constexpr float kDropRangeShare = 1 / 1.5F;
constexpr float kDropHeight = 0.1F;  ///< Metres.

// An empty reference gives false, so callers need no check of their own.
bool IsChild(const Ref<InteractableItem>& item) {
    return item && item->Object().tag == "Children";
}

void Play(const Ref<SoundSource>& sound) {
    if (sound) {
        sound->Play();
    }
}

}  // namespace

REGISTER_COMPONENT(Actioner);

void Actioner::Describe(Description<Actioner>& actioner) {
    actioner.Field("actionButtons", &Actioner::actionButtons)
        .Field("range", &Actioner::range)
        .Field("cam", &Actioner::cam)
        .Field("canHover", &Actioner::canHover)
        .Field("leftHand", &Actioner::leftHand)
        .Field("rightHand", &Actioner::rightHand)
        .Field("leftIsFree", &Actioner::leftIsFree)
        .Field("rightIsFree", &Actioner::rightIsFree)
        .Field("ikMover", &Actioner::ikMover)
        .Field("childPlace", &Actioner::childPlace)
        .Field("sndTake", &Actioner::sndTake)
        .Field("sndDrop", &Actioner::sndDrop)
        .Field("sndCast", &Actioner::sndCast)
        .Field("sndAction", &Actioner::sndAction)
        .Field("viewport", &Actioner::viewport)
        .Method("Take", &Actioner::Take)
        .Method("Drop", &Actioner::Drop)
        .Method("Cast", &Actioner::Cast)
        .Method("Use", &Actioner::Use);
}

void Actioner::PhysicsStep() {
    const Ray ray = cam->RayThroughViewport(viewport);
    const auto hit = CastRay(ray.origin, ray.direction, range, {.ignoredTree = Object()});
    raycastedItem = hit ? &hit->collider->Object() : nullptr;
    // While canHover is off this stays empty, so nothing can be taken or used, but a held item can
    // still be dropped or cast.
    interactableItem = raycastedItem && canHover ? raycastedItem->Get<InteractableItem>() : nullptr;
    // An object on this layer without the component gets one when first hovered, marked as
    // takeable; later steps find it with Get.
    if (raycastedItem && canHover && !interactableItem && raycastedItem->layer == "Interactable") {
        interactableItem = raycastedItem->Add<InteractableItem>();
        interactableItem->interactables.canTake = true;
    }
    ShowButtons();
}

void Actioner::Take() {
    if (!CanTake()) {
        return;
    }
    // Set before the branch, because TakeChild reads the child from rightItem.
    rightItem = interactableItem;
    rightIsFree = false;
    if (IsChild(rightItem)) {
        TakeChild();
    } else {
        Log::Info("Take item {1} to {0}", NameOf(rightHand), NameOf(rightItem));
        rightItem->Take(rightHand);
        ikMover->StartAction(IKMover::Action::Type::Take, rightItem->GetTransform());
    }
    Play(sndTake);
}

void Actioner::Drop() {
    if (rightItem) {
        Log::Info("Drop item {1} to {0}", NameOf(rightHand), NameOf(rightItem));
        LetGo(DropPoint());
        Play(sndDrop);
    }
}

void Actioner::Cast() {
    // The copy keeps the item reachable after LetGo, which empties rightItem.
    if (const Ref<InteractableItem> item = rightItem) {
        Log::Info("Cast item {1} to {0}", NameOf(rightHand), NameOf(item));
        LetGo(std::nullopt);
        item->Cast();
        Play(sndCast);
    }
}

// Seating a held child comes first, then offering a held item to a child, and only then the plain
// switch of the hovered item. The first two cannot both hold, since one needs a child in hand and
// the other something else.
void Actioner::Use() {
    if (CanSeatChild()) {
        Log::Info("Пытаемся посадить");
        interactableItem->Place(rightItem->Object());
        // LetGo would drop the child that was just seated and turn it into a ragdoll, so only the
        // hands are cleared.
        FreeHands();
    } else if (CanOfferItem()) {
        // The check must come before Drop, which empties rightItem.
        Game::Instance()->WDYW->CheckItem(rightItem->Object());
        Drop();
    } else if (interactableItem) {
        interactableItem->ActionSwitch();
        Play(sndAction);
    }
}

void Actioner::ShowButtons() const {
    const bool usable = interactableItem && interactableItem->interactables.canUse;
    const bool holding = static_cast<bool>(rightItem);
    actionButtons->btnTake->SetActive(CanTake());
    actionButtons->btnUse->SetActive(usable || CanSeatChild() || CanOfferItem());
    actionButtons->btnDrop->SetActive(holding);
    actionButtons->btnCast->SetActive(holding);
}

// An ordinary item needs only the right hand; a child needs the left one free too.
bool Actioner::CanTake() const {
    return interactableItem && interactableItem->interactables.canTake && rightIsFree &&
           (leftIsFree || !IsChild(interactableItem));
}

void Actioner::TakeChild() {
    leftItem = rightItem;
    leftIsFree = false;
    // The search for a seat starts at the parent, so the child's own InteractableItem is not
    // mistaken for it. The seat gives the child up before childPlace receives it.
    const Ref<SceneObject> above = rightItem->Object().Parent();
    if (const auto place = above ? above->GetInParents<InteractableItem>() : nullptr) {
        Log::Info("Достаем из сидалища");
        place->PickUp();
    }
    childPlace->Place(rightItem->Object());
    ikMover->StartAction(IKMover::Action::Type::Children, rightItem->GetTransform());
    Game::Instance()->WDYW->SitTrigger_SetActive(true);
}

bool Actioner::CanSeatChild() const {
    return IsChild(rightItem) && interactableItem && interactableItem->interactables.isPlace;
}

bool Actioner::CanOfferItem() const {
    return rightItem && !IsChild(rightItem) && IsChild(interactableItem);
}

// Gives a point 0.1 above the surface in view, counting only the Environment layer, or nothing if
// the ray meets none.
std::optional<Vec3> Actioner::DropPoint() const {
    const Ray ray = cam->RayThroughViewport(viewport);
    const auto hit = CastRay(ray.origin, ray.direction, range * kDropRangeShare, {.layer = "Environment"});
    return hit ? std::optional(hit->point + kUp * kDropHeight) : std::nullopt;
}

// Needs a held item. A child ignores the given position: it lands one unit in front of this object
// and goes limp.
void Actioner::LetGo(std::optional<Vec3> position) {
    if (IsChild(rightItem)) {
        rightItem->Drop(rightItem->GetTransform().Position() + GetTransform().Forward());
        rightItem->Get<Children>()->Ragdoll();
    } else {
        rightItem->Drop(position);
    }
    FreeHands();
}

void Actioner::FreeHands() {
    // leftItem is filled only by TakeChild, so it tells whether childPlace has a child to release;
    // it must be tested before it is cleared.
    if (leftItem) {
        childPlace->PickUp();
    }
    leftItem = nullptr;
    rightItem = nullptr;
    leftIsFree = true;
    rightIsFree = true;
    ikMover->Nothing();
}

}  // namespace qh
