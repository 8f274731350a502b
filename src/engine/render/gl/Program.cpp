/*
 * Turns two shader sources into a linked program and sets its uniforms. The constructor compiles
 * both stages through the same helper, links them and then drops the shader objects, since the
 * linked program no longer needs them. Failure at either step throws, and the names made so far
 * are released on the way out. Afterwards Use has to come before Set, while TieBlock works on the
 * program by name and needs no Use.
 */
#include "engine/render/gl/Program.h"

#include <array>
#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>

namespace qh::gl {
namespace {

constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
constexpr GLsizei kMessageSize = 2048;

Name Compile(GLenum stage, std::string_view defines, std::string_view source) {
    Name shader(glCreateShader(stage), glDeleteShader);
    // The version line must come first in a shader, so the preamble leads. The defines run
    // straight into the source and need their own final newline. Joining into a string also gives
    // the terminating null that a null length array relies on.
    const std::string text = std::string(kPreamble).append(defines).append(source);
    const char* start = text.c_str();
    glShaderSource(shader.Get(), 1, &start, nullptr);
    glCompileShader(shader.Get());

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader.Get(), GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        // Longer logs are cut to 2047 characters and a null.
        std::array<char, kMessageSize> message{};
        glGetShaderInfoLog(shader.Get(), kMessageSize, nullptr, message.data());
        throw std::runtime_error(std::string("A shader does not compile: ") + message.data());
    }
    return shader;
}

}  // namespace

void ReleaseCompiler() {
    glReleaseShaderCompiler();
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines)
    : name(glCreateProgram(), glDeleteProgram) {
    const Name vertexShader = Compile(GL_VERTEX_SHADER, defines, vertexSource);
    const Name fragmentShader = Compile(GL_FRAGMENT_SHADER, defines, fragmentSource);
    glAttachShader(name.Get(), vertexShader.Get());
    glAttachShader(name.Get(), fragmentShader.Get());
    glLinkProgram(name.Get());
    // While they are attached, the driver keeps half a megabyte of each.
    glDetachShader(name.Get(), vertexShader.Get());
    glDetachShader(name.Get(), fragmentShader.Get());

    GLint linked = GL_FALSE;
    glGetProgramiv(name.Get(), GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, kMessageSize> message{};
        glGetProgramInfoLog(name.Get(), kMessageSize, nullptr, message.data());
        throw std::runtime_error(std::string("Shaders do not link: ") + message.data());
    }
}

void Program::Use() const {
    glUseProgram(name.Get());
}

void Program::TieBlock(const char* block, unsigned slot) const {
    const GLuint index = glGetUniformBlockIndex(name.Get(), block);
    // A block that the shaders lack or do not use has no index, and passing that on would raise an
    // OpenGL error.
    if (index != GL_INVALID_INDEX) {
        glUniformBlockBinding(name.Get(), index, slot);
    }
}

void Program::Set(const char* uniform, int value) const {
    glUniform1i(Find(uniform), value);
}

void Program::Set(const char* uniform, float value) const {
    glUniform1f(Find(uniform), value);
}

void Program::Set(const char* uniform, Vec2 value) const {
    glUniform2f(Find(uniform), value.x, value.y);
}

void Program::Set(const char* uniform, Vec4 value) const {
    glUniform4f(Find(uniform), value.x, value.y, value.z, value.w);
}

void Program::Set(const char* uniform, Color value) const {
    glUniform4f(Find(uniform), value.r, value.g, value.b, value.a);
}

// The matrix goes over as 16 floats, column by column, so no transpose is asked for.
void Program::Set(const char* uniform, const Mat4& value) const {
    glUniformMatrix4fv(Find(uniform), 1, GL_FALSE, &value[0][0]);
}

// Gives -1 for an unknown name, which the glUniform calls silently skip.
int Program::Find(const char* uniform) const {
    return glGetUniformLocation(name.Get(), uniform);
}

}  // namespace qh::gl
