/*
 * Creates buffer names, fills them and binds them, with the binding target picked from the kind
 * given at construction.
 */
#include "engine/render/gl/Buffer.h"

#include <GLES3/gl3.h>

namespace qh::gl {
namespace {

Name NewBufferName() {
    GLuint id = 0;
    glGenBuffers(1, &id);
    return {id, [](GLuint buffer) { glDeleteBuffers(1, &buffer); }};
}

GLenum TargetOf(BufferKind kind) {
    if (kind == BufferKind::Uniforms) {
        return GL_UNIFORM_BUFFER;
    }
    return kind == BufferKind::Indices ? GL_ELEMENT_ARRAY_BUFFER : GL_ARRAY_BUFFER;
}

}  // namespace

Buffer::Buffer(BufferKind bufferKind, Usage bufferUsage)
    : name(NewBufferName()), kind(bufferKind), usage(bufferUsage) {}

void Buffer::FillBytes(std::span<const std::byte> bytes) const {
    // Binding an index buffer to its own target would attach it to whichever vertex array is bound.
    glBindBuffer(GL_COPY_WRITE_BUFFER, name.Get());
    // Each fill makes new storage under the same name, so the size may change between calls and
    // vertex arrays that refer to the buffer stay valid.
    glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(bytes.size()), bytes.data(),
                 usage == Usage::Lasting ? GL_STATIC_DRAW : GL_STREAM_DRAW);
}

// An index buffer is also recorded in the vertex array bound at that moment.
void Buffer::Bind() const {
    glBindBuffer(TargetOf(kind), name.Get());
}

void Buffer::BindUniforms(unsigned slot) const {
    glBindBufferBase(GL_UNIFORM_BUFFER, slot, name.Get());
}

}  // namespace qh::gl
