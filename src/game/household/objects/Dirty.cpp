/*
 * Counts down `timer` while the vacuum cleaner is over the mess, then removes it with a sound and
 * a vibration. The time is not reset when the cleaner leaves, so short passes add up: 0.1 seconds
 * and later 0.15 use up the default 0.25.
 */
#include "game/household/objects/Dirty.h"

#include "engine/audio/SoundClip.h"
#include "engine/data/Description.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "game/core/audio/SFXPlayer.h"
#include "game/core/settings/Haptic.h"
#include "game/household/objects/Vacuum.h"

namespace qh {

REGISTER_COMPONENT(Dirty);

void Dirty::Describe(Description<Dirty>& mess) {
    mess.Field("timer", &Dirty::timer).Field("clip", &Dirty::clip);
}

void Dirty::FirstFrame() {
    SFXPlayer::Instance().Play(clip, /*repeat=*/false, /*samePlayer=*/true);
}

void Dirty::Frame() {
    if (!vacuum) {
        return;
    }
    timer -= Time::Delta();
    if (timer <= 0) {
        Destroy(Object());
        SFXPlayer::Instance().Play(SFXLibrary::instance->suck);
        Haptic::Instance().Play(HapticPattern::Warning);
    }
}

void Dirty::TriggerEntered(Ref<Collider> other) {
    // Only a trigger volume of the cleaner sucks; its solid colliders are passed over.
    if (other->IsTrigger() && other->Get<Vacuum>()) {
        vacuum = other;
    }
}

void Dirty::TriggerLeft(Ref<Collider> other) {
    if (other == vacuum) {
        vacuum = nullptr;
    }
}

}  // namespace qh
