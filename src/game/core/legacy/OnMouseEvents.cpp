/*
 * Checks the primary pointer in every frame against a region given in screen fractions, and
 * invokes the matching callbacks.
 */
#include "game/core/legacy/OnMouseEvents.h"

#include "engine/data/Description.h"
#include "engine/input/Input.h"
#include "engine/services/Platform.h"
#include "engine/services/Screen.h"
#include "engine/ui/Box.h"

namespace qh {

REGISTER_COMPONENT(OnMouseEvents);

void OnMouseEvents::Describe(Description<OnMouseEvents>& events) {
    events.Field("onMouseDown", &OnMouseEvents::onMouseDown)
        .Field("onMouseUp", &OnMouseEvents::onMouseUp)
        .Field("region", &OnMouseEvents::region);
}

void OnMouseEvents::Frame() {
    // Not remembered, since the window may be resized.
    const Vec2 screen = Platform::Current().GetScreen().Size();
    // On a 1920 by 1080 screen, (0.5, 0, 1, 1) covers (960, 0) to (1920, 1080).
    const Box pixels{Vec2(region.x, region.y) * screen, Vec2(region.z, region.w) * screen};
    if (Input::PointerWentDown() && pixels.Contains(Input::PointerPosition())) {
        onMouseDown.Invoke();
    }
    // The region is not tested here: a release counts wherever it happens.
    if (Input::PointerWentUp()) {
        onMouseUp.Invoke();
    }
}

}  // namespace qh
