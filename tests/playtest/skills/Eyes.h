#pragma once

#include "engine/math/Bounds.h"
#include "engine/render/picking/IdPicture.h"
#include "engine/scene/Component.h"

namespace qh {
struct DrawList;
}

/// What she sees of the world: the meshes as this frame draws them, and nothing that only collides.
namespace qh::playtest::eyes {

/// Pixels along each side of the small picture in which she looks at one thing; more for a thin one.
inline constexpr float kGlanceSize = 32;

/// Has the meshes keep what the pictures need after the graphics device has its copy. For a run that she plays.
void Open();

/// The world as drawn this frame, from everywhere at once.
const DrawList& World();

/// The box round what is drawn of the object and what hangs below it; empty when nothing of it is drawn.
Bounds DrawnBox(const SceneObject& object);

/// Whether a pixel shows the object, or something that hangs below it.
bool Shows(const IdPicture& picture, int x, int y, const SceneObject& object);

/// A small square picture from `eye` of the middle of `box`, wide enough to hold it. What she holds moves with her
/// view, so it is left out: the picture is what she would see from there of the box. `only`, when given, is all that
/// is drawn, in a picture of its own that the next glance at everything leaves alone.
/// `detail` multiplies the pixels along each side, within a limit.
const IdPicture& Glance(Vec3 eye, const Bounds& box, const SceneObject* only = nullptr, float detail = 1);

/// What she would see drawn straight ahead from `eye` through `point`, on it or beyond it; null for nothing. What she
/// holds is left out, as in a glance.
const SceneObject* SeenThrough(Vec3 eye, Vec3 point);

/// What the middle of her view shows on the screen right now, what she holds included. Null for nothing.
const SceneObject* InTheMiddle();

}  // namespace qh::playtest::eyes
