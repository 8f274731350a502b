#pragma once

#include <string_view>

/// The virtual axes that the game's code reads or writes.
namespace qh::Axes {

inline constexpr std::string_view kHorizontal = "Horizontal";
inline constexpr std::string_view kVertical = "Vertical";
inline constexpr std::string_view kMouseX = "Mouse X";
inline constexpr std::string_view kMouseY = "Mouse Y";
inline constexpr std::string_view kShopSwipe = "ShopSwipe";

}  // namespace qh::Axes

/// The virtual buttons that the game's code reads or writes.
namespace qh::Buttons {

inline constexpr std::string_view kAct = "Act";
inline constexpr std::string_view kPut = "Put";
inline constexpr std::string_view kDrop = "Drop";
inline constexpr std::string_view kReachOut = "ReachOut";
inline constexpr std::string_view kJump = "Jump";

}  // namespace qh::Buttons
