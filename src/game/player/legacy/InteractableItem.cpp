/*
 * Lets an object be switched, carried, dropped, thrown, or used as a place where another object is
 * put. Created has to run first, since Take, Drop and Cast use the body it finds or adds without
 * checking for one. Take and Drop mirror each other: a held item is kinematic with its trigger
 * collider off, and a dropped one is back under physics with the collider on. Place and PickUp do
 * the same for a place, switching its collider and isEmpty together.
 */
#include "game/player/legacy/InteractableItem.h"

#include "engine/audio/SoundSource.h"
#include "engine/data/Description.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Log.h"
#include "game/household/legacy/Children.h"
#include "game/household/legacy/Game.h"

namespace qh {
namespace {

constexpr float kCastForce = 1000;  ///< Newtons.

}  // namespace

REGISTER_COMPONENT(InteractableItem);

void InteractableItem::Interactables::Describe(Description<Interactables>& abilities) {
    abilities.Field("canTake", &Interactables::canTake)
        .Field("canUse", &Interactables::canUse)
        .Field("toBaby", &Interactables::toBaby)
        .Field("isPlace", &Interactables::isPlace)
        .Field("isLie", &Interactables::isLie);
}

void InteractableItem::Describe(Description<InteractableItem>& item) {
    item.Field("interactables", &InteractableItem::interactables)
        .Field("onActive", &InteractableItem::onActive)
        .Field("onDeActive", &InteractableItem::onDeActive)
        .Field("active", &InteractableItem::active)
        .Field("onPlace", &InteractableItem::onPlace)
        .Field("onPickUp", &InteractableItem::onPickUp)
        .Field("isEmpty", &InteractableItem::isEmpty)
        .Field("triggerCollider", &InteractableItem::triggerCollider)
        .Method("Action", &InteractableItem::Action)
        .Method("ActionSwitch", &InteractableItem::ActionSwitch)
        .Method("Take", &InteractableItem::Take)
        .Method("Drop", &InteractableItem::Drop)
        .Method("Cast", &InteractableItem::Cast)
        .Method("Place", &InteractableItem::Place)
        .Method("PickUp", &InteractableItem::PickUp);
}

void InteractableItem::Created() {
    rigidbody = Get<Body>() ? Get<Body>() : Object().Add<Body>();
    rigidbody->SetKinematic(true);
    // A collider assigned in the scene wins over one found on the object.
    triggerCollider = triggerCollider ? triggerCollider : Get<Collider>();
    // Raises onActive or onDeActive at once, so that listeners start out matching the stored
    // state. Without canUse nothing is raised.
    Action(active);
}

void InteractableItem::CollisionBegan(const Collision& /*collision*/) {
    if (const Ref<Game> game = Game::Instance(); !hitSource && game && game->hitSound) {
        // The sound is copied onto this object at its first hit and kept for later ones.
        hitSource = Copy(game->hitSound, Object());
    }
    // A hit during playback is ignored, so a rattling item doesn't restart its sound over and
    // over.
    if (hitSource && !hitSource->IsPlaying()) {
        hitSource->Play();
    }
}

void InteractableItem::Action(bool state) {
    if (interactables.canUse) {
        // The callbacks run even when the state is the same as before.
        active = state;
        (active ? onActive : onDeActive).Invoke();
    }
}

void InteractableItem::Take(Ref<Transform> target) {
    GetTransform().SetParent(target);
    // Zeroed after the parent is set, which puts the item exactly on the target.
    GetTransform().SetLocalPose(Vec3(0), kNoRotation);
    rigidbody->SetKinematic(true);
    SetTouchable(false);
    Log::Info("{0} taked from {1}", Object().name, NameOf(target));
}

void InteractableItem::Drop(std::optional<Vec3> position) {
    Object().SetParent(nullptr);
    if (position) {
        GetTransform().SetPosition(*position);
    }
    rigidbody->SetKinematic(false);
    SetTouchable(true);
    Log::Info("{0} dropped!", Object().name);
}

void InteractableItem::Cast() {
    // Has to come before the force, because a kinematic body doesn't respond to forces.
    Drop(std::nullopt);
    rigidbody->AddForce(Camera::Main()->GetTransform().Forward() * kCastForce);
    Log::Info("{0} Casted!", Object().name);
}

void InteractableItem::Place(Ref<SceneObject> obj) {
    if (!interactables.isPlace) {
        return;
    }
    obj->SetParent(Object());
    obj->GetTransform().SetPose(GetTransform());
    if (const auto body = obj->Get<Body>()) {
        // Keeps physics from pulling the placed object off its place.
        body->SetKinematic(true);
    }
    if (const auto child = obj->Get<Children>(); child && interactables.isLie) {
        child->Lie();
        Log::Info("Прилег");
    } else if (child) {
        child->Sit();
        Log::Info("Присел");
    }
    isEmpty = false;
    // An occupied place can't be touched until PickUp enables the collider again.
    SetTouchable(false);
    onPlace.Invoke();
}

void InteractableItem::PickUp() {
    isEmpty = true;
    SetTouchable(true);
    onPickUp.Invoke();
}

void InteractableItem::SetTouchable(bool touchable) const {
    if (triggerCollider) {
        triggerCollider->SetEnabled(touchable);
    }
}

}  // namespace qh
