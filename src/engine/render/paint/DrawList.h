#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/DebugLines.h"
#include "engine/render/View.h"
#include "engine/render/model/Mesh.h"

namespace qh {

class SceneObject;
struct Sprite;

/// The upper three rows of a matrix, as the shaders take it.
using PoseRows = std::array<Vec4, 3>;

inline PoseRows RowsOf(const Mat4& matrix) {
    const Mat4 rows = glm::transpose(matrix);
    return {rows[0], rows[1], rows[2]};
}

/// One part of one mesh.
struct MeshDraw {
    const SceneObject* owner = nullptr;  ///< The object whose visual drew it.
    std::shared_ptr<const Mesh> mesh;
    const MeshPart* part = nullptr;
    const Material* material = nullptr;
    /// What is seen of a part that has patches, in DrawList::seenIndices.
    std::size_t firstSeenIndex = 0;
    std::size_t seenIndexCount = 0;
    Color tint;
    float dirt = 0;
    Mat4 toWorld{1};
    std::size_t firstBone = 0;  ///< In DrawList::bones, for a skinned mesh.
    Bounds bounds;              ///< In the world.
    bool inFront = false;
    Color outlineColor;
    float outlineWidth = 0;  ///< Metres; 0 for none.
};

/// A blended rectangle in the world.
struct QuadDraw {
    Vec3 center;
    Vec3 right;  ///< From the centre to the middle of the right edge.
    Vec3 up;     ///< From the centre to the middle of the top edge.
    Color color;
    std::shared_ptr<const Sprite> sprite;  ///< A soft dot when empty.
    bool glows = false;                    ///< Adds its light to what is behind it.
    bool inFront = false;
};

struct PointLight {
    Vec3 position;
    float range = 0;
    Color color;
};

/// Light on what is not baked. It multiplies sRGB colours as they are, which spares every pixel a conversion.
/// The defaults match the baked rooms: warm from the floor, nearly white from above.
struct Lighting {
    static constexpr std::size_t kMostPointLights = 3;

    Color sky{0.8F, 0.79F, 0.775F};
    Color ground{0.73F, 0.655F, 0.605F};
    Vec3 towardsSun = glm::normalize(Vec3(0.3F, 0.9F, -0.32F));
    Color sun{0.19F, 0.18F, 0.165F};
    std::array<PointLight, kMostPointLights> points;
    std::size_t pointCount = 0;
};

/// All that one frame shows, as plain data. It points into the scene, so it is only good until the scene changes.
struct DrawList {
    /// Keeps the memory for the next frame.
    void Clear() {
        lighting = {};
        meshes.clear();
        bones.clear();
        seenIndices.clear();
        groundShadows.clear();
        sprites.clear();
        particles.clear();
        lines.clear();
    }

    View view;
    Color background;
    Lighting lighting;
    std::vector<MeshDraw> meshes;
    std::vector<PoseRows> bones;
    std::vector<std::uint32_t> seenIndices;
    std::vector<QuadDraw> groundShadows;
    std::vector<QuadDraw> sprites;
    std::vector<QuadDraw> particles;
    std::vector<LineDraw> lines;
};

}  // namespace qh
