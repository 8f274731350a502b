#pragma once

#include "game/core/input/IBlocker.h"
#include "game/core/input/TwoAxisControl.h"

namespace qh {

/// A look swipe that is driven by the pointer steps of its own element.
class SwipeLook2 : public TwoAxisControl {
public:
    /// The axes are cleared after everybody has read them.
    static constexpr int kStepOrder = StepOrder::kInputManager;

    static void Describe(Description<SwipeLook2>& look);

    void PointerDown(const PointerEvent& event) override;
    void PointerDragged(const PointerEvent& event) override;
    void PointerUp(const PointerEvent& event) override;
    void AfterFrame() override { WriteSwipe({}); }

    bool IsPointInZone(Vec2 point) const { return IsInside(*zone, point); }

    Ref<Rect> zone;
    std::vector<Ref<IBlocker>> blockers;
    bool useBlockers = false;
    bool waitingTouches = true;
    bool m_Dragging = false;
    int m_Id = -1;  ///< The finger that drags.
};

}  // namespace qh
