/*
 * `Do` only sets a flag, and the next `AfterFrame` runs the list once, however many calls came
 * before.
 */
#include "game/core/behaviours/LateCloser.h"

#include "engine/data/Description.h"

namespace qh {

REGISTER_COMPONENT(LateCloser);

void LateCloser::Describe(Description<LateCloser>& closer) {
    closer.Field("onEvent", &LateCloser::onEvent).Method("Do", &LateCloser::Do);
}

void LateCloser::AfterFrame() {
    if (run) {
        onEvent.Invoke();
        // Cleared after the list has run, so a `Do` made from within the list starts no second
        // round.
        run = false;
    }
}

}  // namespace qh
