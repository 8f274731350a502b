#pragma once

#include "engine/scene/Component.h"

namespace qh {

/// Whether a collider is part of the floor, which soils items, takes stains and catches splinters.
inline bool IsFloor(const Component& collider) {
    return collider.Object().tag == "Floor";
}

}  // namespace qh
