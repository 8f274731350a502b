/*
 * Hands itself to the frame during preparation, so that meshes on and below its object can find
 * its colour and width when they draw.
 */
#include "engine/render/Outline.h"

#include "engine/data/Description.h"
#include "engine/render/FrameBuilder.h"

namespace qh {

REGISTER_COMPONENT(Outline);

void Outline::Describe(Description<Outline>& outline) {
    outline.Field("color", &Outline::color).Field("width", &Outline::width);
}

void Outline::Prepare(FrameBuilder& frame) const {
    frame.AddOutline(*this);
}

}  // namespace qh
