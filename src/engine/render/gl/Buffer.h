#pragma once

#include <cstddef>
#include <span>

#include "engine/render/gl/Name.h"

namespace qh::gl {

enum class BufferKind { Vertices, Indices, Uniforms };
enum class Usage { Lasting, OneFrame };

/// Bytes on the graphics device. Indices are 32 bits wide.
class Buffer {
public:
    explicit Buffer(BufferKind bufferKind, Usage bufferUsage = Usage::OneFrame);

    /// Replaces the contents with those of a vector, an array or a span.
    template <class Items>
    void Fill(const Items& items) const {
        FillBytes(std::as_bytes(std::span(items)));
    }

    void FillBytes(std::span<const std::byte> bytes) const;
    void Bind() const;
    void BindUniforms(unsigned slot) const;

private:
    Name name;
    BufferKind kind;
    Usage usage;
};

}  // namespace qh::gl
