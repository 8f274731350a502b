#pragma once

#include <optional>
#include <vector>

#include <glm/ext/vector_int2.hpp>

namespace qh {

/// Finds room for rectangles in a larger one by lining them up on shelves of similar height.
class ShelfPacker {
public:
    explicit ShelfPacker(glm::ivec2 wholeSize) : size(wholeSize) {}

    /// The rectangle's first pixel, or nothing when there is no room left.
    std::optional<glm::ivec2> Reserve(int width, int height);

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };

    glm::ivec2 size;
    std::vector<Shelf> shelves;
};

}  // namespace qh
