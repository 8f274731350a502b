#pragma once

#include "engine/data/Assets.h"
#include "engine/scene/Component.h"

namespace qh {

struct SoundClip;
class SoundSource;

/// One voice. It adds the engine's source to its own object on first use.
class MyAudioSource : public Component {
public:
    static void Describe(Description<MyAudioSource>& source);

    void Created() override { Player(); }

    void Play();
    void Stop();
    /// Plays from `t` seconds into the clip.
    void SetTime(float t);

    bool IsPlaying();
    float Volume();
    void SetVolume(float volume);
    const Asset<SoundClip>& Clip();
    void SetClip(const Asset<SoundClip>& clip);
    void SetLoop(bool loop);

private:
    SoundSource& Player();

    Ref<SoundSource> player;
};

/// Stops a voice that its caller has kept, unless the pool has given it another clip since, and forgets it.
void StopAndForget(Ref<MyAudioSource>& voice, const Asset<SoundClip>& clip);

}  // namespace qh
