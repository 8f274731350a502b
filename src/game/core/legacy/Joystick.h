#pragma once

#include "game/core/input/TwoAxisControl.h"

namespace qh {

/// A knob that is dragged from a fixed place and springs back to it.
class Joystick : public TwoAxisControl {
public:
    static void Describe(Description<Joystick>& knob);

    void FirstFrame() override;
    void PointerDragged(const PointerEvent& event) override;
    void PointerUp(const PointerEvent& event) override;

    int MovementRange = 100;  ///< Pixels.
    bool holdX = false;       ///< Keeps its place along that axis, and so its value, when released.
    bool holdY = false;

private:
    void MoveKnob(Vec2 offset) const;

    Vec3 m_StartPos;
};

}  // namespace qh
