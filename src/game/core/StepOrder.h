#pragma once

/// The components whose place within a step matters. All others have order 0.
namespace qh::StepOrder {

/// Sets the day up before any other component's first frame.
inline constexpr int kGameController = -100;
inline constexpr int kWalker = 10;
inline constexpr int kShaker = 20;
inline constexpr int kCameraController = 30;
/// Projected after the camera has moved, or they would trail it by a frame.
inline constexpr int kMarkers = 40;
/// Turns the button writes of the whole frame into edges.
inline constexpr int kInputManager = 100;

}  // namespace qh::StepOrder
