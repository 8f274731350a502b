/*
 * Reorders the indices of large scenery parts in place, so that each run of at most 128
 * neighbouring triangles becomes a MeshPatch. CutIntoPatches picks the parts, TrianglesOf copies
 * their triangles out with bounds, and Cut halves the copies until they are few enough to write
 * back. The part keeps its index range, and its patches lie in it end to end. Patches are
 * appended, so a mesh should go through this once.
 */
#include "engine/render/model/Patches.h"

#include <algorithm>
#include <span>

namespace qh {
namespace {

constexpr std::size_t kLargestPatch = 128;  ///< Triangles.

struct Triangle {
    std::array<std::uint32_t, 3> corners{};
    Bounds bounds;
    std::size_t place = 0;  ///< In the file's order, which keeps shared vertices close together.
};

std::vector<Triangle> TrianglesOf(const Mesh& mesh, const MeshPart& part) {
    std::vector<Triangle> triangles(part.indexCount / 3);
    for (std::size_t place = 0; place < triangles.size(); ++place) {
        Triangle& triangle = triangles[place];
        triangle.place = place;
        // A copy, because Cut later writes over these same indices.
        std::copy_n(&mesh.indices[part.firstIndex + place * 3], 3, triangle.corners.begin());
        for (const std::uint32_t corner : triangle.corners) {
            triangle.bounds.Include({mesh.vertices[corner].position, mesh.vertices[corner].position});
        }
    }
    return triangles;
}

// The normal keeps the length of the cross product, so only the sign of a point's distance is
// meaningful, not its size. It is positive on the side from which the corners run
// counterclockwise.
Vec4 PlaneOf(const Triangle& triangle, const Mesh& mesh) {
    const auto corner = [&](std::size_t index) { return mesh.vertices[triangle.corners.at(index)].position; };
    const Vec3 normal = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
    return {normal, -glm::dot(normal, corner(0))};
}

int LongestAxis(Vec3 size) {
    if (size.x >= size.y && size.x >= size.z) {
        return 0;
    }
    return size.y >= size.z ? 1 : 2;
}

/// Halves the triangles across their longest side until they are few, and writes them back from `firstIndex` on.
void Cut(std::span<Triangle> triangles, std::size_t firstIndex, Mesh& mesh, MeshPart& part) {
    Bounds bounds;
    for (const Triangle& triangle : triangles) {
        bounds.Include(triangle.bounds);
    }
    if (triangles.size() <= kLargestPatch) {
        MeshPatch& patch = part.patches.emplace_back(MeshPatch{firstIndex, triangles.size() * 3, bounds, {}});
        patch.planes.reserve(triangles.size());
        // The halving has shuffled the triangles. Sorting comes before the loop, so that plane n
        // belongs to triangle n of the patch.
        std::ranges::sort(triangles, {}, &Triangle::place);
        std::uint32_t* next = &mesh.indices[firstIndex];
        for (const Triangle& triangle : triangles) {
            next = std::ranges::copy(triangle.corners, next).out;
            patch.planes.push_back(PlaneOf(triangle, mesh));
        }
        return;
    }
    const int axis = LongestAxis(bounds.HalfSize());
    const std::span<Triangle> first = triangles.first(triangles.size() / 2);
    // Splitting by rank and not at a middle coordinate keeps both halves equally full, however the
    // triangles crowd: 300 become four patches of 75, and 129 become 64 and 65.
    std::ranges::nth_element(triangles, first.end(), {},
                             [axis](const Triangle& triangle) { return triangle.bounds.low[axis]; });
    Cut(first, firstIndex, mesh, part);
    Cut(triangles.subspan(first.size()), firstIndex + first.size() * 3, mesh, part);
}

}  // namespace

void CutIntoPatches(Mesh& mesh) {
    for (MeshPart& part : mesh.parts) {
        const bool scenery =
            part.material.shading == Shading::Baked && !part.material.transparent && mesh.bones.empty();
        // Smaller parts get no patches, and MeshPainter::Draw takes such parts whole from the
        // mesh's own indices.
        if (scenery && part.indexCount / 3 > kLargestPatch) {
            std::vector<Triangle> triangles = TrianglesOf(mesh, part);
            Cut(triangles, part.firstIndex, mesh, part);
        }
    }
}

}  // namespace qh
