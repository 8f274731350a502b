#pragma once

#include "engine/scene/Component.h"
#include "game/core/StepOrder.h"
#include "game/core/input/IBlocker.h"

namespace qh {

/// Blocks from the frame in which its element is pressed to the end of the one in which it is released. It joins the
/// look swipe's blockers by itself, so that a finger on a button or a panel never turns the view.
class UIBlocker : public Component, public IBlocker {
public:
    static constexpr int kStepOrder = StepOrder::kInputManager;

    void PointerDown(const PointerEvent& event) override;
    void PointerUp(const PointerEvent& /*event*/) override { removeBlock = true; }
    void Frame() override;
    void AfterFrame() override;
    void Enabled() override;
    void Disabled() override { blocked = false; }

    bool IsBlocked() const override { return blocked; }

private:
    bool blocked = false;
    bool removeBlock = false;
};

}  // namespace qh
