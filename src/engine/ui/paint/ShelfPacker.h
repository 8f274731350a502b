#pragma once

#include <optional>
#include <vector>

#include <glm/ext/vector_int2.hpp>

namespace qh {

/// Finds room for rectangles in a square by lining them up on shelves of similar height.
class ShelfPacker {
public:
    explicit ShelfPacker(int squareSide) : side(squareSide) {}

    /// The rectangle's first pixel, or nothing when the square is full.
    std::optional<glm::ivec2> Reserve(int width, int height);

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };

    int side;
    std::vector<Shelf> shelves;
};

}  // namespace qh
