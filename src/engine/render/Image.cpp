/*
 * Checks a picture's header on construction and keeps the encoded bytes, from which each Decode
 * makes a fresh RGBA buffer for the caller. SavePng writes such a buffer to a file.
 */
#include "engine/render/Image.h"

#include <memory>
#include <stdexcept>

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/data/Assets.h"
#include "engine/data/LoadError.h"

namespace qh {
namespace {

constexpr int kLargestSide = 4096;  ///< Pixels.

const stbi_uc* BytesOf(const std::string& text) {
    return reinterpret_cast<const stbi_uc*>(text.data());
}

}  // namespace

void Pixels::SavePng(const std::string& path) const {
    // The rows are packed without padding, so a picture 100 pixels wide has a stride of 400 bytes.
    if (stbi_write_png(path.c_str(), width, height, kChannels, bytes.data(), width * kChannels) == 0) {
        throw std::runtime_error(fmt::format("{}: the picture cannot be written", path));
    }
}

Image::Image(std::string imageName, std::string fileBytes) : name(std::move(imageName)), encoded(std::move(fileBytes)) {
    // Only the header is read here, so damage further on shows up in Decode and not on loading.
    if (stbi_info_from_memory(BytesOf(encoded), static_cast<int>(encoded.size()), &width, &height, nullptr) == 0) {
        throw LoadError(fmt::format("{}: not a picture", name));
    }
    if (width > kLargestSide || height > kLargestSide) {
        throw LoadError(fmt::format("{}: a picture may be at most {} pixels wide and high", name, kLargestSide));
    }
}

Image Image::Load(const std::string& name) {
    return {name, ReadContent(name)};
}

Pixels Image::Decode() const {
    Pixels pixels;
    // The pointer hands stb's buffer back even if the copy below throws. Asking for four channels
    // gives a picture without alpha an opaque one.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(BytesOf(encoded), static_cast<int>(encoded.size()), &pixels.width, &pixels.height,
                              nullptr, Pixels::kChannels),
        stbi_image_free);
    if (!decoded) {
        throw LoadError(fmt::format("{}: the picture is damaged ({})", name, stbi_failure_reason()));
    }
    // Widened before multiplying. At the largest size allowed this comes to 4096 * 4096 * 4 =
    // 67,108,864 bytes.
    const std::size_t size = static_cast<std::size_t>(pixels.width) * pixels.height * Pixels::kChannels;
    pixels.bytes.assign(decoded.get(), decoded.get() + size);
    return pixels;
}

}  // namespace qh
