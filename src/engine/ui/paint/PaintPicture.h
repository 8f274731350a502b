/*
 * Declares a painting function for which the batch is the only writable argument.
 */
#pragma once

#include "engine/ui/paint/Batch.h"

namespace qh {

class Picture;

void PaintPicture(const Picture& picture, const Box& box, const Surface& surface, Batch& batch);

}  // namespace qh
