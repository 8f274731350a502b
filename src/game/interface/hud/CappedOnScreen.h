#pragma once

#include "engine/scene/Component.h"
#include "game/core/StepOrder.h"

namespace qh {

/// Keeps a world canvas, such as the baby's wish bubble, from growing past a share of the screen's height as she
/// comes near, where it would hide the very things that it asks for.
class CappedOnScreen : public Component {
public:
    /// Before `ClearOfHud` measures the canvas.
    static constexpr int kStepOrder = StepOrder::kMarkers - 1;

    static void Describe(Description<CappedOnScreen>& cap);

    void FirstFrame() override;
    void AfterFrame() override;

    float share = 0.17F;  ///< Of the screen's height.

private:
    Vec3 rest{1};
};

}  // namespace qh
