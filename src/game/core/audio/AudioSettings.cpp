/*
 * Mutes the neighbouring source while the effects player reports no volume, and otherwise writes
 * back the volume read in the first frame, overriding later changes to it.
 */
#include "game/core/audio/AudioSettings.h"

#include "engine/audio/SoundSource.h"
#include "engine/data/Description.h"
#include "game/core/audio/SFXPlayer.h"

namespace qh {

REGISTER_COMPONENT(AudioSettings);

void AudioSettings::FirstFrame() {
    source = Get<SoundSource>();
    volume = source ? source->volume : 0;
}

void AudioSettings::Frame() {
    if (source) {
        source->volume = SFXPlayer::Instance().Volume() > 0 ? volume : 0;
    }
}

}  // namespace qh
