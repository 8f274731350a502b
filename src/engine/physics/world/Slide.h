#pragma once

#include <vector>

#include "engine/physics/CapsuleMover.h"
#include "engine/physics/world/Shape.h"

namespace qh::physics {

class ShapeTree;

/// Works out how far a mover's capsule gets, sliding along what is in its way.
class Slide {
public:
    struct Result {
        Vec3 travelled;
        bool grounded = false;
    };

    Result Run(const ShapeTree& tree, const Shape& mover, Vec3 motion, std::vector<Bump>& bumps);

private:
    struct Obstacle {
        const Shape* shape = nullptr;
        bool blocks = false;
        float depth = 0;  ///< How deep the capsule was in it to begin with; it may not get any deeper.
        bool bumped = false;
    };

    bool PushOut(Volume& capsule, float easing);

    std::vector<Obstacle> obstacles;
};

}  // namespace qh::physics
