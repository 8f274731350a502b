/*
 * Tracks one touch by its finger and writes its movement in each frame to two axes. While
 * `waitingTouches` is set, Frame looks for a new touch; after that it follows the chosen one until
 * it ends or leaves the zone. Release clears the axes and returns to waiting.
 */
#include "game/core/input/SwipeLook.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/data/Description.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"

namespace qh {
namespace {

constexpr float kLargeJump = 20;  ///< Pixels between two frames.

}  // namespace

REGISTER_COMPONENT(SwipeLook);

void SwipeLook::Describe(Description<SwipeLook>& look) {
    look.Base<TwoAxisControl>()
        .Field("zone", &SwipeLook::zone)
        .Field("blockersObjects", &SwipeLook::blockersObjects)
        .Field("useBlockers", &SwipeLook::useBlockers)
        .Field("lblInfo", &SwipeLook::lblInfo)
        .Method("PointerDown", &SwipeLook::PressAt)
        .Method("OnDrag", &SwipeLook::OnDrag)
        .Method("PointerUp", &SwipeLook::ReleaseAt);
}

void SwipeLook::FirstFrame() {
    CollectBlockers(blockersObjects, blockers);
}

void SwipeLook::Frame() {
    if (waitingTouches) {
        PickTouch();
    } else {
        FollowTouch();
    }
    ShowTrace();
}

void SwipeLook::Disabled() {
    // The last movement would otherwise stay on the axes and spin the view.
    if (!waitingTouches && !World::Current().IsTearingDown()) {
        Release();
    }
}

void SwipeLook::PressAt(Vec2 coord) {
    moving = false;
    prevPos = coord;
    waitingTouches = false;
}

void SwipeLook::OnDrag(Vec2 delta) {
    if (!PointerOverUI()) {
        WriteSwipe(delta);
    }
}

void SwipeLook::ReleaseAt(Vec2 /*coord*/) {
    Release();
}

void SwipeLook::PickTouch() {
    for (const Touch& candidate : Input::Touches()) {
        // Only a touch that begins inside counts, not one that slides in. If two begin in the same
        // frame, the later in the list is followed.
        if (candidate.phase == TouchPhase::Began && IsPointInZone(candidate.position)) {
            touch = candidate;
            PressAt(candidate.position);
        }
    }
}

void SwipeLook::FollowTouch() {
    const std::span<const Touch> touches = Input::Touches();
    const auto found = std::ranges::find(touches, touch.finger, &Touch::finger);
    if (found == touches.end() || found->IsOver()) {
        Release();
        return;
    }
    touch = *found;
    // With deltas of 0, 12 and 3 pixels, the 12 only sets `moving`, and the 3 is the first to be
    // written.
    if (moving) {
        OnDrag(touch.delta);
    } else {
        // A touch screen reports the first movement as one jump, which would jerk the view.
        moving = touch.delta != Vec2();
    }
    // Compares with the previous frame's position, so it must run before `prevPos` is updated. It
    // feeds only the trace.
    if (const float jump = glm::distance(prevPos, touch.position); lblInfo && jump > kLargeJump) {
        addInfo = fmt::format("last jump {:.0f}", jump);
    }
    prevPos = touch.position;
    // Outside the zone the movement just written is cleared again, and the finger must lift and
    // begin anew to be picked up.
    if (!IsPointInZone(touch.position)) {
        Release();
    }
}

void SwipeLook::Release() {
    moving = false;
    // Goes past the blocker check in OnDrag, so the end of a touch clears the axes in either case.
    WriteSwipe({});
    waitingTouches = true;
}

void SwipeLook::ShowTrace() const {
    if (lblInfo) {
        const std::string state = fmt::format("finger {} at {:.0f}, {:.0f}", touch.finger, prevPos.x, prevPos.y);
        lblInfo->text = fmt::format("{}\n{}", waitingTouches ? "waiting" : state, addInfo);
    }
}

}  // namespace qh
