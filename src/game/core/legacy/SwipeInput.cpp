/*
 * Forwards each drag delta to the axes, and zeroes them on release and after every frame.
 */
#include "game/core/legacy/SwipeInput.h"

#include "engine/data/Description.h"
#include "engine/ui/PointerEvent.h"

namespace qh {

REGISTER_COMPONENT(SwipeInput);

void SwipeInput::Describe(Description<SwipeInput>& swipe) {
    swipe.Base<TwoAxisControl>().Field("onPointerUp", &SwipeInput::onPointerUp);
}

void SwipeInput::PointerDragged(const PointerEvent& event) {
    WriteSwipe(event.delta);
}

void SwipeInput::PointerUp(const PointerEvent& /*event*/) {
    // Listeners run before the axes are zeroed.
    onPointerUp.Invoke();
    WriteSwipe({});
}

}  // namespace qh
