/*
 * Makes its transform the mixer's ears while enabled, and keeps the overall volume in the mixer.
 */
#include "engine/audio/SoundListener.h"

#include "engine/audio/Mixer.h"
#include "engine/data/Description.h"

namespace qh {

REGISTER_COMPONENT(SoundListener);

float SoundListener::Volume() {
    return Mixer::Current().volume;
}

void SoundListener::SetVolume(float volume) {
    Mixer::Current().volume = Saturate(volume);
}

void SoundListener::Enabled() {
    Mixer::Current().ears = GetTransform();
}

void SoundListener::Disabled() {
    // If another listener was enabled later, the ears are its own and stay.
    if (Mixer& mixer = Mixer::Current(); mixer.ears == &GetTransform()) {
        mixer.ears = nullptr;
    }
}

}  // namespace qh
