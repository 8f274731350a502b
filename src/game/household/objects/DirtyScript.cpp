/*
 * Keeps track of whether an object is clean and shows it on its materials. A fall to the floor
 * dirties it, and water washes it while the hand is reached out. `Dirty` and `Clear` do the
 * switching: each sets the flag and the look, and then raises its event. `SetValue` changes the
 * look alone.
 */
#include "game/household/objects/DirtyScript.h"

#include "engine/data/Description.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/render/MeshVisual.h"
#include "engine/scene/Time.h"
#include "game/core/scene/Tags.h"
#include "game/days/GameController.h"
#include "game/days/GameState.h"
#include "game/household/objects/Water.h"
#include "game/player/hands/PlayerController.h"

namespace qh {
namespace {

constexpr float kCleanEnough = 0.1F;

bool HasCleanBooster() {
    // A missing controller counts as no booster.
    const Ref<GameController> controller = GameController::Existing();
    return GameState::InDay() && controller && controller->dirtyBooster;
}

}  // namespace

REGISTER_COMPONENT(DirtyScript);

void DirtyScript::Describe(Description<DirtyScript>& dirt) {
    dirt.Field("meshRenderers", &DirtyScript::meshRenderers)
        .Field("onClear", &DirtyScript::onClear)
        .Field("onDirty", &DirtyScript::onDirty)
        .Field("isClean", &DirtyScript::isClean)
        .Field("canBeClean", &DirtyScript::canBeClean)
        .Method("Dirty", &DirtyScript::Dirty)
        .Method("Clear", &DirtyScript::Clear)
        .Method("SetValue", &DirtyScript::SetValue);
}

void DirtyScript::Frame() {
    if (!waterCollider || isClean || !canBeClean || !PlayerController::instance->handReachedOut) {
        return;
    }
    // The dirt that is left is kept between washes. From 1 it takes 0.9 seconds to reach 0.1,
    // where `Clear` takes away the rest.
    dirty -= Time::Delta();
    SetValue(dirty);
    if (dirty <= kCleanEnough) {
        Clear();
    }
}

void DirtyScript::CollisionBegan(const Collision& collision) {
    if (IsFloor(*collision.collider) && !HasCleanBooster()) {
        // Undoes any washing so far, as the dirt starts over at 1.
        Dirty();
    }
}

void DirtyScript::TriggerEntered(Ref<Collider> other) {
    if (other->Get<Water>()) {
        waterCollider = other;
    }
}

void DirtyScript::TriggerLeft(Ref<Collider> other) {
    if (other == waterCollider) {
        waterCollider = nullptr;
    }
}

void DirtyScript::Dirty() {
    dirty = 1;
    isClean = false;
    SetValue(1);
    onDirty.Invoke();
}

void DirtyScript::Clear() {
    isClean = true;
    SetValue(0);
    onClear.Invoke();
}

void DirtyScript::SetValue(float value) const {
    for (const Ref<MeshVisual>& renderer : meshRenderers) {
        MessMaterial(*renderer, value);
    }
}

void DirtyScript::MessMaterial(MeshVisual& renderer, float value) {
    renderer.SetFloat("_DecalIntensity", value);
}

// Outside a day the wait ends at once, and `isClean` alone decides.
Routine DirtyScript::TakeStartingState() {
    // The boosters are known only once the day has been set up.
    co_await Until([] { return !GameState::InDay() || GameState::Instance().started; });
    // Either way an event is raised, so listeners learn the starting state too.
    if (isClean || HasCleanBooster()) {
        Clear();
    } else {
        Dirty();
    }
}

}  // namespace qh
