/*
 * Measures gaps, overlaps and sphere sweeps between volumes. Nearly everything is reduced to one
 * question, how far a point is from a box around the origin: the query is turned into the volume's
 * own space, answered against the core, and brought back by `InWorld`, which adds the radius. A
 * round partner is a point or a line with its own radius taken off afterwards. Only two boxes need
 * another method, a search for a separating axis.
 */
#include "engine/physics/Volume.h"

#include <algorithm>
#include <cmath>

namespace qh {
namespace {

constexpr float kTouching = 1e-4F;  ///< Metres.
constexpr float kParallel = 1e-6F;
constexpr int kSweepRounds = 32;
constexpr int kBisections = 14;

/// The gap between a point and the core, both in the volume's own space.
Gap GapToCore(Vec3 halfCore, Vec3 point) {
    const Vec3 nearest = glm::clamp(point, -halfCore, halfCore);
    const float distance = glm::length(point - nearest);
    if (distance > 0) {
        return {distance, (point - nearest) / distance, nearest};
    }
    // Inside, or exactly on the surface, the way out is through the nearest face. With half sizes
    // 1, 2, 3 and the point at x = 0.5, the depths are 0.5, 2, 3, so the gap is -0.5 along x.
    const Vec3 depths = halfCore - glm::abs(point);
    int axis = depths.x <= depths.y ? 0 : 1;
    axis = depths[axis] <= depths.z ? axis : 2;
    Vec3 normal{0};
    normal[axis] = Sign(point[axis]);
    return {-depths[axis], normal, point + normal * depths[axis]};
}

/// The distance to a convex shape has one valley along any line, so its slope can be bisected.
Gap GapToCore(Vec3 halfCore, Vec3 from, Vec3 to) {
    const Vec3 along = to - from;
    const Gap atFrom = GapToCore(halfCore, from);
    // If the gap does not shrink when leaving an end, that end is the nearest point. This also
    // answers for a sphere, whose two ends coincide and make `along` zero.
    if (glm::dot(atFrom.normal, along) >= 0) {
        return atFrom;
    }
    const Gap atTo = GapToCore(halfCore, to);
    if (glm::dot(atTo.normal, along) <= 0) {
        return atTo;
    }
    Gap gap;
    // Each round keeps the half that holds the valley, so 14 of them narrow the line to 1/16384 of
    // its length.
    for (int round = 0; round < kBisections; ++round) {
        const Vec3 middle = (from + to) * 0.5F;
        gap = GapToCore(halfCore, middle);
        (glm::dot(gap.normal, along) < 0 ? from : to) = middle;
    }
    return gap;
}

Gap InWorld(const Volume& volume, const Gap& coreGap) {
    const Vec3 normal = volume.rotation * coreGap.normal;
    const Vec3 onCore = volume.center + volume.rotation * coreGap.point;
    // Growing the core by the radius moves its surface outwards along the normal and shortens the
    // gap by as much.
    return {coreGap.distance - volume.radius, normal, onCore + normal * volume.radius};
}

/// Two boxes are apart exactly when one of their face normals, or a cross product of two, separates them.
bool BoxesAreWithin(float margin, const Volume& first, const Volume& second) {
    const glm::mat3 firstAxes = glm::mat3_cast(first.rotation);
    const glm::mat3 secondAxes = glm::mat3_cast(second.rotation);
    const auto separates = [&](Vec3 axis) {
        const float length = glm::length(axis);
        // A vector times a matrix gives its parts along the columns, here the axis as the box sees
        // it. Cross products are shorter than 1, which stretches both sides of the comparison
        // alike, so the margin must be scaled too. Nearly parallel edges give almost no axis and
        // are passed over.
        const float reach = glm::dot(glm::abs(axis * firstAxes), first.halfCore) +
                            glm::dot(glm::abs(axis * secondAxes), second.halfCore);
        return length > kTouching && std::abs(glm::dot(second.center - first.center, axis)) > reach + margin * length;
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(firstAxes[i]) || separates(secondAxes[i])) {
            return false;
        }
        for (int j = 0; j < 3; ++j) {
            if (separates(glm::cross(firstAxes[i], secondAxes[j]))) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

Volume Volume::Sphere(Vec3 middle, float sphereRadius) {
    // The radius may not reach zero, because `IsBox` would then take the sphere for a box.
    return {middle, kNoRotation, Vec3{0}, std::max(sphereRadius, kTouching)};
}

Volume Volume::Capsule(Vec3 from, Vec3 to, float capsuleRadius) {
    Volume capsule = Sphere((from + to) * 0.5F, capsuleRadius);
    // Equal ends give no direction to turn to, and leave a sphere.
    if (from != to) {
        capsule.rotation = RotationBetween(kUp, to - from);
        capsule.halfCore.y = glm::distance(from, to) / 2;
    }
    return capsule;
}

float Volume::Capacity() const {
    // This is the content of the box around the volume, so a ball of radius 0.5 counts as 1.
    const Vec3 size = (halfCore + radius) * 2.0F;
    return size.x * size.y * size.z;
}

Bounds Volume::Bounds() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 reach =
        glm::abs(axes[0]) * halfCore.x + glm::abs(axes[1]) * halfCore.y + glm::abs(axes[2]) * halfCore.z + radius;
    return {center - reach, center + reach};
}

Volume Volume::Placed(Vec3 position, Quat turn) const {
    return {position + turn * center, turn * rotation, halfCore, radius};
}

Gap Volume::GapTo(Vec3 point) const {
    return InWorld(*this, GapToCore(halfCore, glm::conjugate(rotation) * (point - center)));
}

Gap Volume::GapTo(const Volume& round) const {
    const Quat toLocal = glm::conjugate(rotation);
    const Vec3 middle = toLocal * (round.center - center);
    const Vec3 half = toLocal * (round.rotation * round.halfCore);
    Gap gap = InWorld(*this, GapToCore(halfCore, middle - half, middle + half));
    // Only the distance accounts for the other's radius; the normal and the point stay those of
    // this volume.
    gap.distance -= round.radius;
    return gap;
}

bool Volume::IsWithin(float margin, const Volume& other) const {
    if (!other.IsBox()) {
        return GapTo(other).distance <= margin;
    }
    // `GapTo` needs a round argument, so a box is put on the left; the distance is the same either
    // way.
    return IsBox() ? BoxesAreWithin(margin, *this, other) : other.GapTo(*this).distance <= margin;
}

// The volume lies wholly behind the plane at its nearest point, so the sphere can always advance to that plane.
std::optional<SweepHit> Volume::Sweep(Vec3 origin, float sphereRadius, Vec3 direction, float maxTravel) const {
    const Quat toLocal = glm::conjugate(rotation);
    const Vec3 start = toLocal * (origin - center);
    const Vec3 heading = toLocal * direction;
    Gap gap = GapToCore(halfCore, start);
    // A sphere against the volume is treated as its centre against the core grown by both radii.
    const float reach = radius + sphereRadius;
    if (gap.distance < reach) {
        return std::nullopt;
    }
    float travel = 0;
    for (int round = 0; round < kSweepRounds; ++round) {
        // The part of each metre travelled that goes straight at the plane. Close to zero or
        // below, the sphere slides past or moves away and can never reach what lies behind it.
        const float closing = -glm::dot(heading, gap.normal);
        if (closing < kParallel) {
            return std::nullopt;
        }
        // With a gap of 3, a reach of 1 and a closing part of 0.5, the sphere can advance 4.
        travel += (gap.distance - reach) / closing;
        if (travel > maxTravel) {
            return std::nullopt;
        }
        gap = GapToCore(halfCore, start + heading * travel);
        if (gap.distance - reach < kTouching) {
            // On a box's very surface only the face gives a direction.
            const Gap touch = InWorld(*this, reach > 0 ? gap : GapToCore(halfCore, gap.point));
            return SweepHit{travel, touch.normal, touch.point};
        }
    }
    return std::nullopt;
}

}  // namespace qh
