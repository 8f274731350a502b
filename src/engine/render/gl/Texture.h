#pragma once

#include <cstdint>

#include "engine/render/gl/Name.h"

namespace qh::gl {

enum class PixelFormat {
    Rgba,
    Red,  ///< One byte a pixel.
};

struct Sampling {
    bool mipmaps = false;
    bool repeat = false;
};

/// A linearly filtered picture on the graphics device. The first row of its pixels lies at v = 0.
class Texture {
public:
    /// Without `pixels` the contents are undefined until Write.
    Texture(int width, int height, PixelFormat pixelFormat, const std::uint8_t* pixels, Sampling sampling = {});

    /// Replaces a rectangle of the largest level.
    void Write(int x, int y, int width, int height, const std::uint8_t* pixels) const;
    void RefreshMipmaps() const;
    void Bind(unsigned unit = 0) const;

private:
    Name name;
    PixelFormat format;
};

/// A repeating cube of RGBA cells, `side` to an edge.
class VolumeTexture {
public:
    VolumeTexture(int side, const std::uint8_t* cells);

    void Bind(unsigned unit) const;

private:
    Name name;
};

/// An unused texture name.
Name NewTextureName();

}  // namespace qh::gl
