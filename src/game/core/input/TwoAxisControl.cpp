/*
 * Turns drag offsets into values for two virtual axes. Enabled reads axesToUse, opens a handle for
 * each axis in use and sets the flags that ClampDrag and WriteTilt consult. A later change of
 * axesToUse or of an axis name therefore has no effect until the next Enabled.
 */
#include "game/core/input/TwoAxisControl.h"

#include "engine/data/Description.h"
#include "engine/ui/Rect.h"

namespace qh {

void TwoAxisControl::Describe(Description<TwoAxisControl>& control) {
    control.Field("sens", &TwoAxisControl::sens)
        .Field("axesToUse", &TwoAxisControl::axesToUse)
        .Field("invertX", &TwoAxisControl::invertX)
        .Field("invertY", &TwoAxisControl::invertY)
        .Field("horizontalAxisName", &TwoAxisControl::horizontalAxisName)
        .Field("verticalAxisName", &TwoAxisControl::verticalAxisName)
        .Method("ToogleInvertX", &TwoAxisControl::ToogleInvertX)
        .Method("ToogleInvertY", &TwoAxisControl::ToogleInvertY);
}

void TwoAxisControl::Enabled() {
    m_UseX = axesToUse != AxisOption::OnlyVertical;
    m_UseY = axesToUse != AxisOption::OnlyHorizontal;
    if (m_UseX) {
        m_HorizontalVirtualAxis.emplace(horizontalAxisName);
    }
    if (m_UseY) {
        m_VerticalVirtualAxis.emplace(verticalAxisName);
    }
}

bool TwoAxisControl::IsInside(Rect& zone, Vec2 point) {
    const Box box = zone.WorldBox();
    return point.x > box.min.x && point.x < box.max.x && point.y > box.min.y && point.y < box.max.y;
}

// The range must not be negative, or the bounds cross. With range 100 and only the horizontal axis
// in use, (140, -30) becomes (100, 0).
Vec2 TwoAxisControl::ClampDrag(Vec2 offset, float range) const {
    return {m_UseX ? Clamp(offset.x, -range, range) : 0, m_UseY ? Clamp(offset.y, -range, range) : 0};
}

void TwoAxisControl::WriteTilt(Vec2 tilt) const {
    if (m_UseX && m_HorizontalVirtualAxis) {
        // Sensitivity is applied without a further clamp: sens 3 with invertX turns a tilt of 0.5
        // into -1.5.
        m_HorizontalVirtualAxis->Set(sens * (invertX ? -tilt.x : tilt.x));
    }
    if (m_UseY && m_VerticalVirtualAxis) {
        m_VerticalVirtualAxis->Set(sens * (invertY ? -tilt.y : tilt.y));
    }
}

}  // namespace qh
