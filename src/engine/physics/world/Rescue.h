#pragma once

#include <span>

#include "engine/physics/world/RigidBody.h"

namespace qh::physics {

class ShapeTree;

/// Carried things reach into walls and furniture. This gives the shortest move towards the carrier that leaves
/// bodies which have just been let go clear of everything fixed, and with nothing between them and the carrier.
Vec3 WayBackIntoRoom(const ShapeTree& tree, std::span<RigidBody* const> released);

}  // namespace qh::physics
