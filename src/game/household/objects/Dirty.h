#pragma once

#include "engine/data/Assets.h"
#include "engine/scene/Component.h"

namespace qh {

struct SoundClip;

/// A mess on the floor. It lies there until the vacuum cleaner has been over it.
class Dirty : public Component {
public:
    static void Describe(Description<Dirty>& mess);

    void FirstFrame() override;
    void Frame() override;
    void TriggerEntered(Ref<Collider> other) override;
    void TriggerLeft(Ref<Collider> other) override;

    float timer = 0.25F;    ///< Seconds of suction that it still takes.
    Asset<SoundClip> clip;  ///< Heard as it appears.

private:
    Ref<Collider> vacuum;
};

}  // namespace qh
