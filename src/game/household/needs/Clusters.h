#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace qh {

/// Gathers the points around the first that is left, again and again, joins the groups whose middles are within `reach`
/// of each other, and gives the middle of each.
std::vector<Vec3> ClusterCentres(std::vector<Vec3> points, float reach);

}  // namespace qh
