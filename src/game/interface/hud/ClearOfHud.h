#pragma once

#include "engine/scene/Component.h"
#include "game/core/StepOrder.h"

namespace qh {

/// Moves a world canvas, such as the baby's wish bubble, across the view until the HUD no longer covers it.
class ClearOfHud : public Component {
public:
    /// After the camera has moved, or the bubble would trail it by a frame.
    static constexpr int kStepOrder = StepOrder::kMarkers;

    void FirstFrame() override;
    void AfterFrame() override;

private:
    Vec3 rest{0};
};

}  // namespace qh
