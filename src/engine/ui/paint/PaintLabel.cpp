/*
 * Paints a label's text in up to three layers, back to front: shadow, outline, letters. Each layer
 * walks the same glyphs and differs only in colour, growth and offset.
 */
#include "engine/ui/paint/PaintLabel.h"

#include <algorithm>

#include "engine/ui/Label.h"

namespace qh {

void PaintLabel(Label& label, const Box& box, const Surface& surface, Batch& batch) {
    const TextBlock& block = label.SetIn(box.Size());
    const Font& font = Font::Get(label.weight);
    const Vec2 magnification = surface.Magnification();
    const float pixelsPerUnit = std::max(magnification.x, magnification.y);
    const float pixelsPerTexel = block.Size() * pixelsPerUnit / Atlas::kGlyphSize;
    // Text of size 40 that was set at 20 to fit gives 0.5, so that outline and shadow shrink with
    // it.
    const float shrunk = block.Size() / std::max(label.size, block.Size());
    const float outline = label.outline * shrunk * pixelsPerUnit;

    const auto paintLayer = [&](Color color, float growth, Vec2 offset) {
        const Ink ink = Ink::ForShape(color, pixelsPerTexel, growth);
        // The rest of the field's margin is clear, and filling it would double the pixels of a line.
        const float spare = std::max(Atlas::kReach - (growth + 1) / pixelsPerTexel, 0.0F) / Atlas::kGlyphSize;
        for (const TextBlock::Glyph& glyph : block.Glyphs()) {
            // Added to the batch before the next glyph is asked for, because that request may
            // empty the atlas.
            const auto [patch, field] = batch.GetAtlas().Glyph(font, glyph.character);
            // The same trim cuts the quad and its uv, so the letter neither moves nor stretches.
            const Vec2 trim = spare / field.Size();
            const Vec2 pen = box.min + glyph.pen + offset;
            const Box inked{pen + field.At(trim) * block.Size(), pen + field.At(1.0F - trim) * block.Size()};
            batch.Add({inked, {patch.uv.At(trim), patch.uv.At(1.0F - trim)}}, *patch.texture, ink, surface);
        }
    };

    if (label.shadow != Vec2()) {
        // The shadow grows by the outline's width, to match the outlined letters.
        paintLayer(label.shadowColor.WithAlpha(label.shadowColor.a * label.color.a), outline, label.shadow * shrunk);
    }
    if (outline > 0) {
        paintLayer(label.outlineColor.WithAlpha(label.outlineColor.a * label.color.a), outline, {});
    }
    paintLayer(label.color, 0, {});
}

}  // namespace qh
