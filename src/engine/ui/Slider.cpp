/*
 * Turns a pointer position into a fraction along the element's box and shows it on the fill and
 * the handle. Pointer events and direct callers meet in SetValue, which stores the value, then
 * updates the display, then tells the listeners.
 */
#include "engine/ui/Slider.h"

#include "engine/data/Description.h"
#include "engine/ui/Element.h"
#include "engine/ui/Picture.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Rect.h"

namespace qh {

REGISTER_COMPONENT(Slider);

void Slider::Describe(Description<Slider>& slider) {
    slider.Field("value", &Slider::value)
        .Field("fill", &Slider::fill)
        .Field("handle", &Slider::handle)
        .Field("vertical", &Slider::vertical)
        .Field("interactable", &Slider::interactable)
        .Field("onChanged", &Slider::onChanged)
        .Method("SetValue", &Slider::SetValue);
}

void Slider::Created() {
    ShowValue();
}

void Slider::PointerDown(const PointerEvent& event) {
    PointerDragged(event);
}

void Slider::PointerDragged(const PointerEvent& event) {
    if (interactable) {
        const int axis = vertical ? 1 : 0;
        const Box box = Element::CurrentBoxOf(Object());
        const Vec3 point = GetTransform().PointToLocal({event.position, 0});
        SetValue(FractionBetween(box.min[axis], box.max[axis], point[axis]));
    }
}

void Slider::SetValue(float newValue) {
    // The comparison uses the saturated value, so dragging on to 1.3 when the value is already 1
    // notifies nobody again.
    if (Saturate(newValue) != value) {
        value = Saturate(newValue);
        ShowValue();
        onChanged.Invoke(value);
    }
}

void Slider::ShowValue() const {
    if (fill) {
        fill->SetFill(value);
    }
    if (handle) {
        // Across the bar the handle stays at the middle, 0.5; only the other axis follows the
        // value.
        const Vec2 point = vertical ? Vec2(0.5F, value) : Vec2(value, 0.5F);
        handle->SetAnchor({{point, point}});
    }
}

}  // namespace qh
