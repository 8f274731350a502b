#pragma once

#include "engine/scene/Component.h"

namespace qh {

/// A scripted lesson, which the `TutorialManager` plays once it has been made current.
class Tutorial : public Component {
public:
    /// Runs when it becomes the current one.
    virtual void Init() {}
    /// A job that ends is started again, so a lesson closes with `Idle`.
    virtual Routine Job();

    /// Whether the player has done its last step.
    bool IsDone() const { return done; }
    /// Whether it has nothing more to show: it is done, or could not go on.
    bool IsOver() const { return over; }

protected:
    /// Never returns.
    Routine Idle();

    static constexpr float kBeat = 0.5F;  ///< Seconds between one hint and the next.

    bool done = false;

private:
    bool over = false;
};

}  // namespace qh
