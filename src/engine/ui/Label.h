#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/text/TextBlock.h"

namespace qh {

/// Shows a UTF-8 text in its object's box.
class Label : public Component {
public:
    static void Describe(Description<Label>& label);

    void SetText(const std::string& value) { text = value; }

    /// Whether the text does not fit the box even after shrinking.
    bool IsClipped();
    /// Whether the typeface lacks one of the characters.
    bool LacksGlyph();
    /// The room that the text takes at its full size in lines of at most `maxWidth`.
    Vec2 Measure(float maxWidth);
    const TextBlock& SetIn(Vec2 room);

    std::string text;
    float size = 40;        ///< Canvas units.
    float shrinkTo = 0.6F;  ///< The share of `size` down to which the text shrinks to fit; 1 for never.
    Color color;
    Alignment align = Alignment::Centre;
    FontWeight weight = FontWeight::Bold;
    bool wrap = true;
    float outline = 0;  ///< Canvas units, up to a sixth of the size.
    Color outlineColor = kBlack;
    Vec2 shadow;  ///< Its offset in canvas units; zero for none.
    Color shadowColor = kBlack.WithAlpha(0.3F);

private:
    TextBlock shown;
    TextBlock measured;  ///< Apart from `shown`, so that measuring and drawing do not undo each other's work.
};

}  // namespace qh
