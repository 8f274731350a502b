/*
 * Records in a vertex array where each shader input is read from, then draws with it and counts
 * the work. Attach and AttachIndices are called once the buffers exist, and the draw calls bind
 * the array again by themselves. Each of these methods leaves its array bound.
 */
#include "engine/render/gl/VertexArray.h"

#include <cstdint>

#include <GLES3/gl3.h>

namespace qh::gl {
namespace {

Name NewVertexArrayName() {
    GLuint id = 0;
    glGenVertexArrays(1, &id);
    return {id, [](GLuint array) { glDeleteVertexArrays(1, &array); }};
}

/// OpenGL takes offsets into buffers as pointers.
const void* AsPointer(std::size_t offset) {
    return reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr)
}

// Only whole triangles are passed in, and a call counts even when it adds none.
void Count(std::size_t triangles) {
    ++Drawn().drawCalls;
    Drawn().triangles += static_cast<int>(triangles);
}

}  // namespace

DrawCount& Drawn() {
    // One count per thread, so that threads need no lock; reading it on another thread shows that
    // thread's own count.
    thread_local DrawCount count;
    return count;
}

VertexArray::VertexArray() : name(NewVertexArrayName()) {}

void VertexArray::Attach(const Buffer& vertices, std::size_t stride, std::initializer_list<Attribute> attributes,
                         Rate rate) const {
    Attach(vertices, stride, std::span(attributes.begin(), attributes.size()), rate);
}

void VertexArray::Attach(const Buffer& vertices, std::size_t stride, std::span<const Attribute> attributes,
                         Rate rate) const {
    glBindVertexArray(name.Get());
    // The buffer must be of the Vertices kind. The pointer calls below store whichever array
    // buffer is bound, so several buffers can feed one vertex array through repeated calls.
    vertices.Bind();
    const auto step = static_cast<GLsizei>(stride);
    for (const Attribute& attribute : attributes) {
        const void* start = AsPointer(attribute.offset);
        switch (attribute.scalar) {
            case Scalar::Float:
                glVertexAttribPointer(attribute.location, attribute.count, GL_FLOAT, GL_FALSE, step, start);
                break;
            case Scalar::UnitByte:
                glVertexAttribPointer(attribute.location, attribute.count, GL_UNSIGNED_BYTE, GL_TRUE, step, start);
                break;
            case Scalar::WholeByte:
                // Keeps whole numbers whole, so the shader input must be an unsigned integer type;
                // the two cases above feed floats.
                glVertexAttribIPointer(attribute.location, attribute.count, GL_UNSIGNED_BYTE, step, start);
                break;
        }
        // A divisor of 1 moves on once per instance, 0 once per vertex.
        glVertexAttribDivisor(attribute.location, rate == Rate::PerInstance ? 1 : 0);
        glEnableVertexAttribArray(attribute.location);
    }
}

void VertexArray::AttachIndices(const Buffer& indices) const {
    glBindVertexArray(name.Get());
    // The index binding belongs to the vertex array, so the array has to be bound first and the
    // buffer must be of the Indices kind.
    indices.Bind();
}

void VertexArray::DrawTriangles(std::size_t firstVertex, std::size_t vertexCount) const {
    glBindVertexArray(name.Get());
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(firstVertex), static_cast<GLsizei>(vertexCount));
    Count(vertexCount / 3);
}

void VertexArray::DrawIndexed(std::size_t firstIndex, std::size_t indexCount, std::size_t instances) const {
    glBindVertexArray(name.Get());
    // The start is given in bytes: first index 6 becomes offset 24.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            AsPointer(firstIndex * sizeof(std::uint32_t)), static_cast<GLsizei>(instances));
    // 36 indices in 10 instances count as 12 * 10 = 120 triangles.
    Count(indexCount / 3 * instances);
}

void VertexArray::DrawLines(std::size_t firstVertex, std::size_t vertexCount) const {
    glBindVertexArray(name.Get());
    glDrawArrays(GL_LINES, static_cast<GLint>(firstVertex), static_cast<GLsizei>(vertexCount));
    // Lines add a draw call but no triangles.
    Count(0);
}

}  // namespace qh::gl
