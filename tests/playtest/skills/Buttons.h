#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "playtest/skills/Pilot.h"

namespace qh {
class SceneObject;
}

namespace qh::playtest {

inline constexpr std::string_view kActButton = "ActButton";
inline constexpr std::string_view kPutButton = "PutButton";
inline constexpr std::string_view kThrowButton = "ThrowButton";

/// Where a finger would press the button: a point where its picture or text is drawn, on top of whatever else is drawn
/// there, and where the button would take the touch. None while it is unusable.
std::optional<Vec2> TouchPointOf(const SceneObject& button);
/// The same for the first such button of that name.
std::optional<Vec2> FindButton(std::string_view name);

/// Waits until the button can be pressed and has stopped moving, and taps it.
void Press(Pilot& pilot, std::string_view name, float patience = 5);
/// Presses it until it is gone: panels ignore the taps of their first moment.
void PressAway(Pilot& pilot, std::string_view name);

/// Closes one greeting, message, notice, rating prompt or video. False when none is open.
bool DismissPanel(Pilot& pilot);
/// Closes them until the screen has been clear for a moment.
void DismissPanels(Pilot& pilot);

/// Whether a panel or a video has stopped the game.
bool IsStopped();
/// Runs `step`, and when a panel stops the game meanwhile, closes it and begins the step again.
void GoingOnAfterPanels(Pilot& pilot, const std::function<void()>& step);

}  // namespace qh::playtest
