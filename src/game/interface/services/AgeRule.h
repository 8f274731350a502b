#pragma once

#include <string_view>

namespace qh {

/// Holds the player's age in whole years, once the age gate has asked for it.
inline constexpr std::string_view kAgeKey = "AgeSettings";
/// Until then the player counts as a child.
inline constexpr int kAssumedAge = 12;

constexpr bool IsAgeRestricted(int age) {
    constexpr int kFirstUnrestrictedAge = 13;
    return age < kFirstUnrestrictedAge;
}

}  // namespace qh
