#pragma once

#include <string>

#include "engine/math/Math.h"
#include "engine/render/Image.h"

namespace qh {

/// The pixels at each side of a nine-slice sprite that do not stretch.
struct SliceBorders {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

/// A picture for the interface, a sign in the world or a particle: an asset such as "sprites/ui/card.png".
struct Sprite {
    static Sprite Load(const std::string& name);

    /// In pixels.
    Vec2 Size() const { return {image.Width(), image.Height()}; }
    /// With the colour multiplied by the alpha, so that filtering leaves no dark fringe. Top row first.
    Pixels DecodePremultiplied() const;

    Image image;
    SliceBorders borders;  ///< From sprites/slices.yaml; zero for a sprite that is not listed there.
};

}  // namespace qh
