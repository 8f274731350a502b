#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Box.h"

namespace qh::playtest {

/// The opacity below which she sees nothing.
inline constexpr float kFaintest = 0.1F;

/// How opaque the element's own picture or text is drawn: its colour's alpha times every fading group above it. 0 when
/// it draws nothing, is hidden, or is scaled away.
float DrawnOpacity(const SceneObject& element);
/// The part of its box that shows on the screen, inside every mask above it. None when that has no area, and for an
/// element of a world canvas.
std::optional<Box> DrawnBox(const SceneObject& element);
/// Whether its picture or text is drawn on the screen with area and opacity.
bool IsDrawn(const SceneObject& element);
/// The drawn box of the element's own picture or text, or else of the first thing drawn below it.
std::optional<Box> DrawnPartOf(const SceneObject& element);

/// The frontmost element of the screen canvases whose picture or text is drawn at that pixel, where a sprite's clear
/// parts let what is behind show through.
Ref<SceneObject> DrawnElementAt(Vec2 pixel);

}  // namespace qh::playtest
