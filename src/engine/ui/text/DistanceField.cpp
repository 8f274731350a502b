/*
 * Turns the soft coverage of a glyph into signed distances. Each pixel on the edge yields a short
 * straight piece, placed by its coverage and by the slope of its neighbours. That piece lowers the
 * squared distances around it, and a last pass takes the roots, adds the sign and packs the result
 * into bytes. `reach` is a divisor, so it must be above zero.
 */
#include "engine/ui/text/DistanceField.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace qh {
namespace {

constexpr float kFullCoverage = 255;
constexpr float kHalfPiece = 0.5F;  ///< Pixels.

/// The short straight piece of the glyph's edge that runs through one pixel.
struct EdgePiece {
    // Finds the nearest point of the piece by clamping the projection to its ends, which needs
    // `along` to have length one.
    float SquaredDistanceTo(Vec2 point) const {
        const Vec2 offset = point - middle;
        const Vec2 away = offset - along * Clamp(glm::dot(offset, along), -kHalfPiece, kHalfPiece);
        return glm::dot(away, away);
    }

    Vec2 middle;
    Vec2 along;
};

// Pixels outside the picture read as empty, so callers may ask for neighbours and margins without
// checking bounds.
float CoverageAt(const GlyphPicture& glyph, int x, int y) {
    const bool inside = x >= 0 && y >= 0 && x < glyph.width && y < glyph.height;
    return inside ? static_cast<float>(glyph.coverage[y * glyph.width + x]) / kFullCoverage : 0;
}

/// How far from a pixel's centre a straight edge must run, along `inwards`, to cover that share of it.
float EdgeOffset(float covered, Vec2 inwards) {
    // Solves for the smaller share and mirrors the result through the sign. A quarter covered with
    // `inwards` (1, 0) gives +0.25: the centre is outside and the edge lies further in.
    const float steep = std::max(std::abs(inwards.x), std::abs(inwards.y));
    const float shallow = std::min(std::abs(inwards.x), std::abs(inwards.y));
    const float smallerShare = std::min(covered, 1 - covered);
    // A small share on a slanted edge is a triangle at the pixel's corner, not a strip. On a
    // diagonal, a share of 0.125 gives about 0.707 - 0.354 = 0.354.
    const bool cutsCorner = 2 * steep * smallerShare < shallow;
    const float distance = cutsCorner ? (steep + shallow) / 2 - std::sqrt(2 * steep * shallow * smallerShare)
                                      : (0.5F - smallerShare) * steep;
    return Sign(0.5F - covered) * distance;
}

std::optional<EdgePiece> EdgeThrough(const GlyphPicture& glyph, int x, int y) {
    const auto at = [&](int right, int down) { return CoverageAt(glyph, x + right, y + down); };
    const float covered = at(0, 0);
    // A full pixel still carries an edge when a direct neighbour is empty, since the edge then
    // runs between the two and no partly covered pixel stands for it.
    if (covered == 0 || (covered == 1 && std::min({at(-1, 0), at(1, 0), at(0, -1), at(0, 1)}) > 0)) {
        return std::nullopt;
    }
    const Vec2 straight(at(1, 0) - at(-1, 0), at(0, 1) - at(0, -1));
    const Vec2 diagonal = Vec2(1, 1) * (at(1, 1) - at(-1, -1)) + Vec2(1, -1) * (at(1, -1) - at(-1, 1));
    const Vec2 inwards = Normalized(straight * std::numbers::sqrt2_v<float> + diagonal);
    return EdgePiece{Vec2(x, y) + inwards * EdgeOffset(covered, inwards), {-inwards.y, inwards.x}};
}

/// For each pixel of the field, `width` to a row.
std::vector<float> SquaredDistancesToEdge(const GlyphPicture& glyph, int reach, int width, int height) {
    // Starting at the square of `reach` caps the distance, so pixels far from any edge end up at
    // exactly 0 or 255.
    std::vector<float> squares(static_cast<std::size_t>(width) * height, static_cast<float>(reach * reach));
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            const std::optional<EdgePiece> piece = EdgeThrough(glyph, x, y);
            // The field is shifted by `reach`, so glyph pixel x touches columns x to x + 2 *
            // reach, which stay inside the widened field.
            for (int row = y; piece && row <= y + 2 * reach; ++row) {
                for (int column = x; column <= x + 2 * reach; ++column) {
                    float& square = squares[row * width + column];
                    square = std::min(square, piece->SquaredDistanceTo(Vec2(column - reach, row - reach)));
                }
            }
        }
    }
    return squares;
}

}  // namespace

GlyphPicture ToDistanceField(const GlyphPicture& glyph, int reach) {
    GlyphPicture field{glyph.width + 2 * reach, glyph.height + 2 * reach, glyph.topLeft + Vec2(-reach, reach), {}};
    const std::vector<float> squares = SquaredDistancesToEdge(glyph, reach, field.width, field.height);
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            const float side = Sign(CoverageAt(glyph, x - reach, y - reach) - 0.5F);
            const float depth = side * std::sqrt(squares[y * field.width + x]) / static_cast<float>(reach);
            // Depth -1 becomes 0, the edge itself 128 and depth 1 becomes 255.
            field.coverage.push_back(static_cast<std::uint8_t>(std::lround((depth + 1) / 2 * kFullCoverage)));
        }
    }
    return field;
}

}  // namespace qh
