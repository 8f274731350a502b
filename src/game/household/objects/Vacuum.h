#pragma once

#include "engine/data/Assets.h"
#include "engine/scene/Component.h"

namespace qh {

struct SoundClip;
class SoundSource;

/// The vacuum cleaner. It hums while she holds it, and cannot be thrown. A trigger on its object is the nozzle.
class Vacuum : public Component {
public:
    static void Describe(Description<Vacuum>& vacuum);

    void Taked();
    void Released();
    void Loop() const;

    Ref<SoundSource> sound;
    Asset<SoundClip> start;
    Asset<SoundClip> loop;
    Asset<SoundClip> end;

private:
    void Play(const Asset<SoundClip>& clip, bool looping) const;
};

}  // namespace qh
