#pragma once

#include "engine/data/Assets.h"
#include "engine/scene/Component.h"

namespace qh {

struct AudioClip;
class AudioSource;

/// The vacuum cleaner. It hums while she holds it, and cannot be thrown. A trigger on its object is the nozzle.
class Vacuum : public Component {
public:
    static void Describe(Description<Vacuum>& vacuum);

    void Taked();
    void Released();
    void Loop() const;

    Ref<AudioSource> sound;
    Asset<AudioClip> start;
    Asset<AudioClip> loop;
    Asset<AudioClip> end;

private:
    void Play(const Asset<AudioClip>& clip, bool looping) const;
};

}  // namespace qh
