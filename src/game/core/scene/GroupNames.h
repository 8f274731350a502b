/*
 * Compile-time keys for looking up lists of scene objects by name. `Groups::SetStateIn` and
 * `Groups::FindIn` compare them exactly, case and spaces included, so a value must match the
 * scene's spelling to the letter. A mismatch raises no error: switching then does nothing, and a
 * lookup gives null.
 */
#pragma once

#include <string_view>

/// The `Groups` that the code switches or reads. templates/groups.yaml says which objects they hold.
namespace qh::GroupNames {

// These three values contain a space, unlike the ones below; it is part of the key.
inline constexpr std::string_view kActButton = "Button Act";
inline constexpr std::string_view kPutButton = "Button Put";
inline constexpr std::string_view kThrowButton = "Button Throw";

inline constexpr std::string_view kBtnStart = "BtnStart";
inline constexpr std::string_view kStartPanel = "StartPanel";
inline constexpr std::string_view kShopAndCrystals = "ShopAndCrystals";
inline constexpr std::string_view kBoostersIcons = "BoostersIcons";
inline constexpr std::string_view kCanvases = "Canvases";

inline constexpr std::string_view kFinger = "Finger";
inline constexpr std::string_view kSwipeFinger = "SwipeFinger";
inline constexpr std::string_view kRotator = "Rotator";
inline constexpr std::string_view kJoystickHint = "JoystickHint";
inline constexpr std::string_view kLookAroundHint = "LookAroundHint";
inline constexpr std::string_view kScaleHint = "ScaleHint";
inline constexpr std::string_view kShopHint = "ShopHint";
inline constexpr std::string_view kStartHint = "StartHint";

inline constexpr std::string_view kKitchenWaterTap = "KitchenWaterTap";
inline constexpr std::string_view kTelephone = "Telephone";

}  // namespace qh::GroupNames
