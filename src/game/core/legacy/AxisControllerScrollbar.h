#pragma once

#include "engine/math/Color.h"
#include "game/core/input/InputManager.h"

namespace qh {

class Picture;

/// Turns the `Slider` of its object into an axis that is 0 in the middle, and colours the bar by it.
class AxisControllerScrollbar : public Component {
public:
    static void Describe(Description<AxisControllerScrollbar>& scrollbar);

    void Enabled() override;
    void FirstFrame() override;

    /// `value` is 0..1.
    void OnValueChanged(float value);

    std::string axis;
    Ref<Picture> bg;
    Color zeroColor;
    float deadZone = 0;  ///< The share of each half, from the middle, that reads as 0.

private:
    std::optional<InputManager::Axis> handle;
};

}  // namespace qh
