#pragma once

#include <span>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace qh {

struct LineDraw {
    Vec3 from;
    Vec3 to;
    Color color;
};

/// Lines over the world that last for the frame in which they are added.
namespace DebugLines {

void Add(Vec3 from, Vec3 to, Color color = kWhite);
/// Three rings, one about each axis.
void AddSphere(Vec3 centre, float radius, Color color);
std::span<const LineDraw> OfThisFrame();

}  // namespace DebugLines
}  // namespace qh
