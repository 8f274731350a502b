#pragma once

#include "engine/render/gl/Texture.h"

namespace qh {

/// The repeating solid noise that dirt is cut from, so that a mesh needs no texture coordinates to get dirty.
/// Red holds the blotches, about five to a side, and green the grain of their edges.
gl::VolumeTexture MakeDirtNoise();

}  // namespace qh
