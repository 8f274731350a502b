/*
 * Lends its transform to the mixer as the ears while enabled, and passes the overall volume on.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/Mixer.h"
#include "engine/data/Description.h"

namespace qh {

REGISTER_COMPONENT(AudioListener);

float AudioListener::Volume() {
    return Mixer::Current().volume;
}

void AudioListener::SetVolume(float volume) {
    Mixer::Current().volume = Clamp01(volume);
}

void AudioListener::Enabled() {
    Mixer::Current().ears = GetTransform();
}

void AudioListener::Disabled() {
    // Another listener may have taken over since, and must keep its place.
    if (Mixer& mixer = Mixer::Current(); mixer.ears == &GetTransform()) {
        mixer.ears = nullptr;
    }
}

}  // namespace qh
