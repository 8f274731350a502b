#pragma once

#include <optional>
#include <vector>

#include "engine/physics/CapsuleMover.h"
#include "engine/physics/world/Shape.h"

namespace qh::physics {

class ShapeTree;

/// Works out how far a mover's capsule gets, sliding along what is in its way. Head on, sliding gets it nowhere; so
/// when it is stopped by something that it can step round, it steps aside towards the nearer end of it.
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

    Result Along(const ShapeTree& tree, const Shape& mover, Vec3 motion, std::vector<Bump>& bumps);
    bool PushOut(Volume& capsule, float easing);
    /// A sideways motion that gets the capsule round what stops it, when that is narrow enough to step round.
    std::optional<Vec3> Detour(const ShapeTree& tree, const Shape& mover, Vec3 motion) const;

    std::vector<Obstacle> obstacles;
};

}  // namespace qh::physics
