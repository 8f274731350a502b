#pragma once

#include "engine/data/Assets.h"
#include "engine/scene/Component.h"

namespace qh {

class Animator;
class SoundSource;
class Mooder;
class Outline;
class RagdollHelper;
struct SoundClip;

/// The child of the older score game: it babbles while it waits, and cries when the gauge is low.
class Children : public Component {
public:
    static void Describe(Description<Children>& child);

    void Created() override;
    void PhysicsStep() override;

    void Happy() const { React("Happy", clipHappy); }
    void Sad() const { React("Sad", clipSad); }
    void Cry() const { React("Cry", clipCry); }
    void Lie() const { Settle(0); }
    void Sit() const { Settle(1); }
    void Ragdoll() const;
    void TriggerActive(bool on) const;

    Ref<Animator> animator;
    Ref<Mooder> mooder;
    Ref<RagdollHelper> ragdoll;
    Ref<Collider> colliderT;
    std::vector<Ref<Outline>> childrenOutline;
    float outlineDistance = 5;  ///< Metres from the player beyond which it is outlined.
    Ref<SoundSource> audioSource;
    Asset<SoundClip> clipSad;
    Asset<SoundClip> clipHappy;
    Asset<SoundClip> clipCry;
    Asset<SoundClip> clipTalk;

private:
    void React(const std::string& trigger, const Asset<SoundClip>& clip) const;
    void Settle(int posture) const;
};

}  // namespace qh
