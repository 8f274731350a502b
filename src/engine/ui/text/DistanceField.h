#pragma once

#include "engine/ui/text/Font.h"

namespace qh {

/// Turns a glyph's coverage into distances from its edge, from which it can be drawn sharply at any size and with an
/// outline. The picture grows by `reach` pixels on every side; 0 is `reach` outside the edge and 255 as far inside.
GlyphPicture ToDistanceField(const GlyphPicture& glyph, int reach);

}  // namespace qh
