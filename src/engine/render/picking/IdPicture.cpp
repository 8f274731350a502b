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

/// Where a corner of a skinned mesh hangs, from its bones' poses as the shaders blend them.
Vec3 SkinnedCorner(const Vertex& vertex, std::span<const PoseRows> poses) {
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
    const Vec4 position(vertex.position, 1);
    return {glm::dot(blended[0], position), glm::dot(blended[1], position), glm::dot(blended[2], position)};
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
    if (mesh.vertices.empty()) {
        return;
    }
    const bool isSkinned = !mesh.bones.empty();
    const std::span<const PoseRows> poses =
        isSkinned ? std::span(list.bones).subspan(draw.firstBone, mesh.bones.size()) : std::span<const PoseRows>();
    const Mat4 toClip = worldToClip * draw.toWorld;
    const auto corner = [&](std::uint32_t index) {
        const Vertex& vertex = mesh.vertices[index];
        return isSkinned ? worldToClip * Vec4(SkinnedCorner(vertex, poses), 1) : toClip * Vec4(vertex.position, 1);
    };
    // Mirroring turns the corners of a front face round, as the painter knows.
    const bool mirrored = glm::determinant(draw.toWorld) < 0;
    const bool keepsBacks = draw.material->twoSided;
    const auto drawRange = [&](std::size_t first, std::size_t count) {
        for (std::size_t index = first; index + 3 <= first + count; index += 3) {
            std::array<Vec4, 3> clip{corner(mesh.indices[index]), corner(mesh.indices[index + 1]),
                                     corner(mesh.indices[index + 2])};
            if (mirrored) {
                std::swap(clip[1], clip[2]);
            }
            DrawTriangle(draw, clip, keepsBacks);
        }
    };

    const MeshPart& part = *draw.part;
    if (part.patches.empty() || isSkinned) {
        drawRange(part.firstIndex, part.indexCount);
        return;
    }
    const Frustum frustum(worldToClip);
    for (const MeshPatch& patch : part.patches) {
        if (frustum.Touches(patch.bounds.Moved(draw.toWorld))) {
            drawRange(patch.firstIndex, patch.indexCount);
        }
    }
}

void IdPicture::DrawTriangle(const MeshDraw& draw, const std::array<Vec4, 3>& clip, bool keepsBacks) {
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
    const float lift = draw.inFront ? kInFront : 0;
    for (int y = bottom; y <= top; ++y) {
        for (int x = left; x <= right; ++x) {
            const Vec2 point(static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F);
            const float wa = EdgeFunction(Vec2(b), Vec2(c), point) / area;
            const float wb = EdgeFunction(Vec2(c), Vec2(a), point) / area;
            const float wc = 1 - wa - wb;
            if (wa < 0 || wb < 0 || wc < 0) {
                continue;
            }
            Pixel& pixel = pixels[Index(x, y)];
            const float nearness = (wa * a.z) + (wb * b.z) + (wc * c.z) + lift;
            if (nearness > pixel.nearness) {
                pixel = {draw.owner, nearness};
            }
        }
    }
}

}  // namespace qh
