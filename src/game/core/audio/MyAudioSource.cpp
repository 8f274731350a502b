/*
 * Wraps an engine sound source as one voice with methods that can be bound by name. Calls reach
 * the source through `Player`, which adds it when needed, so callers need not check for it.
 */
#include "game/core/audio/MyAudioSource.h"

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/data/Description.h"

namespace qh {

REGISTER_COMPONENT(MyAudioSource);

void MyAudioSource::Describe(Description<MyAudioSource>& source) {
    source.Method("Play", &MyAudioSource::Play)
        .Method("Stop", &MyAudioSource::Stop)
        .Method("SetTime", &MyAudioSource::SetTime)
        .Method("SetVolume", &MyAudioSource::SetVolume)
        .Method("SetClip", &MyAudioSource::SetClip)
        .Method("SetLoop", &MyAudioSource::SetLoop);
}

void MyAudioSource::Play() {
    Player().Play();
}

void MyAudioSource::Stop() {
    Player().Stop();
}

void MyAudioSource::SetTime(float t) {
    Player().PlayFrom(t);
}

bool MyAudioSource::IsPlaying() {
    return Player().IsPlaying();
}

float MyAudioSource::Volume() {
    return Player().volume;
}

void MyAudioSource::SetVolume(float volume) {
    Player().volume = volume;
}

const Asset<SoundClip>& MyAudioSource::Clip() {
    return Player().clip;
}

void MyAudioSource::SetClip(const Asset<SoundClip>& clip) {
    Player().clip = clip;
}

void MyAudioSource::SetLoop(bool loop) {
    Player().loop = loop;
}

SoundSource& MyAudioSource::Player() {
    // Checked on each call, so a method works even when it is the first to need the source.
    if (!player) {
        player = Object().Add<SoundSource>();
    }
    return *player;
}

// The reference is cleared whether or not the voice was stopped, so a caller that wants to keep
// its own must pass a copy.
void StopAndForget(Ref<MyAudioSource>& voice, const Asset<SoundClip>& clip) {
    if (voice && voice->Clip() == clip) {
        voice->Stop();
    }
    voice = nullptr;
}

}  // namespace qh
