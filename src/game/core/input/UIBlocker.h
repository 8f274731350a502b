#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/core/StepOrder.h"
#include "game/core/input/IBlocker.h"

namespace qh {

/// Blocks from the frame in which its element is pressed to the end of the one in which it is released. It joins the
/// look swipe's blockers by itself, so that a finger on a button or a panel never turns the view. A press on an element
/// inside it counts too, though that element takes the press itself.
class UIBlocker : public Component, public IBlocker {
public:
    static constexpr int kStepOrder = StepOrder::kInputManager;

    void PointerDown(const PointerEvent& event) override;
    void PointerUp(const PointerEvent& /*event*/) override { removeBlock = true; }
    void Frame() override;
    void AfterFrame() override;
    void Enabled() override;
    void Disabled() override;

    bool IsBlocked() const override { return blocked; }

private:
    void FollowInnerPresses();

    bool blocked = false;
    bool removeBlock = false;
    std::vector<int> innerFingers;  ///< Fingers that an element inside took, which never reach this one's steps.
};

}  // namespace qh
