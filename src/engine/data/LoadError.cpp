/*
 * Words the message for an unknown name and suggests the known name with the smallest edit
 * distance to it.
 */
#include "engine/data/LoadError.h"

#include <algorithm>
#include <numeric>

#include <fmt/core.h>

namespace qh {
namespace {

/// Longer names are compared by their beginning only.
constexpr size_t kLongestCompared = 200;

// Keeps one row of the Levenshtein table: before each letter of a, row[i] is the distance from the
// letters so far to the first i letters of b. "sped" against "speed" gives 1.
size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : a) {
        size_t diagonal = row[0]++;
        for (size_t i = 0; i < b.size(); ++i) {
            const size_t replaced = diagonal + (letter == b[i] ? 0 : 1);
            diagonal = row[i + 1];
            row[i + 1] = std::min({replaced, row[i] + 1, row[i + 1] + 1});
        }
    }
    return row.back();
}

}  // namespace

std::string UnknownName(std::string_view kind, std::string_view name, const std::vector<std::string_view>& known) {
    std::string message = fmt::format("unknown {} \"{}\"", kind, name);
    // Of equally near names the first wins, and an empty list gives end, hence no suggestion.
    const auto nearest = std::ranges::min_element(known, {}, [name](std::string_view candidate) {
        return EditDistance(name.substr(0, kLongestCompared), candidate.substr(0, kLongestCompared));
    });
    if (nearest != known.end()) {
        message += fmt::format("; the nearest is \"{}\"", *nearest);
    }
    return message;
}

}  // namespace qh
