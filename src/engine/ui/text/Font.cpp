/*
 * Opens a typeface through FreeType, measures characters as fractions of the em and renders them
 * to coverage pictures. Measures are cached at the first request, so even the const queries may
 * change the cache. Measuring and drawing load into the same glyph slot of the face, so results
 * are copied out before the next load.
 */
#include "engine/ui/text/Font.h"

#include <stdexcept>
#include <unordered_map>

#include <freetype/freetype.h>

namespace qh {

struct Font::Face {
    struct Glyph {
        FT_UInt index = 0;  ///< 0 is the mark for a missing glyph.
        float advance = 0;
        float top = 0;
    };

    // Also runs when the constructor of `Font` throws, because `face` is complete by then.
    ~Face() { FT_Done_FreeType(library); }

    const Glyph& Find(char32_t character) {
        const auto [entry, isNew] = glyphs.try_emplace(character);
        Glyph& glyph = entry->second;
        if (isNew) {
            glyph.index = FT_Get_Char_Index(handle, character);
            // Unscaled loading yields font units, hence the division below: with 1000 units to the
            // em, an advance of 600 becomes 0.6.
            FT_Load_Glyph(handle, glyph.index, FT_LOAD_NO_SCALE);
            const auto units = static_cast<float>(handle->units_per_EM);
            glyph.advance = static_cast<float>(handle->glyph->metrics.horiAdvance) / units;
            glyph.top = static_cast<float>(handle->glyph->metrics.horiBearingY) / units;
        }
        return glyph;
    }

    FT_Library library = nullptr;
    FT_Face handle = nullptr;  ///< Owned by the library.
    std::unordered_map<char32_t, Glyph> glyphs;
};

const Font& Font::Get(FontWeight weight) {
    // Each weight is opened when first asked for and then kept until the program ends. If opening
    // throws, the next call tries again.
    if (weight == FontWeight::Regular) {
        static const Font regular(QUILLHAVEN_FONT_FOLDER "/Comfortaa-Regular.ttf");
        return regular;
    }
    static const Font bold(QUILLHAVEN_FONT_FOLDER "/Comfortaa-Bold.ttf");
    return bold;
}

Font::Font(const std::string& path) : face(std::make_unique<Face>()) {
    if (FT_Init_FreeType(&face->library) != 0 || FT_New_Face(face->library, path.c_str(), 0, &face->handle) != 0) {
        throw std::runtime_error("Cannot read the typeface " + path + " (package fonts-comfortaa)");
    }
    capitalHeight = face->Find(U'H').top;
}

Font::~Font() = default;

bool Font::Has(char32_t character) const {
    return face->Find(character).index != 0;
}

float Font::Advance(char32_t character) const {
    return face->Find(character).advance;
}

GlyphPicture Font::Draw(char32_t character, int pixelSize) const {
    const FT_UInt index = face->Find(character).index;
    // A width of 0 means the same as the height. The size must be set before the load, which
    // renders at it.
    FT_Set_Pixel_Sizes(face->handle, 0, pixelSize);
    if (FT_Load_Glyph(face->handle, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) {
        return {};
    }
    const FT_GlyphSlotRec& slot = *face->handle->glyph;
    GlyphPicture picture;
    picture.width = static_cast<int>(slot.bitmap.width);
    picture.height = static_cast<int>(slot.bitmap.rows);
    picture.topLeft = Vec2(slot.bitmap_left, slot.bitmap_top);
    for (std::ptrdiff_t row = 0; row < picture.height; ++row) {
        // Rows in the buffer can be longer than the picture is wide, so they are copied one by
        // one, stepping by the pitch.
        const std::uint8_t* first = slot.bitmap.buffer + row * slot.bitmap.pitch;
        picture.coverage.insert(picture.coverage.end(), first, first + picture.width);
    }
    return picture;
}

}  // namespace qh
