/*
 * Chooses which vertex fields a mesh needs on the graphics device and packs its vertices down to
 * those. For walks the field table, skips what can be left out and records where each kept field
 * comes from and where it goes. Packed then copies by that record, so it should be given the
 * vertices of the mesh that the layout was made for.
 */
#include "engine/render/paint/VertexLayout.h"

#include <algorithm>
#include <span>

namespace qh {
namespace {

/// A field of `Vertex` as the shaders read it.
struct VertexField {
    gl::Attribute attribute;  ///< With its offset in `Vertex`.
    std::size_t size = 0;     ///< Bytes.
    /// Whether the shaders read zero where the mesh leaves it out. Those with four values read a one for the fourth.
    bool readsZeroWhenLeftOut = false;
};

const std::array<VertexField, VertexLayout::kMostFields> kVertexFields{
    VertexField{{0, 3, offsetof(Vertex, position)}, sizeof(Vec3)},
    VertexField{{1, 3, offsetof(Vertex, normal)}, sizeof(Vec3)},
    VertexField{{2, 4, offsetof(Vertex, color), gl::Scalar::UnitByte}, sizeof(Vertex::Bytes)},
    VertexField{{3, 2, offsetof(Vertex, uv)}, sizeof(Vec2), true},
    VertexField{{4, 2, offsetof(Vertex, lightUv)}, sizeof(Vec2), true},
    VertexField{{5, 4, offsetof(Vertex, bones), gl::Scalar::WholeByte}, sizeof(Vertex::Bytes)},
    VertexField{{6, 4, offsetof(Vertex, weights), gl::Scalar::UnitByte}, sizeof(Vertex::Bytes)},
};
// Places in the table above, which have to follow if its rows are moved.
constexpr std::size_t kBonesField = 5;
constexpr std::size_t kWeightsField = 6;

// Compares bytes rather than values, so a negative zero counts as data and keeps its field. With
// no vertices it is true.
bool IsAllZero(std::span<const Vertex> vertices, const VertexField& field) {
    return std::ranges::all_of(vertices, [&field](const Vertex& vertex) {
        const auto bytes = std::as_bytes(std::span(&vertex, 1)).subspan(field.attribute.offset, field.size);
        return std::ranges::all_of(bytes, [](std::byte each) { return each == std::byte{0}; });
    });
}

}  // namespace

VertexLayout VertexLayout::For(const Mesh& mesh) {
    VertexLayout layout;
    for (std::size_t index = 0; index < kVertexFields.size(); ++index) {
        const VertexField& field = kVertexFields[index];
        const bool isSkinField = index == kBonesField || index == kWeightsField;
        if ((isSkinField && mesh.bones.empty()) || (field.readsZeroWhenLeftOut && IsAllZero(mesh.vertices, field))) {
            continue;
        }
        gl::Attribute& attribute = layout.attributes[layout.count];
        attribute = field.attribute;
        // Only the offset changes; the shader location stays, even when fields before it were left
        // out. With neither picture coordinates nor bones, position, normal and colour land at 0,
        // 12 and 24, for a stride of 28.
        attribute.offset = layout.stride;
        layout.sources[layout.count] = field.attribute.offset;
        layout.sizes[layout.count] = field.size;
        layout.stride += field.size;
        ++layout.count;
    }
    return layout;
}

std::vector<std::byte> VertexLayout::Packed(const std::vector<Vertex>& vertices) const {
    std::vector<std::byte> packed(vertices.size() * stride);
    std::byte* next = packed.data();
    for (const Vertex& vertex : vertices) {
        const auto* from = reinterpret_cast<const std::byte*>(&vertex);
        for (std::size_t field = 0; field < count; ++field) {
            // The stride is the sum of the copied sizes, so `next` ends exactly at the end of
            // `packed`.
            next = std::copy_n(from + sources[field], sizes[field], next);
        }
    }
    return packed;
}

}  // namespace qh
