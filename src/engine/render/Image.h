#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qh {

/// Decoded RGBA pixels with straight alpha, top row first.
struct Pixels {
    static constexpr int kChannels = 4;

    /// Throws std::runtime_error when the file cannot be written.
    void SavePng(const std::string& path) const;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;
};

/// A PNG or JPEG picture that stays encoded until something is drawn with it.
class Image {
public:
    /// Reads only the size. Throws LoadError when the bytes are no picture, or one too large to draw.
    Image(std::string imageName, std::string fileBytes);

    static Image Load(const std::string& name);

    /// Decodes anew on every call. Throws LoadError when the picture is damaged.
    Pixels Decode() const;

    const std::string& Name() const { return name; }
    int Width() const { return width; }
    int Height() const { return height; }

private:
    std::string name;
    std::string encoded;
    int width = 0;
    int height = 0;
};

}  // namespace qh
