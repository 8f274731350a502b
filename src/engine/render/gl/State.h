#pragma once

#include "engine/math/Color.h"

namespace qh::gl {

enum class Blend { Off, Straight, Premultiplied };
enum class Depth { Off, Test, TestAndWrite };
enum class Faces { Both, Front, Back };

/// How triangles reach the screen. Every pass sets all of it, so none depends on the one before.
struct State {
    Blend blend = Blend::Off;
    Depth depth = Depth::Off;
    Faces faces = Faces::Both;  ///< The faces that are drawn; a front face runs clockwise on the screen.
    bool inFront = false;       ///< Squeezes depth into a slice that is nearer than the whole world.
};

void Apply(const State& state);
/// Clears the colour and the depth of the bound target.
void Clear(Color color);

}  // namespace qh::gl
