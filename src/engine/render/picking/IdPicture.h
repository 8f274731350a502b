#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/View.h"

namespace qh {

class SceneObject;
struct DrawList;
struct MeshDraw;

/// Which object is drawn nearest at each pixel of a small view, worked out on the processor from a frame's list, so
/// that a run without a graphics device can tell what a person would see. Meshes count wherever their triangles are
/// drawn, see-through ones too; the back of a one-sided face does not, and what is drawn in front covers the rest.
/// It needs where the meshes' vertices lie, which `MeshKeeping` must keep in a run that draws.
class IdPicture {
public:
    using Filter = std::function<bool(const MeshDraw&)>;

    /// Draws the meshes of `list` that `includes` accepts, all of them when it is empty, as `view` sees them. The
    /// view's screen size is the picture's, in pixels. The list may have been built for another view, without culling.
    void Draw(const DrawList& list, const View& view, const Filter& includes = {});

    int Width() const { return width; }
    int Height() const { return height; }
    const View& Seen() const { return view; }

    /// What is drawn at a pixel, counted from the lower left; null where nothing is.
    const SceneObject* At(int x, int y) const { return pixels[Index(x, y)].owner; }
    /// The drawn point in the world at a pixel where something is drawn.
    Vec3 PointAt(int x, int y) const;
    /// The middle of a pixel, in the view's 0..1 from the lower left.
    Vec2 ViewportPointOf(int x, int y) const;

private:
    struct Pixel {
        const SceneObject* owner = nullptr;
        float nearness = 0;  ///< One over the depth; what is drawn in front has `kInFront` added.
    };

    void DrawMesh(const MeshDraw& draw, const DrawList& list);
    void DrawTriangle(const MeshDraw& draw, const std::array<Vec4, 3>& clip, bool keepsBacks);
    void Fill(const MeshDraw& draw, Vec3 a, Vec3 b, Vec3 c);
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }

    View view;
    Mat4 worldToClip{1};
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
    std::vector<Vec4> corners;  ///< In clip space, for the draw whose number they carry.
    std::vector<std::uint32_t> cornerDraws;
    std::uint32_t drawNumber = 0;
};

}  // namespace qh
