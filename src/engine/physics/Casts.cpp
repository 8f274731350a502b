/*
 * Answers ray, sphere and overlap queries against the shapes of the physics world. Rays are
 * spheres of radius 0, so the casts share one path: the tree proposes shapes, the sieve drops
 * those the filter excludes, and an exact sweep decides. The callers differ in what they do with a
 * hit, either keeping the nearest or collecting them all.
 */
#include "engine/physics/Casts.h"

#include <algorithm>

#include "engine/physics/world/PhysicsWorld.h"

namespace qh {
namespace {

using physics::Shape;

/// A filter, ready to be tried on many shapes.
class Sieve {
public:
    Sieve(const CastFilter& castFilter, physics::Space& space)
        : filter(castFilter),
          layerBits(filter.layer.empty() ? ~space.LayerBit(kIgnoreRaysLayer) : space.LayerBit(filter.layer)) {}

    bool Passes(const Shape& shape) const {
        return (shape.layerBit & layerBits) != 0 && (filter.hitsTriggers || !shape.isTrigger) &&
               !(filter.ignoredTree && shape.collider->Object().IsWithin(*filter.ignoredTree));
    }

private:
    // Only a reference, so the filter must outlive the sieve.
    const CastFilter& filter;
    std::uint32_t layerBits;
};

/// `found` may shorten `distance`.
template <class Found>
void Cast(Vec3 origin, float radius, Vec3 direction, const float& distance, const CastFilter& filter,
          const Found& found) {
    // The direction may have any length, as distance is measured along the unit vector. A zero
    // direction hits nothing.
    const Vec3 heading = Normalized(direction);
    if (heading == Vec3{0}) {
        return;
    }
    physics::Space& space = physics::PhysicsWorld::Current().space;
    const Sieve sieve(filter, space);
    // Casts for drawing take the tree as it stands, without asking for a synced one.
    physics::ShapeTree& tree = filter.forDrawing ? space.Unsynced() : space.Synced();
    tree.ForEachAlong(origin, radius, heading, distance, [&](const Shape& shape) {
        if (!sieve.Passes(shape)) {
            return;
        }
        // Reads distance anew for each shape, so a hit that shortened it narrows the later sweeps.
        if (const auto touch = shape.volume.Sweep(origin, radius, heading, distance)) {
            found(CastHit{shape.collider, touch->point, touch->normal, touch->travel});
        }
    });
}

}  // namespace

std::optional<CastHit> CastRay(Vec3 origin, Vec3 direction, float distance, const CastFilter& filter) {
    return CastSphere(origin, 0, direction, distance, filter);
}

std::optional<CastHit> CastSphere(Vec3 origin, float radius, Vec3 direction, float distance, const CastFilter& filter) {
    std::optional<CastHit> nearest;
    Cast(origin, radius, direction, distance, filter, [&](const CastHit& hit) {
        nearest = hit;
        // Cast holds a reference to this same variable. With a reach of 10, a hit at 8 cuts the
        // search to 8 and one at 3 then replaces it, so the last hit kept is the nearest. The
        // caller's value is untouched.
        distance = hit.distance;
    });
    return nearest;
}

void CastRayAll(Vec3 origin, Vec3 direction, float distance, std::vector<CastHit>& hits, const CastFilter& filter) {
    CastSphereAll(origin, 0, direction, distance, hits, filter);
}

void CastSphereAll(Vec3 origin, float radius, Vec3 direction, float distance, std::vector<CastHit>& hits,
                   const CastFilter& filter) {
    // The caller's old hits go even if the cast finds nothing.
    hits.clear();
    Cast(origin, radius, direction, distance, filter, [&hits](const CastHit& hit) { hits.push_back(hit); });
    // The tree does not hand out shapes by distance, so the order is made here; hits at equal
    // distance come in no set order.
    std::ranges::sort(hits, {}, &CastHit::distance);
}

void FindOverlapping(const Volume& volume, std::vector<Ref<Collider>>& found, const CastFilter& filter) {
    found.clear();
    physics::Space& space = physics::PhysicsWorld::Current().space;
    const Sieve sieve(filter, space);
    space.Synced().ForEachNear(volume.Bounds(), [&](const Shape& shape) {
        // The tree is asked only by bounding box; the exact test against the volume follows here.
        if (sieve.Passes(shape) && shape.volume.IsWithin(0, volume)) {
            found.push_back(shape.collider);
        }
    });
}

}  // namespace qh
