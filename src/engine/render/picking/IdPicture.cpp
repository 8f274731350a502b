#include "engine/render/picking/IdPicture.h"

#include <algorithm>
#include <cmath>

#include <glm/matrix.hpp>

#include "engine/render/culling/Frustum.h"
#include "engine/render/paint/DrawList.h"

namespace qh {
namespace {

/// Added to the nearness of what is drawn in front, which is never more than this.
constexpr float kInFront = 1e6F;
constexpr float kWeightUnit = 255;

/// A corner is in the vertices until the graphics device has them, then in what is kept of them.
Vec3 PositionOf(const Mesh& mesh, std::uint32_t index) {
    return mesh.vertices.empty() ? mesh.positions[index] : mesh.vertices[index].position;
}

VertexSkin SkinOf(const Mesh& mesh, std::uint32_t index) {
    if (mesh.vertices.empty()) {
        return mesh.skins[index];
    }
    const Vertex& vertex = mesh.vertices[index];
    return {vertex.bones, vertex.weights};
}

std::size_t CornerCount(const Mesh& mesh) {
    return std::max(mesh.vertices.size(), mesh.positions.size());
}

/// Where a corner of a skinned mesh hangs, from its bones' poses as the shaders blend them.
Vec3 SkinnedCorner(Vec3 position, const VertexSkin& vertex, std::span<const PoseRows> poses) {
    PoseRows blended{};
    for (std::size_t slot = 0; slot < vertex.bones.size(); ++slot) {
        const float weight = static_cast<float>(vertex.weights[slot]) / kWeightUnit;
        if (weight > 0) {
            const PoseRows& pose = poses[vertex.bones[slot]];
            for (std::size_t row = 0; row < blended.size(); ++row) {
                blended[row] += pose[row] * weight;
            }
        }
    }
    const Vec4 corner(position, 1);
    return {glm::dot(blended[0], corner), glm::dot(blended[1], corner), glm::dot(blended[2], corner)};
}

/// Keeps what lies before the near plane of clip space, where z + w >= 0. At most four corners come out of three.
std::size_t ClipNear(const std::array<Vec4, 3>& triangle, std::array<Vec4, 4>& polygon) {
    std::size_t count = 0;
    for (std::size_t index = 0; index < triangle.size(); ++index) {
        const Vec4& from = triangle[index];
        const Vec4& to = triangle[(index + 1) % triangle.size()];
        const float fromSide = from.z + from.w;
        const float toSide = to.z + to.w;
        if (fromSide >= 0) {
            polygon[count++] = from;
        }
        if ((fromSide >= 0) != (toSide >= 0)) {
            polygon[count++] = glm::mix(from, to, fromSide / (fromSide - toSide));
        }
    }
    return count;
}

/// Whether all three corners lie beyond the same side of the screen, which most of a big mesh does in a small view.
bool IsOutside(const std::array<Vec4, 3>& clip) {
    const auto allBeyond = [&clip](auto isBeyond) { return std::ranges::all_of(clip, isBeyond); };
    return allBeyond([](const Vec4& corner) { return corner.x > corner.w; }) ||
           allBeyond([](const Vec4& corner) { return corner.x < -corner.w; }) ||
           allBeyond([](const Vec4& corner) { return corner.y > corner.w; }) ||
           allBeyond([](const Vec4& corner) { return corner.y < -corner.w; }) ||
           allBeyond([](const Vec4& corner) { return corner.z < -corner.w; });
}

float EdgeFunction(Vec2 from, Vec2 to, Vec2 point) {
    return ((to.x - from.x) * (point.y - from.y)) - ((to.y - from.y) * (point.x - from.x));
}

}  // namespace

void IdPicture::Draw(const DrawList& list, const View& seen, const Filter& includes) {
    view = seen;
    worldToClip = view.Matrix();
    width = std::max(static_cast<int>(view.screenSize.x), 1);
    height = std::max(static_cast<int>(view.screenSize.y), 1);
    pixels.assign(static_cast<std::size_t>(width) * height, Pixel{});
    const Frustum frustum(worldToClip);
    for (const MeshDraw& draw : list.meshes) {
        if ((!includes || includes(draw)) && frustum.Touches(draw.bounds)) {
            DrawMesh(draw, list);
        }
    }
}

Vec3 IdPicture::PointAt(int x, int y) const {
    const Pixel& pixel = pixels[Index(x, y)];
    const float nearness = pixel.nearness >= kInFront ? pixel.nearness - kInFront : pixel.nearness;
    const Vec3 direction = view.DirectionThrough(ViewportPointOf(x, y));
    const float ahead = glm::dot(direction, view.rotation * kForward);
    return view.eye + direction * (1 / (nearness * ahead));
}

Vec2 IdPicture::ViewportPointOf(int x, int y) const {
    return {(static_cast<float>(x) + 0.5F) / static_cast<float>(width),
            (static_cast<float>(y) + 0.5F) / static_cast<float>(height)};
}

void IdPicture::DrawMesh(const MeshDraw& draw, const DrawList& list) {
    const Mesh& mesh = *draw.mesh;
    const std::size_t cornerCount = CornerCount(mesh);
    if (cornerCount == 0) {
        return;
    }
    const bool isSkinned = !mesh.bones.empty();
    const std::span<const PoseRows> poses =
        isSkinned ? std::span(list.bones).subspan(draw.firstBone, mesh.bones.size()) : std::span<const PoseRows>();
    const Mat4 toClip = worldToClip * draw.toWorld;
    // Each corner is worked out once for the draw, however many triangles share it.
    if (corners.size() < cornerCount) {
        corners.resize(cornerCount);
        cornerDraws.resize(cornerCount, 0);
    }
    ++drawNumber;
    const auto corner = [&](std::uint32_t index) {
        if (cornerDraws[index] != drawNumber) {
            const Vec3 position = PositionOf(mesh, index);
            corners[index] = isSkinned ? worldToClip * Vec4(SkinnedCorner(position, SkinOf(mesh, index), poses), 1)
                                       : toClip * Vec4(position, 1);
            cornerDraws[index] = drawNumber;
        }
        return corners[index];
    };
    // Mirroring turns the corners of a front face round, as the painter knows.
    const bool mirrored = glm::determinant(draw.toWorld) < 0;
    const bool keepsBacks = draw.material->twoSided;
    const auto drawTriangle = [&](std::size_t first) {
        std::array<Vec4, 3> clip{corner(mesh.indices[first]), corner(mesh.indices[first + 1]),
                                 corner(mesh.indices[first + 2])};
        if (mirrored) {
            std::swap(clip[1], clip[2]);
        }
        DrawTriangle(draw, clip, keepsBacks);
    };

    const MeshPart& part = *draw.part;
    if (part.patches.empty() || isSkinned) {
        for (std::size_t index = part.firstIndex; index + 3 <= part.firstIndex + part.indexCount; index += 3) {
            drawTriangle(index);
        }
        return;
    }
    // A patch knows the plane of each of its triangles, which spares the corners of those seen from behind.
    const Vec4 eye = glm::inverse(draw.toWorld) * Vec4(view.eye, 1);
    const Frustum frustum(worldToClip);
    for (const MeshPatch& patch : part.patches) {
        if (!frustum.Touches(patch.bounds.Moved(draw.toWorld))) {
            continue;
        }
        for (std::size_t triangle = 0; triangle < patch.planes.size(); ++triangle) {
            if (keepsBacks || glm::dot(patch.planes[triangle], eye) > 0) {
                drawTriangle(patch.firstIndex + (triangle * 3));
            }
        }
    }
}

void IdPicture::DrawTriangle(const MeshDraw& draw, const std::array<Vec4, 3>& clip, bool keepsBacks) {
    if (IsOutside(clip)) {
        return;
    }
    std::array<Vec4, 4> polygon{};
    const std::size_t count = ClipNear(clip, polygon);
    if (count < 3) {
        return;
    }
    const Vec2 size(width, height);
    std::array<Vec3, 4> window{};
    for (std::size_t index = 0; index < count; ++index) {
        const Vec4& corner = polygon[index];
        const float nearness = 1 / std::max(corner.w, 1e-6F);
        window[index] = Vec3((Vec2(corner) * nearness * 0.5F + 0.5F) * size, nearness);
    }
    // Front faces run clockwise on the screen.
    const float turn = EdgeFunction(Vec2(window[0]), Vec2(window[1]), Vec2(window[2]));
    if (turn == 0 || (turn > 0 && !keepsBacks)) {
        return;
    }
    for (std::size_t index = 1; index + 1 < count; ++index) {
        Fill(draw, window[0], window[index], window[index + 1]);
    }
}

/// The corners are in pixels, with their nearness for the third.
void IdPicture::Fill(const MeshDraw& draw, Vec3 a, Vec3 b, Vec3 c) {
    const float area = EdgeFunction(Vec2(a), Vec2(b), Vec2(c));
    if (area == 0) {
        return;
    }
    const Vec2 low = glm::min(glm::min(Vec2(a), Vec2(b)), Vec2(c));
    const Vec2 high = glm::max(glm::max(Vec2(a), Vec2(b)), Vec2(c));
    const int left = std::max(static_cast<int>(std::floor(low.x)), 0);
    const int right = std::min(static_cast<int>(std::ceil(high.x)), width - 1);
    const int bottom = std::max(static_cast<int>(std::floor(low.y)), 0);
    const int top = std::min(static_cast<int>(std::ceil(high.y)), height - 1);
    if (left > right || bottom > top) {
        return;
    }
    // Each weight changes by the same step from one pixel to the next.
    const float scale = 1 / area;
    const Vec2 start(static_cast<float>(left) + 0.5F, static_cast<float>(bottom) + 0.5F);
    const Vec3 weights{EdgeFunction(Vec2(b), Vec2(c), start), EdgeFunction(Vec2(c), Vec2(a), start),
                       EdgeFunction(Vec2(a), Vec2(b), start)};
    const Vec3 stepRight = Vec3(b.y - c.y, c.y - a.y, a.y - b.y);
    const Vec3 stepUp = Vec3(c.x - b.x, a.x - c.x, b.x - a.x);
    const Vec3 depths = Vec3(a.z, b.z, c.z) * scale;
    const float lift = draw.inFront ? kInFront : 0;
    for (int y = bottom; y <= top; ++y) {
        Vec3 row = weights + stepUp * static_cast<float>(y - bottom);
        for (int x = left; x <= right; ++x, row += stepRight) {
            // Of the same sign as the area inside the triangle.
            if (row.x * scale < 0 || row.y * scale < 0 || row.z * scale < 0) {
                continue;
            }
            Pixel& pixel = pixels[Index(x, y)];
            const float nearness = glm::dot(row, depths) + lift;
            if (nearness > pixel.nearness) {
                pixel = {draw.owner, nearness};
            }
        }
    }
}

}  // namespace qh
