#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "engine/data/Assets.h"
#include "engine/render/gl/Texture.h"
#include "engine/ui/Box.h"
#include "engine/ui/paint/ShelfPacker.h"

namespace qh {

class Font;
struct Pixels;
struct Sprite;

/// Where a picture lies in a texture. `uv.min` is the picture's lower left.
struct Patch {
    const gl::Texture* texture = nullptr;
    Box uv;
};

struct GlyphPatch {
    Patch patch;
    Box box;  ///< From the pen, in text sizes.
};

/// One texture that gathers sprites and glyphs as they are first drawn, so that a canvas is one draw call.
/// What it hands out is valid until the next thing is asked of it. A sprite too large to share keeps a texture of its
/// own only while every drawn frame asks for it.
class Atlas {
public:
    static constexpr int kGlyphSize = 60;   ///< Texels to the text size.
    static constexpr int kDiscRadius = 32;  ///< Texels.
    static constexpr int kReach = 12;       ///< Texels from a shape's edge to either end of its distance field.

    /// When the texture is full, `beforeEmptying` must draw whatever still refers to it.
    explicit Atlas(std::function<void()> beforeEmptying);

    /// The sprite is halved until its texels are about as dense as the pixels. That is as smooth as a mipmap, and
    /// costs a software rasteriser far less.
    Patch SpritePatch(const Asset<Sprite>& sprite, float texelsPerPixel);
    GlyphPatch Glyph(const Font& font, char32_t character);
    /// The distance field of a circle, for rounded corners.
    Patch Disc();

private:
    struct StoredSprite {
        Asset<Sprite> keptAlive;  ///< So that no other sprite gets its address.
        Patch patch;
        std::unique_ptr<gl::Texture> ownTexture;  ///< For one that would crowd the others out.
        std::int64_t drawing = 0;                 ///< The last of the atlas's `drawing`s that asked for it.
    };

    /// Counts the frames in which sprites are asked for, and gives up the own textures that the last one left out.
    void BeginDrawing();

    StoredSprite Store(const Asset<Sprite>& sprite, int halvings);
    Patch Add(const Pixels& pixels);
    void Empty();

    std::function<void()> flush;
    glm::ivec2 size;
    std::optional<double> emptiedAt;  ///< Real seconds.
    gl::Texture texture;
    ShelfPacker packer;
    std::map<std::pair<const Sprite*, int>, StoredSprite> sprites;
    std::map<std::pair<const Font*, char32_t>, GlyphPatch> glyphs;
    std::optional<Patch> disc;
    std::int64_t frame = -1;   ///< The last in which a sprite was asked for.
    std::int64_t drawing = 0;  ///< Counts the frames in which sprites were asked for.
};

}  // namespace qh
