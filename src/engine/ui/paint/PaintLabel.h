/*
 * Declares the call that sets a label's text and paints it.
 */
#pragma once

#include "engine/ui/paint/Batch.h"

namespace qh {

class Label;

void PaintLabel(Label& label, const Box& box, const Surface& surface, Batch& batch);

}  // namespace qh
