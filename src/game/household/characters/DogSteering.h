#pragma once

#include "engine/math/Math.h"

namespace qh {

class Transform;

/// Bends the dog's course away from what its nose is about to run into. It finds no paths.
class DogSteering {
public:
    /// Looks for an obstacle ahead of `nose`; once every physics step.
    void Probe(const Transform& nose);
    /// The way to go when the target lies in `direction`, which is of length 1.
    Vec3 Heading(Vec3 direction) const;

private:
    Vec3 correction{0};     ///< Sideways, away from the obstacle.
    float hitDistance = 0;  ///< Metres to it.
};

}  // namespace qh
