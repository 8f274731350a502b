/*
 * Hands out places in a fixed area from shelves stacked towards larger y. A request takes the
 * first shelf of suitable height with enough width left, or opens a new shelf after the last;
 * space is not given back.
 */
#include "engine/ui/paint/ShelfPacker.h"

#include <algorithm>

namespace qh {
namespace {

constexpr int kShelfStep = 16;  ///< Pixels.

}  // namespace

std::optional<glm::ivec2> ShelfPacker::Reserve(int width, int height) {
    // Rounds up to a multiple of the step, so heights 17 to 32 all ask for 32.
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
        // A shelf may be half as high again at most: a request for 32 accepts 48 but not 64.
        const bool suits = candidate.height >= shelfHeight && 2 * candidate.height <= 3 * shelfHeight;
        return suits && candidate.used + width <= size.x;
    });
    if (shelf == shelves.end()) {
        const int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
        if (width > size.x || y + shelfHeight > size.y) {
            return std::nullopt;
        }
        shelf = shelves.insert(shelves.end(), {y, shelfHeight, 0});
    }
    const glm::ivec2 corner(shelf->used, shelf->y);
    shelf->used += width;
    return corner;
}

}  // namespace qh
