#pragma once

#include "game/core/legacy/RampedAxis.h"

namespace qh {

/// One of two on-screen buttons that drive an axis. The one with the positive `sens` does the work for both.
class AxisControllerUIButton : public RampedAxis {
public:
    static void Describe(Description<AxisControllerUIButton>& button);

    void PointerDown(const PointerEvent& /*event*/) override { pressed = true; }
    void PointerUp(const PointerEvent& /*event*/) override { pressed = false; }
    void Frame() override;

    Ref<AxisControllerUIButton> positive;
    Ref<AxisControllerUIButton> negative;
    bool pressed = false;
};

}  // namespace qh
