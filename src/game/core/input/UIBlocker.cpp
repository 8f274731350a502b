#include "game/core/input/UIBlocker.h"

#include "engine/data/Description.h"
#include "engine/input/Input.h"

namespace qh {

REGISTER_COMPONENT(UIBlocker);

void UIBlocker::PointerDown(const PointerEvent& /*event*/) {
    blocked = true;
    removeBlock = false;
}

void UIBlocker::Frame() {
    if (Input::Touches().empty()) {
        blocked = false;
    }
}

void UIBlocker::AfterFrame() {
    if (removeBlock) {
        blocked = false;
        removeBlock = false;
    }
}

}  // namespace qh
