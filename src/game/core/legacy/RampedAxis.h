#pragma once

#include "game/core/input/InputManager.h"

namespace qh {

/// An axis whose value climbs while something is held and dies away otherwise.
class RampedAxis : public Component {
public:
    static void Describe(Description<RampedAxis>& ramp);

    void FirstFrame() override;

    std::string axisName;
    Vec2 range{-1, 1};  ///< The lowest and the highest value.
    float sens = 1;     ///< Per second.
    float grav = 1;     ///< At 1 the value halves in every frame.
    float val = 0;

protected:
    /// `speed` is per second, or nothing while nothing is held.
    void Advance(std::optional<float> speed);
    void Write() const;

private:
    std::optional<InputManager::Axis> axis;
};

}  // namespace qh
