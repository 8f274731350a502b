#include "game/core/input/UIBlocker.h"

#include "engine/data/Description.h"
#include "engine/data/Lists.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "game/core/input/SwipeLook.h"

namespace qh {

REGISTER_COMPONENT(UIBlocker);

void UIBlocker::Enabled() {
    if (const Ref<SwipeLook> look = FindFirst<SwipeLook>()) {
        AddOnce(look->blockers, Ref<IBlocker>(this));
    }
}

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
