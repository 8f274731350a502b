#pragma once

#include <span>

#include "engine/render/gl/Program.h"
#include "engine/render/gl/Texture.h"
#include "engine/render/gl/VertexArray.h"
#include "engine/render/paint/DrawList.h"
#include "engine/render/paint/GpuCache.h"

namespace qh {

/// Draws the flat, blended things of the world: sprites, particles, blob shadows and debug lines.
class QuadPainter {
public:
    QuadPainter();

    /// In the given order; neighbours with the same picture share a draw call.
    void Paint(const View& view, std::span<const QuadDraw> quads);
    /// Lines show through whatever is in front of them.
    void Paint(const View& view, std::span<const LineDraw> lines);

private:
    struct Corner {
        Vec3 position;
        Vec2 uv;
        Color color;  ///< Premultiplied.
    };

    void Submit(const View& view);
    void BindPicture(const std::shared_ptr<const Sprite>& sprite);

    gl::Program program;
    gl::Texture softDot;
    GpuCache<Sprite, gl::Texture> pictures;
    gl::Buffer buffer{gl::BufferKind::Vertices};
    gl::VertexArray layout;
    std::vector<Corner> corners;
};

}  // namespace qh
