#pragma once

#include <iterator>

#include "engine/math/RandomStream.h"

namespace qh::playtest {

/// The monkey's own randomness, which leaves the game's alone.
class Dice : public RandomStream {
public:
    using RandomStream::RandomStream;

    bool Chance(float probability) { return Value() < probability; }

    /// `list` must not be empty.
    template <class List>
    auto AnyOf(const List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }
};

}  // namespace qh::playtest
