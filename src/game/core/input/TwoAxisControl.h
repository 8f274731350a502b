#pragma once

#include <array>

#include "game/core/input/InputManager.h"
#include "game/core/input/InputNames.h"

namespace qh {

class Rect;

enum class AxisOption : std::uint8_t { Both, OnlyHorizontal, OnlyVertical };

constexpr auto EnumNames(AxisOption /*tag*/) {
    return std::to_array<std::string_view>({"Both", "OnlyHorizontal", "OnlyVertical"});
}

/// What the joysticks and the swipes share: a pair of virtual axes with a sensitivity and two invert flags.
class TwoAxisControl : public Component {
public:
    static void Describe(Description<TwoAxisControl>& control);

    void Enabled() override;

    /// Bound to toggles, whose state they ignore.
    void ToogleInvertX(bool /*isOn*/) { invertX = !invertX; }
    void ToogleInvertY(bool /*isOn*/) { invertY = !invertY; }

    float sens = 1;
    AxisOption axesToUse = AxisOption::Both;
    bool invertX = false;
    bool invertY = false;
    std::string horizontalAxisName{Axes::kHorizontal};
    std::string verticalAxisName{Axes::kVertical};

protected:
    /// Strictly inside, in pixels.
    static bool IsInside(Rect& zone, Vec2 point);

    /// A drag of `offset` pixels clamped to `range` on each axis in use, and 0 on the other.
    Vec2 ClampDrag(Vec2 offset, float range) const;
    /// Right and up are positive.
    void WriteTilt(Vec2 tilt) const;
    /// Left and up are positive.
    void WriteSwipe(Vec2 delta) const { WriteTilt({-delta.x, delta.y}); }

private:
    std::optional<InputManager::Axis> m_HorizontalVirtualAxis;
    std::optional<InputManager::Axis> m_VerticalVirtualAxis;
    bool m_UseX = false;
    bool m_UseY = false;
};

}  // namespace qh
