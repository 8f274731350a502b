#pragma once

#include "engine/math/Math.h"

namespace qh {

/// What the game is shown on. The platform keeps it up to date between frames.
struct Screen {
    Vec2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }

    int width = 1280;  ///< Pixels.
    int height = 720;  ///< Pixels.
    /// An OpenGL ES 3.0 context is current, and stays so for the whole run. Framebuffer 0 is the screen.
    bool hasGraphics = false;
    /// Somebody will look at this frame. Never set without graphics.
    bool drawsThisFrame = false;
    int graphicsMegabytes = 0;  ///< 0 on a software rasteriser.
};

}  // namespace qh
