/*
 * Maps slider moves to a signed axis value with a dead zone, and tints the background by its
 * strength.
 */
#include "game/core/legacy/AxisControllerScrollbar.h"

#include <cmath>

#include "engine/data/Description.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Slider.h"

namespace qh {

REGISTER_COMPONENT(AxisControllerScrollbar);

void AxisControllerScrollbar::Describe(Description<AxisControllerScrollbar>& scrollbar) {
    scrollbar.Field("axis", &AxisControllerScrollbar::axis)
        .Field("bg", &AxisControllerScrollbar::bg)
        .Field("zeroColor", &AxisControllerScrollbar::zeroColor)
        .Field("deadZone", &AxisControllerScrollbar::deadZone)
        .Method("OnValueChanged", &AxisControllerScrollbar::OnValueChanged);
}

void AxisControllerScrollbar::Enabled() {
    handle.emplace(axis);
}

void AxisControllerScrollbar::FirstFrame() {
    if (!bg) {
        bg = Object().GetInChildren<Picture>();
    }
    if (bg) {
        bg->color = zeroColor;
    }
    if (const Ref<Slider> slider = Get<Slider>()) {
        // The handler runs on changes only, so the axis is not written here before the slider
        // first moves.
        slider->onChanged.Add({this, &AxisControllerScrollbar::OnValueChanged});
    }
}

void AxisControllerScrollbar::OnValueChanged(float value) {
    const float centred = 2 * value - 1;
    // Rescaling beyond the dead zone avoids a jump at its edge: with deadZone 0.2, a slider at 0.8
    // gives centred 0.6 and strength 0.5.
    const float strength = std::abs(centred) < deadZone ? 0 : FractionBetween(deadZone, 1, std::abs(centred));
    if (handle) {
        handle->Set(Sign(centred) * strength);
    }
    if (bg) {
        // The square root makes weak input visible: strength 0.25 is already halfway to the full
        // tint.
        bg->color = Lerp(zeroColor, (centred < 0 ? kBlue : kRed).WithAlpha(zeroColor.a), std::sqrt(strength));
    }
}

}  // namespace qh
