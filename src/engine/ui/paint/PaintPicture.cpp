/*
 * Paints a picture as a grid of three by three slices, from either a sprite with borders or a
 * plain colour with rounded corners. SliceSprite or SliceColor picks the patch, the ink and the
 * border sizes; PaintPicture then lays out matching slices of the box and the patch, and CutToFill
 * passes the shown pieces to the batch. The atlas is asked only once for each picture, so the
 * patch stays valid until the last slice is added.
 */
#include "engine/ui/paint/PaintPicture.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Picture.h"

namespace qh {
namespace {

/// A picture cut into the slices that stretch and those that do not.
struct Slicing {
    Patch patch;
    Ink ink;
    Margins borders;  ///< In the element's units.
    Margins shares;   ///< The same as fractions of the patch.
};

Margins Scaled(const Margins& margins, Vec2 factor) {
    return {margins.left * factor.x, margins.bottom * factor.y, margins.right * factor.x, margins.top * factor.y};
}

/// Borders that do not fit shrink alike along both axes, so that round corners stay round.
float FitFactor(const Margins& borders, Vec2 size) {
    // Borders of 30 on both sides of a box 40 wide give 40 / 60, or about 0.67. An axis where they
    // fit gives 1.
    const Vec2 factors = size / glm::max(borders.Total(), size);
    return std::min(factors.x, factors.y);
}

Slicing SliceSprite(const Picture& picture, Vec2 size, Vec2 magnification, Atlas& atlas) {
    const Sprite& sprite = *picture.sprite;
    const Margins texels{sprite.borders.left, sprite.borders.bottom, sprite.borders.right, sprite.borders.top};
    const float scale = picture.borderScale * FitFactor(Scaled(texels, Vec2(picture.borderScale)), size);
    // Without borders the sprite stretches over the box, so its density follows from both sizes.
    // With borders it is measured at the slices that do not stretch.
    const Vec2 pixelsPerTexel = magnification * (texels.Total() == Vec2() ? size / sprite.Size() : Vec2(scale));
    // The axis with the most pixels to a texel decides, so that halving never blurs the more
    // magnified one.
    return {atlas.SpritePatch(picture.sprite, 1 / std::max(pixelsPerTexel.x, pixelsPerTexel.y)),
            {picture.color},
            Scaled(texels, Vec2(scale)),
            Scaled(texels, 1.0F / sprite.Size())};
}

Slicing SliceColor(const Picture& picture, Vec2 size, Vec2 magnification, Atlas& atlas) {
    // At most half of either side, or opposite corners would overlap.
    const float radius = std::min({picture.cornerRadius, size.x / 2, size.y / 2});
    const float pixelsPerTexel = radius * std::max(magnification.x, magnification.y) / Atlas::kDiscRadius;
    // Such a corner is too small to see. A radius of 2 at one pixel to a unit gives 2 / 32 * 12 =
    // 0.75, so it is drawn as a plain rectangle; a radius of 0 ends here as well.
    if (pixelsPerTexel * Atlas::kReach < 1) {
        return {atlas.Disc(), Ink::Plain(picture.color), {}, {}};
    }
    // Shares of one half give each corner a quarter of the disc and leave the middle slices no
    // width in the texture, so they stretch its centre line.
    return {atlas.Disc(),
            Ink::ForShape(picture.color, pixelsPerTexel),
            {radius, radius, radius, radius},
            {0.5F, 0.5F, 0.5F, 0.5F}};
}

Box WithAspectOf(const Sprite& sprite, const Box& box) {
    const Vec2 factors = box.Size() / sprite.Size();
    // The smaller factor makes the sprite fit inside the box; it is then centred.
    const Vec2 half = sprite.Size() * std::min(factors.x, factors.y) / 2.0F;
    return {box.Centre() - half, box.Centre() + half};
}

/// The part of `box` that a straight fill covers, but no smaller than `least`.
Box FilledPart(const Picture& picture, Box box, Vec2 least = {}) {
    const FillFrom from = picture.fillFrom;
    // A clockwise fill has no straight edge, so its box passes through unchanged.
    if (from != FillFrom::Clockwise) {
        const int axis = from == FillFrom::Left || from == FillFrom::Right ? 0 : 1;
        const float length = std::max(box.Size()[axis] * picture.Fill(), least[axis]);
        if (from == FillFrom::Left || from == FillFrom::Bottom) {
            box.max[axis] = box.min[axis] + length;
        } else {
            box.min[axis] = box.max[axis] - length;
        }
    }
    return box;
}

/// Hands `add` the convex pieces of `slice` that the fill shows.
template <class Add>
void CutToFill(const Picture& picture, const Box& box, Polygon slice, const Add& add) {
    const float fill = picture.Fill();
    if (fill < 1 && picture.fillFrom == FillFrom::Clockwise) {
        const float angle = fill * 2 * kPi;
        // A sweep beyond half a turn is not convex, so it goes out in two pieces: the whole right
        // half, then what the angle reaches of the left.
        const bool pastHalf = angle > kPi;
        if (pastHalf) {
            Polygon rightHalf = slice;
            rightHalf.Cut(box.Centre(), {1, 0});
            add(rightHalf);
        }
        slice.Cut(box.Centre(), {pastHalf ? -1 : 1, 0});
        // Keeps the side that the sweep has passed, starting from the top. At a quarter the normal
        // is {0, 1}, which leaves the upper right; at three quarters it is {0, -1}, which leaves
        // the lower left beside the full right half.
        slice.Cut(box.Centre(), {-std::cos(angle), std::sin(angle)});
    } else if (fill < 1) {
        slice.Cut(FilledPart(picture, box));
    }
    add(slice);
}

/// The first, the middle or the last slice along each axis.
Box SliceOf(const Box& outer, const Box& inner, int column, int row) {
    // Neighbouring lines bound a slice, so column 1 runs from inner.min to inner.max. The same
    // order serves the box and the uv, which keeps their slices paired.
    const std::array<Vec2, 4> lines{outer.min, inner.min, inner.max, outer.max};
    return {{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
}

}  // namespace

void PaintPicture(const Picture& picture, const Box& box, const Surface& surface, Batch& batch) {
    if (box.IsEmpty() || picture.Fill() == 0) {
        return;
    }
    const Box whole = picture.sprite && picture.keepAspect ? WithAspectOf(*picture.sprite, box) : box;
    const auto slice = picture.sprite ? SliceSprite : SliceColor;
    const Slicing slicing = slice(picture, whole.Size(), surface.Magnification(), batch.GetAtlas());

    // A sliced bar is drawn shorter rather than cut, so that it keeps both ends.
    const Vec2 borders = slicing.borders.Total();
    const Box outer = borders != Vec2() && picture.Fill() < 1 ? FilledPart(picture, whole, borders) : whole;
    const Box inner = slicing.borders.Inside(outer);
    // Shares are fractions of the patch: a quarter of a patch 0.2 wide puts the inner edge 0.05
    // into it.
    const Box innerUv = Scaled(slicing.shares, slicing.patch.uv.Size()).Inside(slicing.patch.uv);
    const auto add = [&](const Polygon& piece) { batch.Add(piece, *slicing.patch.texture, slicing.ink, surface); };

    constexpr int kSlicesPerAxis = 3;
    for (int row = 0; row < kSlicesPerAxis; ++row) {
        for (int column = 0; column < kSlicesPerAxis; ++column) {
            // Without borders `inner` equals `outer` and only the middle slice is left. A box of
            // 100 by 40 with a radius of 20 has no middle row.
            if (const Box part = SliceOf(outer, inner, column, row); !part.IsEmpty()) {
                // The fill is measured on the whole picture rather than the slice, so the cuts
                // line up across slices.
                CutToFill(picture, whole, {part, SliceOf(slicing.patch.uv, innerUv, column, row)}, add);
            }
        }
    }
}

}  // namespace qh
