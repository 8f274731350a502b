#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/data/Assets.h"
#include "engine/scene/Component.h"

namespace qh {

/// Plays clips. They run on real time whatever the time scale, and the same with and without a sound device.
/// Hiding or disabling it stops them.
class SoundSource : public Component {
public:
    static void Describe(Description<SoundSource>& source);

    void Enabled() override;
    void Disabled() override { Stop(); }

    /// Starts `clip` from its beginning, in place of what the last `Play` started.
    void Play() { PlayFrom(0); }
    void PlayFrom(float seconds);
    /// Plays a sound once, on top of whatever is playing. Nothing happens for no sound.
    void PlayOnTop(Asset<SoundClip> sound, float volumeScale = 1);
    /// Stops the one-shots too.
    void Stop();

    /// One-shots count.
    bool IsPlaying() const;
    /// Seconds into what `Play` started; 0 once that is over.
    float Position() const;

    Asset<SoundClip> clip;  ///< A change takes effect at the next `Play`.
    float volume = 1;       ///< 0..1.
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;

    bool fadesWithDistance = false;  ///< It then also comes from its side.
    float nearDistance = 2;          ///< Metres within which it has its full volume.
    float farDistance = 20;          ///< Metres beyond which it is silent.

private:
    void PlayOnce(Asset<SoundClip> sound) { PlayOnTop(std::move(sound)); }
};

}  // namespace qh
