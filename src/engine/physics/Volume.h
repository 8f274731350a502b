#pragma once

#include <optional>

#include "engine/math/Bounds.h"

namespace qh {

/// How far something is from a volume.
struct Gap {
    float distance = 0;  ///< Negative inside.
    Vec3 normal = kUp;   ///< Points out of the volume.
    Vec3 point;          ///< On the volume's surface.
};

/// Where a moving sphere first touches a volume.
struct SweepHit {
    float travel = 0;
    Vec3 normal;
    Vec3 point;
};

/// The space that a collider takes up: all points within `radius` of a box-shaped core. A box has no radius, the core
/// of a sphere is a point, and that of a capsule is a line along y.
struct Volume {
    static Volume Sphere(Vec3 middle, float sphereRadius);
    static Volume Capsule(Vec3 from, Vec3 to, float capsuleRadius);

    bool IsBox() const { return radius == 0; }
    float Capacity() const;
    qh::Bounds Bounds() const;
    /// This volume, given in the space of something at that pose, in the space around it.
    Volume Placed(Vec3 position, Quat turn) const;
    Volume Shifted(Vec3 offset) const { return {center + offset, rotation, halfCore, radius}; }

    Gap GapTo(Vec3 point) const;
    /// `round` is a sphere or a capsule.
    Gap GapTo(const Volume& round) const;
    /// A negative margin asks for an overlap at least that deep.
    bool IsWithin(float margin, const Volume& other) const;
    /// Nothing when the sphere misses or starts inside. `direction` has length 1.
    std::optional<SweepHit> Sweep(Vec3 origin, float sphereRadius, Vec3 direction, float maxTravel) const;

    bool operator==(const Volume&) const = default;

    Vec3 center;
    Quat rotation = kNoRotation;
    Vec3 halfCore;
    float radius = 0;
};

}  // namespace qh
