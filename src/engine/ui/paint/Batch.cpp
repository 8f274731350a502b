/*
 * Collects textured triangles on the processor and sends them to the device in runs that share a
 * texture. Add places and clips a polygon and appends its triangles; a change of texture or matrix
 * first draws what is pending, which keeps the painting order. A texture must outlive the
 * triangles that use it until Flush, which callers also need after their last Add.
 */
#include "engine/ui/paint/Batch.h"

#include <algorithm>

namespace qh {
namespace {

// The colour leaves multiplied by its alpha, to suit premultiplied blending. `centroid` keeps uv
// inside the triangle under multisampling, so that edges do not sample beyond the patch.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
layout(location = 3) in vec2 cornerRamp;
uniform mat4 toClipSpace;
centroid out vec2 uv;
flat out vec4 color;
flat out vec2 ramp;

void main() {
    uv = cornerUv;
    color = vec4(cornerColor.rgb, 1.0) * cornerColor.a;
    ramp = cornerRamp;
    gl_Position = toClipSpace * vec4(position, 1.0);
}
)";

constexpr std::string_view kFragmentShader = R"(
uniform sampler2D source;
centroid in vec2 uv;
flat in vec4 color;
flat in vec2 ramp;
out vec4 result;

void main() {
    vec4 texel = texture(source, uv);
    result = color * (ramp.x > 0.0 ? vec4(clamp(texel.a * ramp.x + ramp.y, 0.0, 1.0)) : texel);
}
)";

}  // namespace

Ink Ink::ForShape(Color shapeColor, float pixelsPerTexel, float growth) {
    const float reach = Atlas::kReach * pixelsPerTexel;
    // Coverage rises over one pixel, and has to be 0 where the field ends or the whole quad would show.
    return {shapeColor, {std::max(2 * reach, 1.0F), std::min(0.5F + growth - reach, 0.0F)}};
}

Batch::Batch() : program(kVertexShader, kFragmentShader) {
    array.Attach(buffer, sizeof(Vertex),
                 {{0, 3, offsetof(Vertex, position)},
                  {1, 2, offsetof(Vertex, uv)},
                  {2, 4, offsetof(Vertex, color)},
                  {3, 2, offsetof(Vertex, ramp)}});
}

void Batch::SetMatrix(const Mat4& toClipSpace) {
    Flush();
    matrix = toClipSpace;
}

void Batch::Add(Polygon polygon, const gl::Texture& source, const Ink& ink, const Surface& surface) {
    // Placing comes before cutting because the clip is given in the space that is drawn in.
    polygon.Place(surface.placement);
    polygon.Cut(surface.clip);
    const std::span<const Polygon::Corner> corners = polygon.Corners();
    if (corners.empty()) {
        return;
    }
    if (texture != &source) {
        Flush();
        texture = &source;
    }
    Color color = ink.color * surface.tint;
    color.a = Saturate(color.a);
    // The polygon is convex, so a fan from its first corner fills it: five corners make three
    // triangles.
    for (std::size_t last = 2; last < corners.size(); ++last) {
        for (const std::size_t index : {std::size_t{0}, last - 1, last}) {
            const Vec3 position(place * Vec4(corners[index].position, 0, 1));
            vertices.push_back({position, corners[index].uv, color, ink.ramp});
        }
    }
}

void Batch::Flush() {
    if (vertices.empty()) {
        return;
    }
    program.Use();
    program.Set("toClipSpace", matrix);
    texture->Bind();
    buffer.Fill(vertices);
    array.DrawTriangles(0, vertices.size());
    vertices.clear();
}

}  // namespace qh
