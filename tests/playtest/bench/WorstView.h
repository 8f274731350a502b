#pragma once

#include <vector>

#include "engine/math/Math.h"

/// The search for the views that cost most to draw. Unlike play, it opens doors and turns her head by itself.
namespace qh::playtest {

class MeteredRun;

/// Where her eyes are.
struct Viewpoint {
    Vec3 eye;
    Vec3 degrees;
};

void OpenAllDoors(MeteredRun& run);

/// Looks all round, up and down from every place where she can stand, `spacing` metres apart. Gives the few views with
/// the most triangles and the few with the most draw calls, the interface left aside.
std::vector<Viewpoint> FindHeaviestViews(float spacing);

/// Her arms come along. It holds until the game's next frame.
void LookFrom(const Viewpoint& viewpoint);

}  // namespace qh::playtest
