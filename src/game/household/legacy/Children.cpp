/*
 * Decides at each physics step whether the child is outlined and which sound it makes, reading the
 * player and the wish gauge through `Game::Instance()`. Reactions share `React` and resting
 * postures share `Settle`. `Ragdoll` and `Settle` are opposites: one hands the child to physics
 * and turns its trigger collider off, the other takes both back.
 */
#include "game/household/legacy/Children.h"

#include "engine/animation/Animator.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/data/Description.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Outline.h"
#include "game/household/baby/RagdollHelper.h"
#include "game/household/legacy/Game.h"
#include "game/household/legacy/Mooder.h"
#include "game/household/legacy/WhatDoYouWant.h"

namespace qh {
namespace {

constexpr float kCriesAbove = 0.01F;
constexpr float kCriesBelow = 0.3F;

}  // namespace

REGISTER_COMPONENT(Children);

void Children::Describe(Description<Children>& child) {
    child.Field("animator", &Children::animator)
        .Field("ragdoll", &Children::ragdoll)
        .Field("colliderT", &Children::colliderT)
        .Field("childrenOutline", &Children::childrenOutline)
        .Field("outlineDistance", &Children::outlineDistance)
        .Field("audioSource", &Children::audioSource)
        .Field("clipSad", &Children::clipSad)
        .Field("clipHappy", &Children::clipHappy)
        .Field("clipCry", &Children::clipCry)
        .Field("clipTalk", &Children::clipTalk)
        .Method("Happy", &Children::Happy)
        .Method("Sad", &Children::Sad)
        .Method("Cry", &Children::Cry)
        .Method("Lie", &Children::Lie)
        .Method("Sit", &Children::Sit)
        .Method("Ragdoll", &Children::Ragdoll)
        .Method("TriggerActive", &Children::TriggerActive);
}

void Children::Created() {
    mooder = Object().GetInChildren<Mooder>();
}

void Children::PhysicsStep() {
    const Game& game = *Game::Instance();
    const float distance = glm::distance(game.player->GetTransform().Position(), GetTransform().Position());
    for (const Ref<Outline>& outline : childrenOutline) {
        outline->SetEnabled(distance > outlineDistance);
    }
    // A clip must end before the next is chosen; without this, `Cry` would restart its own clip at
    // each step.
    if (!game.WDYW->emotionDown || audioSource->IsPlaying()) {
        return;
    }
    // Both bounds are exclusive: a gauge of 0.2 cries, while 0.3 or an empty gauge babbles.
    if (const float gauge = game.WDYW->EmotionValue(); gauge > kCriesAbove && gauge < kCriesBelow) {
        Cry();
    } else {
        audioSource->PlayOnTop(clipTalk);
    }
}

void Children::Ragdoll() const {
    ragdoll->SetRagdolled(true);
    TriggerActive(false);
    for (const Ref<Body>& body : Object().GetAllInChildren<Body>()) {
        body->Halt();
    }
}

void Children::TriggerActive(bool on) const {
    colliderT->SetEnabled(on);
}

void Children::React(const std::string& trigger, const Asset<SoundClip>& clip) const {
    animator->SetTrigger(trigger);
    // Stops the babble first, since the new clip would otherwise play over it.
    audioSource->Stop();
    audioSource->PlayOnTop(clip);
}

// Undoes `Ragdoll` and switches the object on before the animator gets its posture: 0 lies, 1
// sits.
void Children::Settle(int posture) const {
    ragdoll->SetRagdolled(false);
    TriggerActive(true);
    Object().SetActive(true);
    animator->SetInteger("StateMain", posture);
}

}  // namespace qh
