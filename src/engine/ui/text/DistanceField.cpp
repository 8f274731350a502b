#include "engine/ui/text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace qh {
namespace {

constexpr float kFullCoverage = 255;

/// Lets each squared distance spread to the pixels up to `reach` steps away along one axis.
std::vector<float> Spread(const std::vector<float>& squares, std::size_t stride, int reach) {
    std::vector<float> result = squares;
    for (int step = 1; step <= reach; ++step) {
        const std::size_t offset = stride * step;
        const auto cost = static_cast<float>(step * step);
        // Steps run over the end of a row, but only from one empty margin into the next.
        for (std::size_t index = offset; index < squares.size(); ++index) {
            result[index] = std::min(result[index], squares[index - offset] + cost);
        }
        for (std::size_t index = offset; index < squares.size(); ++index) {
            result[index - offset] = std::min(result[index - offset], squares[index] + cost);
        }
    }
    return result;
}

/// The squared distance to the nearest covered pixel. A partly covered one tells where in it the edge runs.
std::vector<float> SquaredDistances(const std::vector<float>& coverage, int width, int reach) {
    std::vector<float> squares(coverage.size());
    std::ranges::transform(coverage, squares.begin(), [reach](float covered) {
        const float distance = covered > 0 ? std::max(0.5F - covered, 0.0F) : static_cast<float>(reach);
        return distance * distance;
    });
    return Spread(Spread(squares, 1, reach), width, reach);
}

}  // namespace

GlyphPicture ToDistanceField(const GlyphPicture& glyph, int reach) {
    GlyphPicture field;
    field.width = glyph.width + 2 * reach;
    field.height = glyph.height + 2 * reach;
    field.topLeft = glyph.topLeft + Vec2(-reach, reach);

    const auto count = static_cast<std::size_t>(field.width) * field.height;
    std::vector<float> ink(count, 0);
    std::vector<float> paper(count, 1);
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            const int index = (y + reach) * field.width + x + reach;
            ink[index] = static_cast<float>(glyph.coverage[y * glyph.width + x]) / kFullCoverage;
            paper[index] = 1 - ink[index];
        }
    }

    const std::vector<float> toInk = SquaredDistances(ink, field.width, reach);
    const std::vector<float> toPaper = SquaredDistances(paper, field.width, reach);
    field.coverage.resize(count);
    for (std::size_t index = 0; index < count; ++index) {
        const float depth = (std::sqrt(toPaper[index]) - std::sqrt(toInk[index])) / static_cast<float>(reach);
        field.coverage[index] = static_cast<std::uint8_t>(std::lround(Clamp01((depth + 1) / 2) * kFullCoverage));
    }
    return field;
}

}  // namespace qh
