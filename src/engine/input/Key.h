/*
 * Lists the known keys and gives each a text name. A key's value is its index in the name table
 * and its bit in the key sets of InputState, so the enum, the names and the count have to change
 * together.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace qh {

// clang-format off
/// A place on the keyboard, whatever the layout prints on it. Letters and digits are in order.
enum class Key : std::uint8_t {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Return, Escape, Tab, Backspace,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    LeftArrow, RightArrow, UpArrow, DownArrow,
};

// Counts None as well. DownArrow must stay the last key, or those after it fall outside the table
// and the sets.
inline constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::DownArrow) + 1;

// In the order of the enum. A missing name still compiles and leaves an empty one at the end.
inline constexpr std::array<std::string_view, kKeyCount> kKeyNames{
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Digit0", "Digit1", "Digit2", "Digit3", "Digit4", "Digit5", "Digit6", "Digit7", "Digit8", "Digit9",
    "Space", "Return", "Escape", "Tab", "Backspace",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "LeftArrow", "RightArrow", "UpArrow", "DownArrow",
};
// clang-format on

constexpr const auto& EnumNames(Key /*tag*/) {
    return kKeyNames;
}

constexpr std::string_view KeyName(Key key) {
    return kKeyNames[static_cast<std::size_t>(key)];
}

}  // namespace qh
