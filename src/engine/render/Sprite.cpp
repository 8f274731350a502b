/*
 * Joins a picture with the nine-slice borders listed for it, and decodes it with its colour
 * already multiplied by alpha.
 */
#include "engine/render/Sprite.h"

#include "engine/data/Values.h"

namespace qh {
namespace {

constexpr std::string_view kFolder = "sprites/";
constexpr const char* kSlicesFile = "sprites/slices.yaml";

/// The list of nine-slice sprites, which content need not have.
struct Slices {
    Slices() {
        // Content is asked for the file first, so that having no such list leaves `borders` as it
        // is instead of loading a missing file.
        if (!ListContent(std::string(kFolder), kSlicesFile).empty()) {
            borders = DataNode::Load(kSlicesFile);
        }
    }

    DataNode borders;
};

SliceBorders BordersOf(std::string_view name) {
    // Entries are listed without the folder: "sprites/ui/card.png" is looked up as "ui/card.png".
    // Names outside the folder get zero borders.
    const DataNode* entry =
        name.starts_with(kFolder) ? RunLocal<Slices>().borders.Find(name.substr(kFolder.size())) : nullptr;
    if (entry == nullptr) {
        return {};
    }
    const Vec4 sides = ReadAs<Vec4>(*entry);
    return {sides[0], sides[1], sides[2], sides[3]};
}

}  // namespace

Sprite Sprite::Load(const std::string& name) {
    return {Image::Load(name), BordersOf(name)};
}

Pixels Sprite::DecodePremultiplied() const {
    Pixels pixels = image.Decode();
    for (std::size_t start = 0; start < pixels.bytes.size(); start += Pixels::kChannels) {
        const std::span<std::uint8_t> pixel = std::span(pixels.bytes).subspan(start, Pixels::kChannels);
        for (std::uint8_t& channel : pixel.first(3)) {
            // Adding 127 rounds to the nearest value: 201 at alpha 128 gives (25728 + 127) / 255 =
            // 101, where plain division would give 100. Alpha is the last byte and stays
            // unchanged.
            channel = static_cast<std::uint8_t>((channel * pixel.back() + UINT8_MAX / 2) / UINT8_MAX);
        }
    }
    return pixels;
}

}  // namespace qh
