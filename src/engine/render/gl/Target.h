#pragma once

#include "engine/render/Image.h"
#include "engine/render/gl/Name.h"

namespace qh::gl {

/// Sends what follows to the screen.
void BindScreen(int width, int height);
/// What has been drawn on the screen, made opaque.
Pixels ReadScreen(int width, int height);

/// A multisampled stand-in for the screen.
class SmoothTarget {
public:
    SmoothTarget(int targetWidth, int targetHeight);

    bool HasSize(int otherWidth, int otherHeight) const { return width == otherWidth && height == otherHeight; }
    void Bind() const;
    void CopyToScreen() const;

private:
    int width;
    int height;
    Name color;
    Name depth;
    Name resolvedColor;
    Name samples;
    Name resolved;  ///< Samples can only be merged into their own format, which the screen need not have.
};

/// A square of depth that shaders can compare against.
class DepthTarget {
public:
    explicit DepthTarget(int targetSide);

    /// Clears it and sends what follows to it.
    void Begin() const;
    void BindTexture(unsigned unit) const;

private:
    int side;
    Name texture;
    Name framebuffer;
};

}  // namespace qh::gl
