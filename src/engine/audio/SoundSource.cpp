/*
 * Holds the settings of a sound and leaves the playing to the current mixer, which reads volume,
 * loop and mute from here at each update, so changes to them are heard while a clip runs.
 */
#include "engine/audio/SoundSource.h"

#include "engine/audio/Mixer.h"
#include "engine/data/Description.h"

namespace qh {

REGISTER_COMPONENT(SoundSource);

void SoundSource::Describe(Description<SoundSource>& source) {
    // "PlayOnTop" is bound to `PlayOnce`, since a method pointer does not carry the default
    // volume.
    source.Field("clip", &SoundSource::clip)
        .Field("volume", &SoundSource::volume)
        .Field("loop", &SoundSource::loop)
        .Field("mute", &SoundSource::mute)
        .Field("playOnEnable", &SoundSource::playOnEnable)
        .Field("fadesWithDistance", &SoundSource::fadesWithDistance)
        .Field("nearDistance", &SoundSource::nearDistance)
        .Field("farDistance", &SoundSource::farDistance)
        .Method("Play", &SoundSource::Play)
        .Method("PlayOnTop", &SoundSource::PlayOnce)
        .Method("Stop", &SoundSource::Stop);
}

void SoundSource::Enabled() {
    if (playOnEnable) {
        Play();
    }
}

void SoundSource::PlayFrom(float seconds) {
    // Ends the old clip even when there is no new one to start.
    Mixer::Current().StopClipOf(*this);
    if (clip && IsRunning()) {
        // The position is held within the clip: -1 starts at 0, and anything past the end is over
        // at once.
        Mixer::Current().Start({.source = this, .clip = clip, .position = Clamp(seconds, 0, clip->length)});
    }
}

void SoundSource::PlayOnTop(Asset<SoundClip> sound, float volumeScale) {
    if (sound && IsRunning()) {
        Mixer::Current().Start({.source = this, .clip = std::move(sound), .volume = volumeScale, .isOneShot = true});
    }
}

void SoundSource::Stop() {
    Mixer::Current().StopAllOf(*this);
}

bool SoundSource::IsPlaying() const {
    return Mixer::Current().IsPlaying(*this);
}

float SoundSource::Position() const {
    return Mixer::Current().PositionOf(*this);
}

}  // namespace qh
