#pragma once

#include "engine/data/Assets.h"
#include "engine/scene/Component.h"

namespace qh {

struct AnimationClip;
class ClipPlayer;

/// One of her hands: it plays the hand clips, and knocks loose things aside while it reaches for something.
class Hand : public Component {
public:
    static void Describe(Description<Hand>& hand);

    void FirstFrame() override { prevPos = GetTransform().Position(); }
    void Frame() override;
    void TriggerEntered(Ref<Collider> other) override;

    void Play(const Asset<AnimationClip>& clip) const;
    void Play(const std::string& name) const;
    void Stop() const;

    Ref<ClipPlayer> anim;
    bool active = false;  ///< Its "Take" clip is playing.

private:
    Vec3 velocity{0};  ///< The smoothed direction of its motion.
    Vec3 prevPos{0};
};

}  // namespace qh
