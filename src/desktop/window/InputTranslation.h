#pragma once

#include <optional>

#include "engine/input/InputEvent.h"

union SDL_Event;

namespace qh {

/// What a touch, mouse, key or focus event of the window means to the game, if anything.
/// The window measures `points` for the mouse and `pixels` for the game; they differ on a scaled display.
std::optional<InputEvent> TranslateInput(const SDL_Event& event, Vec2 points, Vec2 pixels);

}  // namespace qh
