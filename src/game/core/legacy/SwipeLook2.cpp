/*
 * Writes drags on its element to the look axes unless a blocker is active, and zeroes them on
 * release and after every frame.
 */
#include "game/core/legacy/SwipeLook2.h"

#include "engine/data/Description.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Rect.h"

namespace qh {
namespace {

// Without inversion, a drag of 20 pixels to the left at sens 0.5 writes 20 / 10 * 0.5 * 0.5 = 0.5.
constexpr float kPixelsPerUnit = 10;

}  // namespace

REGISTER_COMPONENT(SwipeLook2);

void SwipeLook2::Describe(Description<SwipeLook2>& look) {
    look.Base<TwoAxisControl>()
        .Field("zone", &SwipeLook2::zone)
        .Field("blockers", &SwipeLook2::blockers)
        .Field("useBlockers", &SwipeLook2::useBlockers)
        .Field("waitingTouches", &SwipeLook2::waitingTouches);
}

void SwipeLook2::PointerDown(const PointerEvent& event) {
    m_Dragging = true;
    m_Id = event.finger;
}

void SwipeLook2::PointerDragged(const PointerEvent& event) {
    if (!useBlockers || !AnyBlocked(blockers)) {
        // The sensitivity counts here and again in the write; scenes are tuned to its square.
        WriteSwipe(event.delta / kPixelsPerUnit * sens);
    }
}

void SwipeLook2::PointerUp(const PointerEvent& /*event*/) {
    // -1 stands for no finger.
    m_Id = -1;
    m_Dragging = false;
    WriteSwipe({});
}

}  // namespace qh
