#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>

#include "engine/render/gl/Buffer.h"
#include "engine/render/gl/Name.h"

namespace qh::gl {

enum class Scalar {
    Float,
    UnitByte,   ///< 0..255, read as 0..1.
    WholeByte,  ///< Read as an unsigned integer.
};

struct Attribute {
    unsigned location = 0;
    int count = 0;
    std::size_t offset = 0;  ///< Bytes from the start of the buffer to the first value.
    Scalar scalar = Scalar::Float;
};

enum class Rate { PerVertex, PerInstance };

/// What has been drawn since the count was last reset.
struct DrawCount {
    int drawCalls = 0;
    int triangles = 0;
};

/// Every draw call of this thread adds to it; the renderer resets it at the start of a frame.
DrawCount& Drawn();

/// Says where a shader's inputs come from, and draws them. The buffers must outlive it.
class VertexArray {
public:
    VertexArray();

    void Attach(const Buffer& vertices, std::size_t stride, std::initializer_list<Attribute> attributes,
                Rate rate = Rate::PerVertex) const;
    void Attach(const Buffer& vertices, std::size_t stride, std::span<const Attribute> attributes,
                Rate rate = Rate::PerVertex) const;
    void AttachIndices(const Buffer& indices) const;

    void DrawTriangles(std::size_t firstVertex, std::size_t vertexCount) const;
    void DrawIndexed(std::size_t firstIndex, std::size_t indexCount, std::size_t instances = 1) const;
    void DrawLines(std::size_t firstVertex, std::size_t vertexCount) const;

private:
    Name name;
};

}  // namespace qh::gl
