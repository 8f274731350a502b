/*
 * Gathers sprites, glyph distance fields and a disc in one shared texture and remembers where each
 * landed. A request tries its cache first; on a miss the pixels are made, padded and handed to
 * Add, which reserves room and uploads them. When there is no room, Empty has pending triangles
 * drawn and then forgets the shared entries, which is why an earlier patch can go stale. Sprites
 * above the sharing limit bypass the packer.
 */
#include "engine/ui/paint/Atlas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"
#include "engine/ui/text/DistanceField.h"

namespace qh {
namespace {

constexpr glm::ivec2 kFirstSize{1024, 2048};  ///< Texels; enough for a small screen, at half the memory.
constexpr glm::ivec2 kFullSize{2048, 2048};   ///< Texels.
constexpr double kCrowdedSeconds = 5;         ///< Filling up twice within this time makes it grow.
constexpr int kLargestShared = 800;           ///< Texels along either side.
constexpr float kDensestTexels = 1.7F;        ///< To a pixel; bilinear filtering starts to sparkle near 2.
// Four halvings leave a sixteenth of each side.
constexpr int kMostHalvings = 4;

gl::Texture BlankTexture(glm::ivec2 size) {
    return {size.x, size.y, gl::PixelFormat::Rgba, nullptr};
}

Pixels Blank(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * Pixels::kChannels)};
}

/// Beyond the picture, its edge goes on.
int ChannelAt(const Pixels& pixels, int x, int y, int channel) {
    const int index = std::clamp(y, 0, pixels.height - 1) * pixels.width + std::clamp(x, 0, pixels.width - 1);
    return pixels.bytes[index * Pixels::kChannels + channel];
}

// Calls `valueAt` row by row, once for each channel, in the order the bytes are stored. Results
// must lie in 0..255, since the cast keeps only the low byte.
template <class ValueAt>
Pixels Generate(int width, int height, const ValueAt& valueAt) {
    Pixels pixels = Blank(width, height);
    auto next = pixels.bytes.begin();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int channel = 0; channel < Pixels::kChannels; ++channel) {
                *next++ = static_cast<std::uint8_t>(valueAt(x, y, channel));
            }
        }
    }
    return pixels;
}

// Averages blocks of 2 by 2 texels. The added 2 rounds to the nearest: 1, 2, 2 and 2 give 9 / 4 =
// 2, not 1. An odd side rounds up and repeats its edge, so 5 texels become 3.
Pixels Halved(const Pixels& pixels) {
    return Generate((pixels.width + 1) / 2, (pixels.height + 1) / 2, [&pixels](int x, int y, int channel) {
        const auto at = [&](int right, int down) { return ChannelAt(pixels, 2 * x + right, 2 * y + down, channel); };
        return (at(0, 0) + at(1, 0) + at(0, 1) + at(1, 1) + 2) / 4;
    });
}

/// Repeats the edge once, so that filtering never reaches a neighbour in the atlas.
Pixels WithGutter(const Pixels& pixels) {
    return Generate(pixels.width + 2, pixels.height + 2,
                    [&pixels](int x, int y, int channel) { return ChannelAt(pixels, x - 1, y - 1, channel); });
}

}  // namespace

// `texture` and `packer` are built from `size`, so the class must declare `size` before them.
Atlas::Atlas(std::function<void()> beforeEmptying)
    : flush(std::move(beforeEmptying)), size(kFirstSize), texture(BlankTexture(size)), packer(size) {}

Patch Atlas::SpritePatch(const Asset<Sprite>& sprite, float texelsPerPixel) {
    if (frame != Time::FrameNumber()) {
        BeginDrawing();
    }
    int halvings = 0;
    // At 8 texels to a pixel, 8, 4 and 2 are too dense and 1 is not, which makes three halvings.
    // The cap also ends the loop for an infinite density.
    while (halvings < kMostHalvings && std::ldexp(texelsPerPixel, -halvings) > kDensestTexels) {
        ++halvings;
    }
    const std::pair key(sprite.Get(), halvings);
    auto found = sprites.find(key);
    if (found == sprites.end()) {
        // Store can empty this map on its way, so the entry goes in only after it returns and
        // `found` is taken anew.
        found = sprites.emplace(key, Store(sprite, halvings)).first;
    }
    found->second.drawing = drawing;
    return found->second.patch;
}

// A picture that large is mostly a backdrop of one screen, such as the loading screen's, and would otherwise stay on
// the device for the rest of the run.
void Atlas::BeginDrawing() {
    frame = Time::FrameNumber();
    // If `drawing` was 7, it becomes 8, and own textures last marked 6 or lower are dropped.
    // Frames without a sprite request do not age them.
    const std::int64_t last = drawing++;
    std::erase_if(sprites,
                  [last](const auto& entry) { return entry.second.ownTexture && entry.second.drawing < last; });
}

GlyphPatch Atlas::Glyph(const Font& font, char32_t character) {
    const std::pair key(&font, character);
    if (const auto found = glyphs.find(key); found != glyphs.end()) {
        return found->second;
    }
    const GlyphPicture field = ToDistanceField(font.Draw(character, kGlyphSize), kReach);
    // The channel is ignored, so alpha, which the shader reads, holds the distance too.
    const Patch patch = Add(Generate(field.width, field.height, [&field](int x, int y, int /*channel*/) {
        return field.coverage[y * field.width + x];
    }));
    // Stepping down by the height turns the top left corner into the lower left. Division by the
    // glyph size then makes 30 texels half a text size.
    const Vec2 corner = field.topLeft - Vec2(0, field.height);
    const Box box{corner / Vec2(kGlyphSize), (corner + Vec2(field.width, field.height)) / Vec2(kGlyphSize)};
    return glyphs[key] = {patch, box};
}

Patch Atlas::Disc() {
    if (!disc) {
        disc = Add(Generate(2 * kDiscRadius, 2 * kDiscRadius, [](int x, int y, int /*channel*/) {
            // Measured from the texel's centre to the rim: the rim itself maps to the middle of
            // the range, 12 texels inside it to 255 and 12 outside to 0.
            const float depth = kDiscRadius - glm::distance(Vec2(x, y) + 0.5F, Vec2(kDiscRadius));
            return std::lround(FractionBetween(-kReach, kReach, depth) * UINT8_MAX);
        }));
    }
    return *disc;
}

Atlas::StoredSprite Atlas::Store(const Asset<Sprite>& sprite, int halvings) {
    // With colour already multiplied by alpha, halving does not bleed the colour of clear texels
    // into the edges.
    Pixels pixels = sprite->DecodePremultiplied();
    for (int done = 0; done < halvings; ++done) {
        pixels = Halved(pixels);
    }
    StoredSprite stored{sprite, {}, nullptr};
    // Judged after halving, so a picture 1600 wide that was halved once is still shared.
    if (std::max(pixels.width, pixels.height) > kLargestShared) {
        stored.ownTexture =
            std::make_unique<gl::Texture>(pixels.width, pixels.height, gl::PixelFormat::Rgba, pixels.bytes.data());
        stored.patch = {stored.ownTexture.get(), {{0, 1}, {1, 0}}};
    } else {
        stored.patch = Add(pixels);
    }
    // Halving an odd size adds a sliver at the right and at the bottom.
    const Vec2 used = sprite->Size() * std::ldexp(1.0F, -halvings) / Vec2(pixels.width, pixels.height);
    // A sprite 5 wide, halved once, fills 2.5 of 3 texels, so `used.x` is about 0.83. The sliver
    // is at the bottom, so the kept part starts at 1 - used.y.
    Box& uv = stored.patch.uv;
    uv = {uv.At({0, 1 - used.y}), uv.At({used.x, 1})};
    return stored;
}

Patch Atlas::Add(const Pixels& pixels) {
    const Pixels padded = WithGutter(pixels);
    std::optional<glm::ivec2> corner = packer.Reserve(padded.width, padded.height);
    if (!corner) {
        Empty();
        corner = packer.Reserve(padded.width, padded.height);
    }
    const glm::ivec2 start = corner.value_or(glm::ivec2());
    texture.Write(start.x, start.y, padded.width, padded.height, padded.bytes.data());
    // Skips the gutter, so that the patch covers the picture alone.
    const Vec2 topLeft = Vec2(start) + 1.0F;
    return {&texture,
            {(topLeft + Vec2(0, pixels.height)) / Vec2(size), (topLeft + Vec2(pixels.width, 0)) / Vec2(size)}};
}

void Atlas::Empty() {
    // Must come first: pending triangles hold coordinates into the contents that are about to be
    // overwritten.
    flush();
    const bool crowded = emptiedAt && Time::RealNow() - *emptiedAt < kCrowdedSeconds;
    if (crowded && size != kFullSize) {
        size = kFullSize;
        texture = BlankTexture(size);
    }
    emptiedAt = Time::RealNow();
    packer = ShelfPacker(size);
    // Sprites with their own texture do not depend on the packer, so they stay.
    std::erase_if(sprites, [](const auto& entry) { return !entry.second.ownTexture; });
    glyphs.clear();
    disc.reset();
}

}  // namespace qh
