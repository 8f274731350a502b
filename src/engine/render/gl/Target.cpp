/*
 * Makes the surfaces that drawing goes to and moves pictures between them. Binding a target sets
 * the framebuffer and the viewport together, so that drawing covers the surface exactly.
 * SmoothTarget is bound, drawn to and then copied to the screen in two steps, by way of a
 * single-sampled picture. DepthTarget is filled after Begin and later read by shaders through
 * BindTexture.
 */
#include "engine/render/gl/Target.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/render/gl/Texture.h"

namespace qh::gl {
namespace {

constexpr GLsizei kSamples = 4;  ///< Every OpenGL ES 3.0 device has this many.

Name NewStorage(GLenum format, GLsizei samples, int width, int height) {
    GLuint id = 0;
    glGenRenderbuffers(1, &id);
    glBindRenderbuffer(GL_RENDERBUFFER, id);
    // With 0 samples this is ordinary single-sampled storage, as the resolved picture needs.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    return {id, [](GLuint storage) { glDeleteRenderbuffers(1, &storage); }};
}

Name NewFramebuffer() {
    GLuint id = 0;
    glGenFramebuffers(1, &id);
    return {id, [](GLuint framebuffer) { glDeleteFramebuffers(1, &framebuffer); }};
}

void Attach(const Name& framebuffer, GLenum attachment, const Name& storage) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Get());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage.Get());
}

void DrawTo(GLuint framebuffer, int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
}

// Source and destination rectangles are equal because a multisampled source cannot be scaled. The
// two framebuffers stay bound separately for reading and drawing afterwards.
void Copy(GLuint from, GLuint to, int width, int height) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace

void BindScreen(int width, int height) {
    DrawTo(0, width, height);
}

Pixels ReadScreen(int width, int height) {
    const std::ptrdiff_t rowSize = static_cast<std::ptrdiff_t>(width) * Pixels::kChannels;
    Pixels pixels{width, height, std::vector<std::uint8_t>(rowSize * height)};
    // Reading takes from the read framebuffer, which CopyToScreen leaves on another one; this
    // points both back at the screen.
    BindScreen(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());

    // OpenGL hands over the bottom row first.
    for (int row = 0; row < height / 2; ++row) {
        // Rows trade places with their mirror image. With a height of 5, rows 0 and 1 swap with 4
        // and 3, and row 2 stays.
        const auto top = pixels.bytes.begin() + row * rowSize;
        std::swap_ranges(top, top + rowSize, pixels.bytes.end() - (row + 1) * rowSize);
    }
    // Starts at the last channel of the first pixel and steps a whole pixel at a time: bytes 3, 7,
    // 11 and so on for four channels.
    for (std::size_t alpha = Pixels::kChannels - 1; alpha < pixels.bytes.size(); alpha += Pixels::kChannels) {
        pixels.bytes[alpha] = UINT8_MAX;
    }
    return pixels;
}

// The width and height are declared ahead of the storage, so they are set before it is sized from
// them.
SmoothTarget::SmoothTarget(int targetWidth, int targetHeight)
    : width(targetWidth),
      height(targetHeight),
      color(NewStorage(GL_RGBA8, kSamples, width, height)),
      depth(NewStorage(GL_DEPTH_COMPONENT24, kSamples, width, height)),
      resolvedColor(NewStorage(GL_RGBA8, 0, width, height)),
      samples(NewFramebuffer()),
      resolved(NewFramebuffer()) {
    Attach(samples, GL_COLOR_ATTACHMENT0, color);
    Attach(samples, GL_DEPTH_ATTACHMENT, depth);
    Attach(resolved, GL_COLOR_ATTACHMENT0, resolvedColor);
}

void SmoothTarget::Bind() const {
    DrawTo(samples.Get(), width, height);
}

void SmoothTarget::CopyToScreen() const {
    Copy(samples.Get(), resolved.Get(), width, height);
    Copy(resolved.Get(), 0, width, height);
}

DepthTarget::DepthTarget(int targetSide) : side(targetSide), texture(NewTextureName()), framebuffer(NewFramebuffer()) {
    // Texture calls act on what is bound, so this takes over unit 0.
    BindTexture(0);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, side, side);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Lookups return the result of a depth comparison. Without this mode, a depth texture with
    // linear filtering is incomplete and cannot be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture.Get(), 0);
    // There is no colour attachment, so colour output is switched off.
    const GLenum noColor = GL_NONE;
    glDrawBuffers(1, &noColor);
}

void DepthTarget::Begin() const {
    DrawTo(framebuffer.Get(), side, side);
    // With the depth mask off, the clear below would leave the old depth in place.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void DepthTarget::BindTexture(unsigned unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture.Get());
}

}  // namespace qh::gl
