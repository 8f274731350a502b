/*
 * Decides from trigger, body, layer and owner data whether the simulation moves a shape and
 * whether two shapes can touch.
 */
#include "engine/physics/world/Shape.h"

#include "engine/physics/world/RigidBody.h"

namespace qh::physics {

bool Shape::IsLoose() const {
    return !isTrigger && body != nullptr && !body->kinematic;
}

bool Shape::Meets(const Shape& other) const {
    if (this == &other || (layerBit & other.ignoredLayerBits) != 0 || (other.layerBit & ignoredLayerBits) != 0) {
        return false;
    }
    // Shapes without an owner still meet each other; only a shared owner rules a pair out.
    return !owner || owner != other.owner;
}

}  // namespace qh::physics
