/*
 * Turns quads and lines into coloured corners in world space and draws them with premultiplied
 * blending. Both Paint overloads append to the shared corner list, then call Submit, which uploads
 * and empties it, and only then set the blend state, bind a picture and draw ranges of the buffer.
 * The draw calls rely on the buffer and program that Submit has just set.
 */
#include "engine/render/paint/QuadPainter.h"

#include <cstddef>

#include "engine/render/Sprite.h"
#include "engine/render/gl/State.h"

namespace qh {
namespace {

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 worldToClip;
out vec2 place;
flat out vec4 tint;

void main() {
    place = uv;
    tint = color;
    gl_Position = worldToClip * vec4(position, 1.0);
}
)";

constexpr std::string_view kFragmentShader = R"(
uniform sampler2D picture;
in vec2 place;
flat in vec4 tint;
out vec4 pixel;

void main() {
    pixel = texture(picture, place) * tint;
}
)";

// Two clockwise triangles that share the diagonal from (-1, -1) to (1, 1).
constexpr std::array<Vec2, 6> kQuadCorners{{{-1, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, 1}, {1, -1}}};
constexpr int kDotSide = 64;      ///< Pixels.
constexpr float kDotCore = 0.2F;  ///< The share of the radius that is opaque.
constexpr Vec2 kDotMiddle{0.5F};

gl::Texture MakeSoftDot() {
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < kDotSide; ++y) {
        for (int x = 0; x < kDotSide; ++x) {
            // Dividing by 63 puts the outermost pixels at exactly 0 and 1, so the radius is at
            // least 1 along the whole border and the dot has faded to nothing there.
            const float radius = 2 * glm::distance(Vec2(x, y) / Vec2(kDotSide - 1), kDotMiddle);
            const float cover = 1 - glm::smoothstep(kDotCore, 1.0F, radius);
            bytes.insert(bytes.end(), Pixels::kChannels, static_cast<std::uint8_t>(cover * UINT8_MAX));
        }
    }
    return {kDotSide, kDotSide, gl::PixelFormat::Rgba, bytes.data(), {.mipmaps = true}};
}

gl::Texture Upload(const Sprite& sprite) {
    const Pixels pixels = sprite.DecodePremultiplied();
    return {pixels.width, pixels.height, gl::PixelFormat::Rgba, pixels.bytes.data(), {.mipmaps = true}};
}

/// A premultiplied colour that hides nothing behind it only adds light.
Color Premultiplied(Color color, bool glows) {
    // At alpha 0.5, a red of 1 becomes 0.5. Alpha then stays 0.5 and halves what is behind, or
    // becomes 0 for a glow.
    return (color * color.a).WithAlpha(glows ? 0 : color.a);
}

}  // namespace

QuadPainter::QuadPainter() : program(kVertexShader, kFragmentShader), softDot(MakeSoftDot()) {
    // The first number of each entry is a location in the vertex shader, so the two must change
    // together.
    layout.Attach(buffer, sizeof(Corner),
                  {{0, 3, offsetof(Corner, position)}, {1, 2, offsetof(Corner, uv)}, {2, 4, offsetof(Corner, color)}});
}

void QuadPainter::Paint(const View& view, std::span<const QuadDraw> quads) {
    if (quads.empty()) {
        return;
    }
    for (const QuadDraw& quad : quads) {
        const Color color = Premultiplied(quad.color, quad.glows);
        for (const Vec2& corner : kQuadCorners) {
            // Turns y over, so the top left corner (-1, 1) reads the picture at (0, 0).
            const Vec2 uv = Vec2(corner.x, -corner.y) * 0.5F + 0.5F;
            corners.push_back({quad.center + quad.right * corner.x + quad.up * corner.y, uv, color});
        }
    }
    Submit(view);

    // Blending depends on order, so only neighbours are joined: pictures A, A, B give one draw of
    // corners 0 to 11 and one of 12 to 17. The inner loop takes at least the quad at `first`, so
    // each round moves on.
    for (std::size_t first = 0, end = 0; first < quads.size(); first = end) {
        const QuadDraw& quad = quads[first];
        while (end < quads.size() && quads[end].sprite == quad.sprite && quads[end].inFront == quad.inFront) {
            ++end;
        }
        gl::Apply({.blend = gl::Blend::Premultiplied, .depth = gl::Depth::Test, .inFront = quad.inFront});
        BindPicture(quad.sprite);
        layout.DrawTriangles(first * kQuadCorners.size(), (end - first) * kQuadCorners.size());
    }
}

void QuadPainter::Paint(const View& view, std::span<const LineDraw> lines) {
    if (lines.empty()) {
        return;
    }
    for (const LineDraw& line : lines) {
        const Color color = Premultiplied(line.color, false);
        // The middle of the dot is opaque white, so a line shows its plain colour through the same
        // shader.
        corners.insert(corners.end(), {{line.from, kDotMiddle, color}, {line.to, kDotMiddle, color}});
    }
    Submit(view);
    gl::Apply({.blend = gl::Blend::Premultiplied});
    softDot.Bind();
    layout.DrawLines(0, 2 * lines.size());
}

void QuadPainter::Submit(const View& view) {
    buffer.Fill(corners);
    corners.clear();
    program.Use();
    program.Set("worldToClip", view.Matrix());
}

void QuadPainter::BindPicture(const std::shared_ptr<const Sprite>& sprite) {
    (sprite ? pictures.Get(sprite, Upload) : softDot).Bind();
}

}  // namespace qh
