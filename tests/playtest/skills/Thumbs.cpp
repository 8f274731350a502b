/*
 * Turns the tilt and the turn wished for one frame into presses, moves and releases of two
 * simulated fingers. Touch serves the stick, then the look zone, and then forgets both wishes, so
 * a thumb that is not told again lifts at the next call. `stickCentre` and `stroke` hold a value
 * just while their finger is down, and so decide between landing, moving and lifting.
 */
#include "playtest/skills/Thumbs.h"

#include "desktop/simulation/Simulation.h"
#include "engine/scene/World.h"
#include "engine/ui/Hits.h"
#include "engine/ui/Rect.h"
#include "game/core/input/Joystick2.h"
#include "game/core/input/SwipeLook.h"

namespace qh::playtest {
namespace {

constexpr int kLeftThumb = 1;
constexpr int kRightThumb = 2;
constexpr float kRunUp = 0.3F;       ///< A stroke begins this share of the zone behind its middle.
constexpr float kLongerThanTap = 8;  ///< Pixels.

template <class Control>
bool FindRunning(Ref<Control>& control) {
    if (!control) {
        control = FindFirst<Control>();
    }
    return control && control->IsRunning();
}

}  // namespace

void Thumbs::Touch() {
    TouchJoystick();
    TouchLookZone();
    wantedTilt.reset();
    wantedTurn.reset();
}

void Thumbs::TouchJoystick() {
    if (!wantedTilt || !FindRunning(joystick)) {
        if (stickCentre) {
            Simulation::Release(*stickCentre, kLeftThumb);
            stickCentre.reset();
        }
    } else if (stickCentre) {
        // The tilt is cut to a length of 1, so that the finger stays within the stick's range: (3,
        // 4) becomes (0.6, 0.8).
        Simulation::Move(*stickCentre + ClampLength(*wantedTilt, 1) * joystick->MovementRange, kLeftThumb);
    } else {
        // The landing frame presses the middle only; a tilt takes effect from the next call on.
        stickCentre = joystick->Get<Rect>()->WorldBox().Centre();
        Simulation::Press(*stickCentre, kLeftThumb);
    }
}

void Thumbs::TouchLookZone() {
    // The wished turn is divided by `sens` further down, so zero must not get past here.
    if (!wantedTurn || !FindRunning(look) || look->sens == 0) {
        EndStroke();
        return;
    }
    // A wish for no turn has no direction to normalize, so the stroke is then laid out to the
    // right.
    const Vec2 direction = *wantedTurn == Vec2() ? Vec2(1, 0) : Normalized(*wantedTurn);
    if (!stroke) {
        BeginStroke(direction);
        return;
    }
    if (look->waitingTouches && !stroke->underWay) {
        // A touch that lands as another finger lifts is heard of a frame late.
        return;
    }
    // The look zone ignores a finger's first movement.
    const Vec2 next = stroke->position + (stroke->underWay ? *wantedTurn / look->sens : direction * kLongerThanTap);
    // A stroke that would leave the zone ends without making this frame's turn. The next call that
    // has a wish begins a new one.
    if (look->waitingTouches || !look->IsPointInZone(next)) {
        EndStroke();
        return;
    }
    stroke->position = next;
    stroke->underWay = true;
    Simulation::Move(next, kRightThumb);
}

void Thumbs::BeginStroke(Vec2 direction) {
    const Box zone = look->zone->WorldBox();
    // In a zone 1000 pixels wide, a stroke to the right starts 300 pixels left of the middle,
    // which leaves more glass ahead of it.
    Vec2 start = zone.Centre() - direction * zone.Size() * kRunUp;
    if (const Ref<SceneObject> covering = ElementAt(start); covering && covering != &look->zone->Object()) {
        start = zone.Centre();
    }
    stroke = {.start = start, .position = start};
    Simulation::Press(start, kRightThumb);
}

void Thumbs::EndStroke() {
    if (!stroke) {
        return;
    }
    // Lifted where it landed, the thumb would tap whatever is seen there.
    const bool wouldTap = glm::distance(stroke->start, stroke->position) < kLongerThanTap;
    // A thumb that never moved has a distance of 0, so it is released 8 pixels to the right of its
    // start.
    Simulation::Release(wouldTap ? stroke->start + Vec2(kLongerThanTap, 0) : stroke->position, kRightThumb);
    stroke.reset();
}

}  // namespace qh::playtest
