/*
 * Uploads pictures and cubes of bytes and sets how they are filtered and wrapped. Every upload
 * first binds its own texture, so it changes the active unit and whatever was bound there.
 */
#include "engine/render/gl/Texture.h"

#include <GLES3/gl3.h>

namespace qh::gl {
namespace {

GLenum LayoutOf(PixelFormat format) {
    return format == PixelFormat::Rgba ? GL_RGBA : GL_RED;
}

}  // namespace

Name NewTextureName() {
    GLuint id = 0;
    glGenTextures(1, &id);
    return {id, [](GLuint texture) { glDeleteTextures(1, &texture); }};
}

Texture::Texture(int width, int height, PixelFormat pixelFormat, const std::uint8_t* pixels, Sampling sampling)
    : name(NewTextureName()), format(pixelFormat) {
    Bind();
    // Rows are tightly packed. With the default alignment of 4, a one-byte format 5 pixels wide
    // would be read as 8 bytes a row. The setting is global and Write relies on it too.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLint storage = format == PixelFormat::Rgba ? GL_RGBA8 : GL_R8;
    glTexImage2D(GL_TEXTURE_2D, 0, storage, width, height, 0, LayoutOf(format), GL_UNSIGNED_BYTE, pixels);

    const GLint wrap = sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // Blending between two levels would double what a software rasteriser spends on every lookup.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    if (sampling.mipmaps) {
        RefreshMipmaps();
    }
}

// Smaller levels keep their old contents until RefreshMipmaps is called. The rectangle must lie
// within the texture, and the pixels must be in the format given at construction.
void Texture::Write(int x, int y, int width, int height, const std::uint8_t* pixels) const {
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, LayoutOf(format), GL_UNSIGNED_BYTE, pixels);
}

void Texture::RefreshMipmaps() const {
    Bind();
    glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Bind(unsigned unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name.Get());
}

VolumeTexture::VolumeTexture(int side, const std::uint8_t* cells) : name(NewTextureName()) {
    Bind(0);
    glTexImage3D(GL_TEXTURE_3D, 0, GL_RGBA8, side, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, cells);
    // The default filter expects mipmaps, and without them the texture would be incomplete.
    // Wrapping is left at its default, which repeats.
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

void VolumeTexture::Bind(unsigned unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_3D, name.Get());
}

}  // namespace qh::gl
