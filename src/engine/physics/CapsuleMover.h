#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace qh {

/// Something that a mover ran into.
struct Bump {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;  ///< Points away from that thing.
};

/// The upright capsule of a walking character, which slides along walls and over low edges, and steps round what stops
/// it when that is narrow enough.
///
/// It passes through what hangs below it and through loose or small things. Its transform may be written directly, even
/// into a seat: it is never thrown out, but walking gets it no deeper and soon frees it.
class CapsuleMover : public CapsuleCollider {
public:
    void Created() override;
    void Destroyed() override;

    void Move(Vec3 motion);

    /// These three tell of the last `Move`.
    bool IsGrounded() const { return grounded; }
    Vec3 Velocity() const { return velocity; }
    const std::vector<Bump>& Bumps() const { return bumps; }

private:
    bool grounded = false;
    Vec3 velocity;
    std::vector<Bump> bumps;
};

}  // namespace qh
