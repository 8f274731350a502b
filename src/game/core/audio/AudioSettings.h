#pragma once

#include "engine/scene/Component.h"

namespace qh {

class SoundSource;

/// Silences the audio source next to it while the effects are switched off in the settings.
class AudioSettings : public Component {
public:
    void FirstFrame() override;
    void Frame() override;

private:
    Ref<SoundSource> source;
    float volume = 0;
};

}  // namespace qh
