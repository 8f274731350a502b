#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace qh {

class SoundSource;
class Light;
class Poker;
class Wood;

/// The fire in the fireplace. It burns the logs in its trigger volume one by one, and dies down without any.
class Fire : public Component {
public:
    /// The size at which it counts as out. It never gets smaller.
    static constexpr float kOut = 0.1F;

    static void Describe(Description<Fire>& fireplace);

    void Frame() override;
    void TriggerEntered(Ref<Collider> other) override;
    void TriggerLeft(Ref<Collider> other) override;

    void Fine(float time) { fineTime = time; }

    Ref<Transform> fire;  ///< The flames.
    Ref<SoundSource> sound;
    Ref<Light> glow;
    float fullGlow = 1;  ///< The intensity of `glow` at full size.
    float scale = 1;
    std::vector<Ref<Wood>> firewoods;  ///< Oldest first.

private:
    void BurnWood();
    void Smoulder();

    float timer = 0;  ///< Seconds that the oldest log still burns.
    Ref<Poker> poker;
    Vec3 prevPos{0};     ///< Where the poker came in.
    float fineTime = 0;  ///< Seconds.
};

}  // namespace qh
