#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Box.h"
#include "engine/ui/text/Font.h"

namespace qh {

/// All that decides where the glyphs of a text go. Lengths are canvas units.
struct TextFormat {
    bool operator==(const TextFormat&) const = default;

    Vec2 room;
    float size = 0;
    float smallestSize = 0;  ///< The text shrinks down to this size to fit the room.
    FontWeight weight = FontWeight::Bold;
    Alignment alignment = Alignment::Centre;
    bool wrap = true;
};

/// A UTF-8 text broken into lines and set in a rectangle.
class TextBlock {
public:
    struct Glyph {
        char32_t character = 0;
        Vec2 pen;  ///< On the baseline, from the room's lower left.
    };

    /// Does nothing when the text and the format are those of the last call.
    void Set(std::string_view newText, const TextFormat& newFormat);

    const std::vector<Glyph>& Glyphs() const { return glyphs; }
    /// The text size after shrinking.
    float Size() const { return size; }
    /// The room that the lines take.
    Vec2 Extent() const;
    /// True when the text sticks out of the room, or a word had to be cut, even at the smallest size.
    bool Overflows() const;
    bool LacksGlyph() const;

private:
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;  ///< In text sizes.
    };

    void BreakLines();
    /// Adds the line that starts at `begin` and returns where the next one starts.
    std::size_t AddLine(std::size_t begin, float maxWidth);
    void PlaceGlyphs();

    std::string text;
    TextFormat format;
    std::u32string characters;
    std::vector<Line> lines;
    std::vector<Glyph> glyphs;
    float size = 0;
    bool cutWord = false;
};

}  // namespace qh
