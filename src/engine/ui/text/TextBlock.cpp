/*
 * Lays out UTF-8 text in a rectangle. `Set` decodes it, breaks it into lines, shrinks and breaks
 * again until it fits or the smallest size is reached, and then places the glyphs. Lines are index
 * ranges into `characters` with widths in text sizes, so they hold only for the decoded text and
 * the size they were broken at.
 */
#include "engine/ui/text/TextBlock.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace qh {
namespace {

constexpr float kLineHeight = 1.25F;  ///< Text sizes.
constexpr float kShrinkStep = 0.96F;
constexpr float kSlack = 0.01F;  ///< Canvas units, so that a text fits a room made to its measure.
constexpr char32_t kBrokenCharacter = U'\uFFFD';

/// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    constexpr int kLongestSequence = 4;
    constexpr int kBitsPerTail = 6;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The number of leading one bits is the length of the sequence; none means ASCII and a single
    // one a tail byte without a lead.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > kLongestSequence) {
        return kBrokenCharacter;
    }
    // Keeps the payload bits of the lead: 0xE2 has length 3, so the mask is 0x0F and 2 remains.
    char32_t character = lead & (0x7FU >> length);
    for (int taken = 1; taken < length; ++taken) {
        // The offending byte stays in the text, so decoding resumes with it and a broken sequence
        // does not swallow the next character.
        if (text.empty() || std::countl_one(static_cast<unsigned char>(text.front())) != 1) {
            return kBrokenCharacter;
        }
        character = (character << kBitsPerTail) | (static_cast<unsigned char>(text.front()) & 0x3FU);
        text.remove_prefix(1);
    }
    return character;
}

// Dropping carriage returns leaves one newline of each CR LF pair, and tabs become spaces so that
// lines can break at them.
void Decode(std::string_view text, std::u32string& characters) {
    characters.clear();
    while (!text.empty()) {
        const char32_t character = TakeCharacter(text);
        if (character != U'\r') {
            characters.push_back(character == U'\t' ? U' ' : character);
        }
    }
}

}  // namespace

void TextBlock::Set(std::string_view newText, const TextFormat& newFormat) {
    if (newText == text && newFormat == format) {
        return;
    }
    text = newText;
    format = newFormat;
    Decode(text, characters);

    // The lower bound of 1 keeps the division by `size` in `BreakLines` away from zero.
    size = std::max(format.size, 1.0F);
    const float smallest = std::max(format.smallestSize, 1.0F);
    BreakLines();
    // Sizes go 20, 19.2, 18.43 and so on. Lines are broken anew each time, because smaller letters
    // let more words share a line.
    while (size > smallest && Overflows()) {
        size = std::max(size * kShrinkStep, smallest);
        BreakLines();
    }
    PlaceGlyphs();
}

Vec2 TextBlock::Extent() const {
    float widest = 0;
    for (const Line& line : lines) {
        widest = std::max(widest, line.width);
    }
    return Vec2(widest, static_cast<float>(lines.size()) * kLineHeight) * size;
}

bool TextBlock::Overflows() const {
    if (lines.empty()) {
        return false;
    }
    // The gaps above the first line and below the last hold no ink, so they may stick out.
    const Vec2 ink = Extent() - Vec2(0, (kLineHeight - 1) * size);
    // One line at size 20 is 25 high but needs only 20. A cut word counts as overflow even if the
    // lines fit, which makes `Set` go on shrinking.
    return cutWord || ink.x > format.room.x + kSlack || ink.y > format.room.y + kSlack;
}

bool TextBlock::LacksGlyph() const {
    const Font& font = Font::Get(format.weight);
    return std::ranges::any_of(glyphs, [&](const Glyph& glyph) { return !font.Has(glyph.character); });
}

void TextBlock::BreakLines() {
    lines.clear();
    cutWord = false;
    const float maxWidth = format.wrap ? (format.room.x + kSlack) / size : std::numeric_limits<float>::max();
    // `AddLine` returns an index beyond `begin`, so the loop ends. A newline at the very end adds
    // no empty line.
    for (std::size_t begin = 0; begin < characters.size();) {
        begin = AddLine(begin, maxWidth);
    }
}

std::size_t TextBlock::AddLine(std::size_t begin, float maxWidth) {
    const Font& font = Font::Get(format.weight);
    Line line{begin, begin, 0};  // Never counts trailing spaces.
    Line upToBreak = line;
    std::size_t afterBreak = begin;
    float pen = 0;
    std::size_t index = begin;
    for (; index < characters.size() && characters[index] != U'\n'; ++index) {
        const char32_t character = characters[index];
        pen += font.Advance(character);
        if (character != U' ') {
            // The second condition puts at least one visible character on a line, however narrow
            // the room. With room for six equally wide characters, "go today" overflows at the
            // "a", so "go" is stored and the next line starts at the "t".
            if (pen > maxWidth && line.end > begin) {
                const bool hasBreak = upToBreak.end > begin;
                cutWord = cutWord || !hasBreak;
                lines.push_back(hasBreak ? upToBreak : line);
                return hasBreak ? afterBreak : index;
            }
            line = {begin, index + 1, pen};
        }
        // A hyphen is already part of `line` here and stays on it, while a space is left out.
        // After several spaces the next line starts beyond the last of them.
        if (character == U' ' || character == U'-') {
            upToBreak = line;
            afterBreak = index + 1;
        }
    }
    lines.push_back(line);
    return index + 1;
}

void TextBlock::PlaceGlyphs() {
    const Font& font = Font::Get(format.weight);
    const Vec2 fractions = Fractions(format.alignment);
    const float height = Extent().y;
    // With y pointing up, a room 100 high, a block of 50 and a fraction of 0.5 put the top at 75.
    const float top = (format.room.y - height) * fractions.y + height;
    // Capitals sit in the middle of their line, which is what looks centred on a button.
    float baseline = top - (kLineHeight + font.CapitalHeight()) / 2 * size;

    glyphs.clear();
    for (const Line& line : lines) {
        float pen = (format.room.x - line.width * size) * fractions.x;
        for (std::size_t index = line.begin; index < line.end; ++index) {
            const char32_t character = characters[index];
            if (character != U' ') {
                glyphs.push_back({character, {pen, baseline}});
            }
            pen += font.Advance(character) * size;
        }
        baseline -= kLineHeight * size;
    }
}

}  // namespace qh
