#pragma once

#include "engine/data/CallbackList.h"
#include "game/core/input/TwoAxisControl.h"

namespace qh {

/// Writes a drag on its element to the axes, for the frame of the drag only.
class SwipeInput : public TwoAxisControl {
public:
    /// The axes are cleared after everybody has read them.
    static constexpr int kStepOrder = StepOrder::kInputManager;

    static void Describe(Description<SwipeInput>& swipe);

    void PointerDragged(const PointerEvent& event) override;
    void PointerUp(const PointerEvent& event) override;
    void AfterFrame() override { WriteSwipe({}); }

    CallbackList<> onPointerUp;
};

}  // namespace qh
