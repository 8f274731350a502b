#pragma once

#include <vector>

#include "engine/animation/Mixer.h"
#include "engine/scene/Component.h"

namespace qh {

/// What `ClipPlayer` and `Animator` share: a clock, a mixer and the raising of events.
class Animated : public Component {
public:
    static void Describe(Description<Animated>& animated);

    void Enabled() override;
    void Disabled() override;

    /// The animation stage of one frame.
    void Animate();
    /// Takes the first pose if it has been enabled since that stage, so that it is never drawn without one.
    void CatchUp();

    float speed = 1;
    bool unscaledTime = false;  ///< Goes on while the game is stopped.

protected:
    /// Moves on by that much time and feeds the mixer's layers.
    virtual void Advance(float seconds) = 0;
    /// Queues the events that the clip passes on its way from `from` to `to`, both counted in rounds.
    void Pass(const AnimationClip& clip, double from, double to);
    /// False from being enabled until the first pose, which nothing should fade into.
    bool HasPose() const { return posed; }

    animation::Mixer mixer;

private:
    void Run(float seconds);
    void Raise(const ClipEvent& event);

    std::vector<const ClipEvent*> dueEvents;
    bool posed = false;
};

}  // namespace qh
