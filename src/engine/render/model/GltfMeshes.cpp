/*
 * Builds one mesh out of a glTF mesh and, if there is one, a skin. The primitives are appended one
 * after another to shared vertex and index lists, and each becomes a part with its own range of
 * indices and its material. `AppendVertices` must run before `AppendTriangles`, which checks and
 * shifts the indices by the vertices just added. Bones follow once all vertices are there, since
 * their reach is measured from them, and the cutting into patches comes last.
 */
#include <algorithm>
#include <numeric>
#include <span>
#include <string>

#include <fmt/core.h>
#include <tiny_gltf.h>

#include "engine/render/model/GltfReaders.h"
#include "engine/render/model/Patches.h"

namespace qh::gltf {
namespace {

constexpr float kFullByte = 255;

Vertex::Bytes ToBytes(Vec4 values) {
    const glm::vec<4, std::uint8_t> bytes(glm::clamp(values, 0.0F, kFullByte) + 0.5F);
    return {bytes.x, bytes.y, bytes.z, bytes.w};
}

Vertex::Bytes ToColor(Vec4 linear) {
    return ToBytes(Vec4(EncodeSrgb(linear.r), EncodeSrgb(linear.g), EncodeSrgb(linear.b), linear.a) * kFullByte);
}

/// What rounding loses goes to the heaviest bone: weights short of one would pull a vertex towards the world's origin.
Vertex::Bytes ToWeights(Vec4 weights) {
    const float total = glm::dot(weights, Vec4(1));
    // Scaling by the total makes up for weights that do not add up to one. Rounding can also give
    // too much: two weights of 0.5 become 128 each, 256 in all, so the first drops to 127. If all
    // are zero, the first slot gets the full 255.
    Vertex::Bytes bytes = ToBytes(total > 0 ? weights * (kFullByte / total) : Vec4(0));
    *std::ranges::max_element(bytes) += static_cast<int>(kFullByte) - std::accumulate(bytes.begin(), bytes.end(), 0);
    return bytes;
}

/// Converts one attribute, if the primitive has it, into one member of every vertex.
template <class Member, class Convert>
void ReadAttribute(const tinygltf::Model& file, const tinygltf::Primitive& primitive, const char* attribute,
                   std::span<Vertex> vertices, Member Vertex::*member, Convert convert) {
    const auto found = primitive.attributes.find(attribute);
    // Without the attribute the vertices keep their defaults: a normal pointing up, white, and
    // zeros for the rest.
    if (found == primitive.attributes.end()) {
        return;
    }
    const std::vector<Vec4> values = ReadVectors(file, found->second);
    if (values.size() != vertices.size()) {
        Fail(fmt::format("a mesh has {} vertices, but {} values of {}", vertices.size(), values.size(), attribute));
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        vertices[i].*member = convert(values[i]);
    }
}

/// The lightmap is read with the coordinates its material names, which are the first set on a mesh without a texture.
std::string LightmapCoordinates(const tinygltf::Model& file, const tinygltf::Primitive& primitive) {
    if (primitive.material < 0) {
        return {};
    }
    const tinygltf::OcclusionTextureInfo& lightmap =
        At(file.materials, primitive.material, "material").occlusionTexture;
    // An empty name means that there is no lightmap, and `lightUv` stays as it is.
    return lightmap.index < 0 ? std::string() : fmt::format("TEXCOORD_{}", lightmap.texCoord);
}

void AppendVertices(const tinygltf::Model& file, const tinygltf::Primitive& primitive, Mesh& mesh) {
    const auto positions = primitive.attributes.find("POSITION");
    if (positions == primitive.attributes.end()) {
        Fail("a mesh has no positions");
    }
    // Earlier primitives have already filled the list up to here; what follows must touch only the
    // vertices after it.
    const std::size_t first = mesh.vertices.size();
    const std::vector<Vec4> places = ReadVectors(file, positions->second);
    mesh.vertices.reserve(first + places.size());
    for (const Vec4& position : places) {
        Vertex& vertex = mesh.vertices.emplace_back();
        vertex.position = MirroredVector(position);
        mesh.bounds.Include({vertex.position, vertex.position});
    }

    // The span is taken only now because a growing list may move its vertices and leave the span
    // dangling.
    const std::span<Vertex> added = std::span(mesh.vertices).subspan(first);
    const auto toUv = [](Vec4 value) { return Vec2(value); };
    ReadAttribute(file, primitive, "NORMAL", added, &Vertex::normal, MirroredVector);
    ReadAttribute(file, primitive, "COLOR_0", added, &Vertex::color, ToColor);
    ReadAttribute(file, primitive, "TEXCOORD_0", added, &Vertex::uv, toUv);
    if (const std::string lightmap = LightmapCoordinates(file, primitive); !lightmap.empty()) {
        ReadAttribute(file, primitive, lightmap.c_str(), added, &Vertex::lightUv, toUv);
    }
    ReadAttribute(file, primitive, "JOINTS_0", added, &Vertex::bones, ToBytes);
    ReadAttribute(file, primitive, "WEIGHTS_0", added, &Vertex::weights, ToWeights);
}

void AppendTriangles(const tinygltf::Model& file, const tinygltf::Primitive& primitive, std::size_t firstVertex,
                     Mesh& mesh) {
    const std::size_t vertexCount = mesh.vertices.size() - firstVertex;
    std::vector<std::uint32_t> indices;
    if (primitive.indices >= 0) {
        indices = ReadIndices(file, primitive.indices);
    } else {
        // Without indices, the vertices are used in order, three to a triangle.
        indices.resize(vertexCount);
        std::iota(indices.begin(), indices.end(), 0);
    }
    // The loop below reads three indices at a time and would run past the end if some were left
    // over.
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES || indices.size() % 3 != 0) {
        Fail("a mesh must be a list of triangles");
    }
    // Indices count from the primitive's own first vertex, so they are held against its vertices
    // alone. The list cannot be empty here, which `max` relies on, because accessors have at least
    // one element.
    if (std::ranges::max(indices) >= vertexCount) {
        Fail("a triangle uses a vertex that is not there");
    }
    // Mirroring turns every triangle inside out.
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        // Swapping the last two corners restores the facing. With 100 vertices before this
        // primitive, the triangle 0, 1, 2 is stored as 100, 102, 101.
        for (const std::size_t corner : {i, i + 2, i + 1}) {
            mesh.indices.push_back(static_cast<std::uint32_t>(firstVertex + indices[corner]));
        }
    }
}

void ReadBones(const tinygltf::Model& file, const tinygltf::Skin& skin, Mesh& mesh) {
    if (skin.joints.empty() || skin.joints.size() > Mesh::kMostBones) {
        Fail(fmt::format("a skin needs 1 to {} bones", Mesh::kMostBones));
    }
    mesh.bones.resize(skin.joints.size());
    // Without bind matrices each bone keeps the identity, which means that the mesh's space is the
    // bone's.
    if (skin.inverseBindMatrices < 0) {
        return;
    }
    const std::vector<Vec4> columns = ReadVectors(file, skin.inverseBindMatrices);
    // Each matrix takes four columns, so two bones need eight, and the second bone's start at
    // column 4. Surplus matrices are ignored.
    if (columns.size() < mesh.bones.size() * 4) {
        Fail("a skin has fewer bind matrices than bones");
    }
    for (std::size_t bone = 0; bone < mesh.bones.size(); ++bone) {
        const Vec4* column = &columns[bone * 4];
        mesh.bones[bone].inverseBind = MirroredMatrix({column[0], column[1], column[2], column[3]});
    }
}

// Needs the bind matrices from `ReadBones`. Every slot's index is checked, even where the weight
// is 0, but only slots with a weight widen a bone's reach; otherwise unused slots, which usually
// name bone 0, would stretch that bone's bounds over vertices it does not move.
void MeasureBones(Mesh& mesh) {
    for (const Vertex& vertex : mesh.vertices) {
        for (std::size_t slot = 0; slot < vertex.bones.size(); ++slot) {
            CheckIndex(vertex.bones[slot], mesh.bones.size(), "bone");
            if (vertex.weights[slot] > 0) {
                MeshBone& bone = mesh.bones[vertex.bones[slot]];
                const Vec3 point = bone.inverseBind * Vec4(vertex.position, 1);
                bone.reach.Include({point, point});
            }
        }
    }
}

}  // namespace

Mesh ReadMesh(const tinygltf::Model& file, int mesh, int skin, const std::vector<Material>& materials) {
    Mesh result;
    for (const tinygltf::Primitive& primitive : At(file.meshes, mesh, "mesh").primitives) {
        const std::size_t firstVertex = result.vertices.size();
        const std::size_t firstIndex = result.indices.size();
        AppendVertices(file, primitive, result);
        AppendTriangles(file, primitive, firstVertex, result);
        // A primitive without a material gets a default one. The part holds its own copy, so the
        // list of materials need not outlive the mesh.
        result.parts.push_back({firstIndex, result.indices.size() - firstIndex,
                                primitive.material < 0 ? Material() : At(materials, primitive.material, "material")});
    }
    if (skin >= 0) {
        ReadBones(file, At(file.skins, skin, "skin"), result);
        MeasureBones(result);
    }
    CutIntoPatches(result);
    // Appending primitive by primitive can leave spare room, which is given back here.
    result.vertices.shrink_to_fit();
    result.indices.shrink_to_fit();
    return result;
}

}  // namespace qh::gltf
