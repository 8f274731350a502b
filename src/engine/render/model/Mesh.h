#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/render/Material.h"

namespace qh {

/// One corner of a mesh, as the shaders read it.
struct Vertex {
    using Bytes = std::array<std::uint8_t, 4>;

    Vec3 position;
    Vec3 normal = kUp;
    Bytes color{255, 255, 255, 255};  ///< sRGB.
    Vec2 uv;
    Vec2 lightUv;
    Bytes bones{};
    Bytes weights{};  ///< On a skinned mesh they add up to 255.
};

/// The bones that move a corner of a skinned mesh.
struct VertexSkin {
    Vertex::Bytes bones{};
    Vertex::Bytes weights{};
};

/// Some triangles that lie close together and are culled as one.
struct MeshPatch {
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
    Bounds bounds;
    std::vector<Vec4> planes;  ///< One to a triangle; its product with a point in front is positive.
};

/// The triangles of a mesh that share a material.
struct MeshPart {
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
    Material material;
    std::vector<MeshPatch> patches = {};  ///< Empty when the part is culled as a whole.
};

/// How a skinned mesh hangs on one of its bones.
struct MeshBone {
    Mat4 inverseBind{1};  ///< From the mesh's space to the bone's.
    Bounds reach;         ///< Of the vertices that the bone moves, in the bone's space.
};

/// Whether the meshes of this run keep where their vertices lie after the graphics device has its copy. The game itself
/// never reads them again; a run that works out on the processor what is drawn where does.
struct MeshKeeping {
    bool keepsVertices = false;
};

/// Triangles whose front faces run clockwise.
struct Mesh {
    static constexpr std::size_t kMostBones = 128;

    /// The mesh of a model's node: "models/doll.glb#Body".
    static Mesh Load(const std::string& name);

    /// Given up once the graphics device has its copy.
    mutable std::vector<Vertex> vertices;
    /// Kept of the vertices as they are given up, if `MeshKeeping` asks for it: all that is needed to work out what is
    /// drawn where, in a fraction of the room. `skins` stays empty on a mesh that is not skinned.
    mutable std::vector<Vec3> positions;
    mutable std::vector<VertexSkin> skins;
    std::vector<std::uint32_t> indices;
    std::vector<MeshPart> parts;
    std::vector<MeshBone> bones;  ///< Empty unless the mesh is skinned.
    Bounds bounds;
};

}  // namespace qh
