#pragma once

#include <string_view>
#include <utility>

namespace qh {

/// What stands before the first `separator` and what stands after it; without one, the whole text and nothing.
constexpr std::pair<std::string_view, std::string_view> SplitAt(std::string_view text, char separator) {
    const size_t at = text.find(separator);
    if (at == std::string_view::npos) {
        return {text, {}};
    }
    return {text.substr(0, at), text.substr(at + 1)};
}

}  // namespace qh
