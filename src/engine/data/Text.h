#pragma once

#include <string>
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

/// The text with every `from`, which must not be empty, replaced by `to`.
inline std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (size_t at = text.find(from); at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

}  // namespace qh
