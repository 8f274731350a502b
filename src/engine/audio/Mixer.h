#pragma once

#include <memory>
#include <vector>

#include "engine/audio/SoundSource.h"

namespace qh {

class SoundDevice;
class Voice;

/// One clip on its way from start to end.
struct Playback {
    bool IsOver() const { return position >= clip->length; }

    Ref<SoundSource> source;
    Asset<SoundClip> clip;
    double position = 0;  ///< Seconds.
    float volume = 1;     ///< On top of the source's.
    bool isOneShot = false;
    bool isNew = true;             ///< Started in this frame, whose time it does not get.
    std::shared_ptr<Voice> voice;  ///< Null without a sound device.
};

/// Keeps the time of everything that plays, and has the sound device, if there is one, follow it.
class Mixer {
public:
    static Mixer& Current() { return RunLocal<Mixer>(); }

    /// Opens the output that the platform asks for.
    Mixer();
    ~Mixer();

    void Start(Playback playback) { playbacks.push_back(std::move(playback)); }
    /// Leaves the source's one-shots alone.
    void StopClipOf(const SoundSource& source);
    void StopAllOf(const SoundSource& source);
    bool IsPlaying(const SoundSource& source) const;
    float PositionOf(const SoundSource& source) const;

    /// Runs at the end of each frame, so a sound is first heard at the volume that the frame left it with.
    void Update(float realSeconds);
    void SetPaused(bool paused);

    float volume = 1;
    Ref<Transform> ears;

private:
    void Sound(Playback& playback) const;

    std::unique_ptr<SoundDevice> device;
    std::vector<Playback> playbacks;
};

}  // namespace qh
