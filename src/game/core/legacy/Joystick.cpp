/*
 * Moves a knob within a clamped range around its starting point and writes the offset as a tilt.
 */
#include "game/core/legacy/Joystick.h"

#include <algorithm>

#include "engine/data/Description.h"
#include "engine/ui/PointerEvent.h"

namespace qh {

REGISTER_COMPONENT(Joystick);

void Joystick::Describe(Description<Joystick>& knob) {
    knob.Base<TwoAxisControl>()
        .Field("MovementRange", &Joystick::MovementRange)
        .Field("holdX", &Joystick::holdX)
        .Field("holdY", &Joystick::holdY);
}

void Joystick::FirstFrame() {
    m_StartPos = GetTransform().Position();
}

void Joystick::PointerDragged(const PointerEvent& event) {
    MoveKnob(ClampDrag(glm::trunc(event.position - Vec2(m_StartPos)), static_cast<float>(std::max(MovementRange, 0))));
}

void Joystick::PointerUp(const PointerEvent& /*event*/) {
    // The flags act as factors of 1 or 0: with only holdX set, (40, 25) becomes (40, 0).
    MoveKnob(Vec2(GetTransform().Position() - m_StartPos) * Vec2(holdX, holdY));
}

void Joystick::MoveKnob(Vec2 offset) const {
    GetTransform().SetPosition(m_StartPos + Vec3(offset, 0));
    // At range 100 an offset of 40 writes 0.4. A range of 0 or less writes 0 instead of dividing
    // by it.
    WriteTilt(MovementRange > 0 ? offset / static_cast<float>(MovementRange) : Vec2());
}

}  // namespace qh
