#pragma once

#include "engine/scene/Component.h"
#include "game/core/StepOrder.h"
#include "game/interface/hud/DrawnOnScreen.h"

namespace qh {

/// Keeps a label below the dot, such as the name of what she looks at, off what she holds: while that is drawn where
/// the label rests, as a carried baby or a thing under the tap is, the label stands just above the dot instead.
class ClearOfHeldThing : public Component {
public:
    /// After the camera and her hands have moved.
    static constexpr int kStepOrder = StepOrder::kMarkers;

    static void Describe(Description<ClearOfHeldThing>& label);

    void FirstFrame() override;
    void AfterFrame() override;

    /// Canvas units from the dot up to the label's middle, while it keeps off what she holds: close, so that it stays
    /// clear of the marker that stands on top of what she looks at.
    float above = 52;

private:
    bool IsOverHeldThing();

    Vec2 rest{0};
    DrawnOnScreen heldOnScreen;
};

}  // namespace qh
