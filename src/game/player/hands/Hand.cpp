/*
 * Tracks which way a hand is moving, so that it can push loose bodies it touches, and passes clips
 * on to the clip player.
 */
#include "game/player/hands/Hand.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/data/Description.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

namespace qh {
namespace {

constexpr float kKnockSpeed = 5;  ///< Metres per second.

}  // namespace

REGISTER_COMPONENT(Hand);

void Hand::Describe(Description<Hand>& hand) {
    hand.Field("anim", &Hand::anim)
        .Method("Play", static_cast<void (Hand::*)(const std::string&) const>(&Hand::Play))
        .Method("Stop", &Hand::Stop);
}

void Hand::Frame() {
    const Vec3 position = GetTransform().Position();
    // Averages the old value with the new direction; distance is dropped. From rest, steady motion
    // gives 0.5, then 0.75, so a knock then adds 3.75 metres per second.
    velocity = (velocity + Normalized(position - prevPos)) / 2.0F;
    prevPos = position;
}

void Hand::TriggerEntered(Ref<Collider> other) {
    const Ref<Body> body = other->AttachedBody();
    if (active && body && !body->IsKinematic()) {
        body->AddVelocity(velocity * kKnockSpeed);
    }
}

void Hand::Play(const Asset<AnimationClip>& clip) const {
    if (clip) {
        // The player finds clips by name, so the clip is added before it is played.
        anim->Add(clip);
        anim->Play(clip->name);
    }
}

void Hand::Play(const std::string& name) const {
    anim->Play(name);
}

void Hand::Stop() const {
    anim->Stop();
}

}  // namespace qh
