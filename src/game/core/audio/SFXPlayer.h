#pragma once

#include "game/core/audio/MyAudioSource.h"
#include "game/core/audio/SFXLibrary.h"
#include "game/core/scene/MonoSingleton.h"

namespace qh {

/// Plays sound effects on a pool of voices that grows as needed and survives scene loads.
class SFXPlayer : public MonoSingleton<SFXPlayer> {
public:
    static void Describe(Description<SFXPlayer>& described);

    void Init() override;
    void Frame() override;

    /// With `samePlayer`, the voice that holds the clip starts it again. Without, the result is empty when the clip was
    /// audibly started within the last tenth of a second.
    Ref<MyAudioSource> Play(const Asset<SoundClip>& clip, bool repeat = false, bool samePlayer = false,
                            float relativeVolume = 1);
    void Stop(const Asset<SoundClip>& clip);
    void StopAll();
    bool IsPlaying(const Asset<SoundClip>& clip) const;

    void On() { SetOn(true); }
    void Off() { SetOn(false); }
    /// Returns the new state.
    bool Switch();

    float Volume() const { return volume; }
    /// Clamped to 0..1. The voices that are playing follow at once.
    void SetVolume(float value);

private:
    void SetOn(bool on);
    void ApplyVolumes() const;
    bool IsSuppressed(const Asset<SoundClip>& clip) const;
    size_t FindIdleVoice();
    void AddVoice();

    std::vector<Ref<MyAudioSource>> players;
    std::vector<float> volumes;  ///< Each voice's volume relative to `volume`.
    size_t currPlayer = 0;
    std::vector<Asset<SoundClip>> justPlayed;
    std::vector<float> timers;  ///< Seconds left for each entry of `justPlayed`.
    bool isOn = true;
    float volume = 1;
};

}  // namespace qh
