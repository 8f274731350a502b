/*
 * Places a ring and a knob under the finger, turns the drag into a tilt and writes it to two axes.
 * FirstFrame settles the size and the rest positions, PointerDown sets the point from which drags
 * are counted, and PointerUp clears the tilt. Frame writes the axes again each time, so keys work
 * without a touch and blockers take effect during one.
 */
#include "game/core/input/Joystick2.h"

#include <algorithm>
#include <cmath>

#include "engine/data/Description.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/services/Platform.h"
#include "engine/services/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvent.h"

namespace qh {
namespace {

constexpr float kKnobsPerScreen = 10;  ///< Along the side of a square of the screen's area.

// Chosen for each axis alone: a key on the horizontal axis leaves the vertical one to the finger.
float KeysOrFinger(std::string_view axisName, float fingerTilt) {
    const float keys = Input::Axis(axisName);
    return keys != 0 ? keys : fingerTilt;
}

}  // namespace

REGISTER_COMPONENT(Joystick2);

void Joystick2::Describe(Description<Joystick2>& control) {
    control.Base<TwoAxisControl>()
        .Field("border", &Joystick2::border)
        .Field("joystick", &Joystick2::joystick)
        .Field("sizeType", &Joystick2::sizeType)
        .Field("size", &Joystick2::size)
        .Field("MovementRange", &Joystick2::MovementRange)
        .Field("hide", &Joystick2::hide)
        .Field("returnPos", &Joystick2::returnPos)
        .Field("blockers", &Joystick2::blockers);
}

void Joystick2::FirstFrame() {
    rt = Get<Rect>();
    if (sizeType == Size::Current) {
        size = std::min(joystick->Size().x, joystick->Size().y);
    } else if (sizeType == Size::Auto) {
        const Vec2 screen = Platform::Current().GetScreen().Size();
        // A screen of 1920 by 1080 has the area of a square with side 1440, so the knob gets 144.
        size = std::sqrt(screen.x * screen.y) / kKnobsPerScreen;
    }

    // Read before the anchor and pivot change and written back afterwards, so the knob stays where
    // the scene put it. Only then is its position under the new anchor stored.
    const Vec3 rest = joystick->WorldPosition();
    for (const Ref<Rect>& part : {border, joystick}) {
        part->SetAnchor(kBottomLeftAnchor);
        part->SetPivot(Vec2(0.5F));
    }
    // The ring's radius equals `size`, so at full tilt the middle of the knob lies on the ring's
    // edge.
    border->SetSize(Vec2(2 * size));
    joystick->SetSize(Vec2(size));
    joystick->SetWorldPosition(rest);
    joystickPos = joystick->Position();
    borderPos = joystickPos;
    border->SetPosition(borderPos);
    if (hide) {
        Show(false);
    }
    MeasureScreen();
}

void Joystick2::Frame() {
    WriteAxes();
}

void Joystick2::Disabled() {
    // A key that is held just now would otherwise keep her walking.
    if (!World::Current().IsTearingDown()) {
        WriteTilt({});
    }
}

void Joystick2::PointerDown(const PointerEvent& event) {
    // Must come before MoveTo, which uses the origin and scale measured here.
    MeasureScreen();
    startPos = event.position;
    Show(true);
    MoveTo(*border, startPos);
    MoveTo(*joystick, startPos);
    pointerDown = true;
}

void Joystick2::PointerDragged(const PointerEvent& event) {
    // Also guards the division by the range below.
    if (MovementRange > 0) {
        const Vec2 offset = event.position - startPos;
        MoveTo(*joystick, startPos + ClampLength(offset, MovementRange));
        fingerTilt = ClampDrag(offset, MovementRange) / MovementRange;
        WriteAxes();
    }
}

void Joystick2::PointerUp(const PointerEvent& /*event*/) {
    if (hide) {
        Show(false);
    }
    if (returnPos) {
        border->SetPosition(borderPos);
    }
    // Without `returnPos` the ring stays where the finger landed, and the knob goes back to its
    // middle.
    joystick->SetPosition(returnPos ? joystickPos : border->Position());
    fingerTilt = {};
    WriteTilt({});
    pointerDown = false;
}

void Joystick2::MeasureScreen() {
    // Measured again for every touch, since the window may have been resized.
    scale = Canvas::ScaleFactor();
    origin = rt->WorldBox().min;
    MovementRange = size * scale;
}

// Turns a screen pixel into canvas units from the area's lower left, which fits the anchor set in
// FirstFrame. With origin (50, 50) and scale 2, pixel (350, 250) becomes (150, 100).
void Joystick2::MoveTo(Rect& part, Vec2 pixel) const {
    part.SetPosition((pixel - origin) / scale);
}

void Joystick2::Show(bool shown) const {
    border->Object().SetActive(shown);
    joystick->Object().SetActive(shown);
}

void Joystick2::WriteAxes() const {
    const Vec2 tilt(KeysOrFinger(horizontalAxisName, fingerTilt.x), KeysOrFinger(verticalAxisName, fingerTilt.y));
    // A blocked stick writes zero rather than nothing, so an earlier tilt does not stay on the
    // axes.
    WriteTilt(AnyBlocked(blockers) ? Vec2() : tilt);
}

}  // namespace qh
