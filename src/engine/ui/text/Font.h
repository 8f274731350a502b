#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace qh {

enum class FontWeight : std::uint8_t { Regular, Bold };

constexpr auto EnumNames(FontWeight /*tag*/) {
    return std::to_array<std::string_view>({"Regular", "Bold"});
}

/// How much of each pixel a glyph covers, rows from the top.
struct GlyphPicture {
    int width = 0;
    int height = 0;
    Vec2 topLeft;  ///< Pixels from the pen, y up.
    std::vector<std::uint8_t> coverage;
};

/// The interface's typeface in one weight. Measures are fractions of the text size, so they hold at any scale.
class Font {
public:
    /// Throws when the typeface is not installed.
    static const Font& Get(FontWeight weight);

    explicit Font(const std::string& path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool Has(char32_t character) const;
    float Advance(char32_t character) const;
    float CapitalHeight() const { return capitalHeight; }
    GlyphPicture Draw(char32_t character, int pixelSize) const;

private:
    struct Face;

    std::unique_ptr<Face> face;
    float capitalHeight = 0;
};

}  // namespace qh
