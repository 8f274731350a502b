/*
 * Registers the object as the root of a tree to put in front, before any visual draws.
 */
#include "engine/render/DrawnInFront.h"

#include "engine/data/Description.h"
#include "engine/render/FrameBuilder.h"

namespace qh {

REGISTER_COMPONENT(DrawnInFront);

void DrawnInFront::Prepare(FrameBuilder& frame) const {
    frame.PutInFront(Object());
}

}  // namespace qh
