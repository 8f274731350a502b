/*
 * Turns each request into a call on the current mixer, which holds the playbacks, while the
 * component keeps only the settings. The mixer finds them again by this object's address, for
 * stopping as well as for asking.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"
#include "engine/data/Description.h"

namespace qh {

REGISTER_COMPONENT(AudioSource);

void AudioSource::Describe(Description<AudioSource>& source) {
    source.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("playOnEnable", &AudioSource::playOnEnable)
        .Field("fadesWithDistance", &AudioSource::fadesWithDistance)
        .Field("nearDistance", &AudioSource::nearDistance)
        .Field("farDistance", &AudioSource::farDistance)
        .Method("Play", &AudioSource::Play)
        .Method("PlayOneShot", &AudioSource::PlayOnce)
        .Method("Stop", &AudioSource::Stop);
}

void AudioSource::Enabled() {
    if (playOnEnable) {
        Play();
    }
}

void AudioSource::PlayFrom(float seconds) {
    // Comes before the check, so playing without a clip still ends the previous one.
    Mixer::Current().StopClipOf(*this);
    if (clip && IsRunning()) {
        // A start past the end is pulled back to it: 9 in a 4-second clip gives 4, which counts as
        // over at once.
        Mixer::Current().Start({.source = this, .clip = clip, .position = Clamp(seconds, 0, clip->length)});
    }
}

void AudioSource::PlayOneShot(Asset<AudioClip> sound, float volumeScale) {
    if (sound && IsRunning()) {
        Mixer::Current().Start({.source = this, .clip = std::move(sound), .volume = volumeScale, .isOneShot = true});
    }
}

void AudioSource::Stop() {
    Mixer::Current().StopAllOf(*this);
}

bool AudioSource::IsPlaying() const {
    return Mixer::Current().IsPlaying(*this);
}

float AudioSource::Position() const {
    return Mixer::Current().PositionOf(*this);
}

}  // namespace qh
