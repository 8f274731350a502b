#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/VertexArray.h"
#include "engine/ui/paint/Atlas.h"
#include "engine/ui/paint/Polygon.h"

namespace qh {

/// What an element inherits from those above it.
struct Surface {
    /// Pixels to one of the element's own units, along each of its axes.
    Vec2 Magnification() const { return Vec2(glm::length(placement.x), glm::length(placement.y)) * pixelsPerUnit; }

    Placement placement;  ///< From the element to the space that is drawn in.
    Box clip;             ///< In that space.
    Color tint;
    float pixelsPerUnit = 1;  ///< Of that space.
};

/// How a texture is turned into colour.
struct Ink {
    /// For a distance field that is drawn `pixelsPerTexel` large and `growth` pixels fatter.
    static Ink ForShape(Color shapeColor, float pixelsPerTexel, float growth = 0);
    /// Covers everything, whatever the texture holds.
    static Ink Plain(Color plainColor) { return {plainColor, {1, 1}}; }

    Color color;
    Vec2 ramp{};  ///< Coverage is the texel's alpha times x plus y. Zero for a sprite, which is used as it is.
};

/// Collects the interface's triangles and draws them in as few calls as their textures allow.
class Batch {
public:
    Batch();

    Atlas& GetAtlas() { return atlas; }
    /// Draws what has been collected; what follows goes through `toClipSpace`.
    void SetMatrix(const Mat4& toClipSpace);
    /// Where what follows stands in the space that the matrix takes from. It is applied on the processor, so that the
    /// canvases in the world share one matrix and take one call between them.
    void SetPlace(const Mat4& toMatrixSpace) { place = toMatrixSpace; }
    void Add(Polygon polygon, const gl::Texture& source, const Ink& ink, const Surface& surface);
    void Flush();

private:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Color color;
        Vec2 ramp;
    };

    gl::Program program;
    gl::Buffer buffer{gl::BufferKind::Vertices};
    gl::VertexArray array;
    Atlas atlas{[this] { Flush(); }};
    std::vector<Vertex> vertices;
    const gl::Texture* texture = nullptr;
    Mat4 matrix{1};
    Mat4 place{1};
};

}  // namespace qh
