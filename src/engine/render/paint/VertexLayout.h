#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/render/gl/VertexArray.h"
#include "engine/render/model/Mesh.h"

namespace qh {

/// The fields that a mesh's vertices take on the graphics device, with their offsets there. What the shaders would
/// read the same without it is left out, which on most meshes is half of each vertex: the coordinates of pictures that
/// they do not have, and the bones of those that are not skinned.
struct VertexLayout {
    static constexpr std::size_t kMostFields = 7;

    static VertexLayout For(const Mesh& mesh);

    /// The vertices with only the fields of the layout, one after the other.
    std::vector<std::byte> Packed(const std::vector<Vertex>& vertices) const;

    std::array<gl::Attribute, kMostFields> attributes{};
    std::array<std::size_t, kMostFields> sources{};  ///< Offsets in `Vertex`.
    std::array<std::size_t, kMostFields> sizes{};
    std::size_t count = 0;
    std::size_t stride = 0;
};

}  // namespace qh
