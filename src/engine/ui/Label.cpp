/*
 * Sets the label's text into one of two text blocks, one for showing and one for measuring. Both
 * questions about the fit set it anew in the current box, so the answer follows the fields as they
 * stand.
 */
#include "engine/ui/Label.h"

#include "engine/data/Description.h"
#include "engine/ui/Element.h"

namespace qh {

REGISTER_COMPONENT(Label);

void Label::Describe(Description<Label>& label) {
    label.Field("text", &Label::text)
        .Field("size", &Label::size)
        .Field("shrinkTo", &Label::shrinkTo)
        .Field("color", &Label::color)
        .Field("align", &Label::align)
        .Field("weight", &Label::weight)
        .Field("wrap", &Label::wrap)
        .Field("outline", &Label::outline)
        .Field("outlineColor", &Label::outlineColor)
        .Field("shadow", &Label::shadow)
        .Field("shadowColor", &Label::shadowColor)
        .Method("SetText", &Label::SetText);
}

bool Label::IsClipped() {
    return SetIn(Element::CurrentBoxOf(Object()).Size()).Overflows();
}

bool Label::LacksGlyph() {
    return SetIn(Element::CurrentBoxOf(Object()).Size()).LacksGlyph();
}

Vec2 Label::Measure(float maxWidth) {
    // The smallest size equals the full one, so nothing shrinks while measuring.
    measured.Set(text, {.room = {maxWidth, 0}, .size = size, .smallestSize = size, .weight = weight, .wrap = wrap});
    return measured.Extent();
}

const TextBlock& Label::SetIn(Vec2 room) {
    // A size of 40 with `shrinkTo` 0.6 allows shrinking to 24.
    shown.Set(text, {room, size, size * shrinkTo, weight, align, wrap});
    return shown;
}

}  // namespace qh
