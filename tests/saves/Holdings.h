#pragma once

#include <string>

namespace qh::savecheck {

/// What a player would miss.
struct Holdings {
    /// What she has in the open house of this run.
    static Holdings Stored();

    bool operator==(const Holdings&) const = default;
    Holdings& operator+=(const Holdings& gain);
    std::string Text() const;

    int days = 0;
    int crystals = 0;
    int keys = 0;
    int looks = 0;     ///< Bought ones.
    int boosters = 0;  ///< Bought for the next day.
};

}  // namespace qh::savecheck
