/*
 * Passes the pointer steps on to callback lists, without the event, so callbacks are not told the
 * finger or its position.
 */
#include "engine/ui/PointerListener.h"

#include "engine/data/Description.h"

namespace qh {

REGISTER_COMPONENT(PointerListener);

void PointerListener::Describe(Description<PointerListener>& listener) {
    listener.Field("onDown", &PointerListener::onDown)
        .Field("onDrag", &PointerListener::onDrag)
        .Field("onUp", &PointerListener::onUp)
        .Field("onClick", &PointerListener::onClick);
}

void PointerListener::PointerDown(const PointerEvent& /*event*/) {
    onDown.Invoke();
}

void PointerListener::PointerDragged(const PointerEvent& /*event*/) {
    onDrag.Invoke();
}

// This also runs when a press is cancelled or handed to an ancestor, in which case no click
// follows.
void PointerListener::PointerUp(const PointerEvent& /*event*/) {
    onUp.Invoke();
}

void PointerListener::PointerClicked(const PointerEvent& /*event*/) {
    onClick.Invoke();
}

}  // namespace qh
