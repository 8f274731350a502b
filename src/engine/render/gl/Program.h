#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/gl/Name.h"

namespace qh::gl {

/// Lets the driver free its compiler's tables, some megabytes, which it makes again for the next program.
void ReleaseCompiler();

/// A linked pair of GLSL ES 3.00 shaders.
class Program {
public:
    /// The sources leave out the version line and the default precision; `defines` goes in front of both.
    /// Throws std::runtime_error with the compiler's message.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {});

    void Use() const;
    /// Ties a uniform block to the slot that a buffer is bound to with Buffer::BindUniforms.
    void TieBlock(const char* block, unsigned slot) const;

    /// These act on the program in use. A uniform that the compiler dropped is ignored.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Vec4 value) const;
    void Set(const char* uniform, Color value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    int Find(const char* uniform) const;

    Name name;
};

}  // namespace qh::gl
