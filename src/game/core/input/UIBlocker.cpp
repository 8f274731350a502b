/*
 * Holds a blocked flag for presses on its element and on elements inside it. PointerDown and
 * FollowInnerPresses raise the flag, while a release only sets removeBlock. AfterFrame then lowers
 * it, so that the frame of the release still counts as blocked.
 */
#include "game/core/input/UIBlocker.h"

#include "engine/data/Description.h"
#include "engine/data/Lists.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Hits.h"
#include "game/core/input/SwipeLook.h"

namespace qh {

REGISTER_COMPONENT(UIBlocker);

void UIBlocker::Enabled() {
    if (const Ref<SwipeLook> look = FindFirst<SwipeLook>()) {
        // AddOnce keeps a repeated Enabled from listing this blocker twice.
        AddOnce(look->blockers, Ref<IBlocker>(this));
    }
}

void UIBlocker::Disabled() {
    blocked = false;
    innerFingers.clear();
}

void UIBlocker::PointerDown(const PointerEvent& /*event*/) {
    blocked = true;
    removeBlock = false;
}

void UIBlocker::Frame() {
    FollowInnerPresses();
    if (Input::Touches().empty()) {
        blocked = false;
    }
}

void UIBlocker::FollowInnerPresses() {
    for (const Touch& touch : Input::Touches()) {
        const bool known = Contains(innerFingers, touch.finger);
        if (touch.phase == TouchPhase::Began && !known) {
            const Ref<SceneObject> element = ElementAt(touch.position);
            // The own element is left out because its presses arrive through PointerDown.
            if (element && element != &Object() && element->IsWithin(Object())) {
                innerFingers.push_back(touch.finger);
                blocked = true;
                removeBlock = false;
            }
        } else if (touch.IsOver() && known) {
            std::erase(innerFingers, touch.finger);
            removeBlock = true;
        }
    }
    // Forgets fingers whose end was not seen; otherwise a new touch with the same number would
    // pass as known and not block.
    if (Input::Touches().empty()) {
        innerFingers.clear();
    }
}

void UIBlocker::AfterFrame() {
    if (removeBlock) {
        blocked = false;
        removeBlock = false;
    }
}

}  // namespace qh
