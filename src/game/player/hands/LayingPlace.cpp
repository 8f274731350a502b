#include "game/player/hands/LayingPlace.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/physics/Casts.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/player/hands/Solids.h"

namespace qh {
namespace {

constexpr float kFlatEnough = 0.7F;    ///< The least upward part of the normal of a surface that things stay on.
constexpr float kDrop = 0.01F;         ///< Metres above the surface, from which it settles.
constexpr float kLiftStep = 0.02F;     ///< Metres.
constexpr float kMostLift = 0.3F;      ///< Metres above the surface, over something that lies there already.
constexpr float kRingSpacing = 0.15F;  ///< Metres between the rings of spots round the one in view.
constexpr int kRings = 3;
constexpr float kSupportSearch = 0.2F;  ///< Metres up and down from the spot in view.

/// The item's solids as they would be, turned by `turn` about its origin.
std::vector<Volume> SolidsTurned(const SceneObject& item, Quat turn) {
    const Vec3 origin = item.GetTransform().Position();
    std::vector<Volume> solids = SolidsOf(item);
    for (Volume& volume : solids) {
        volume.center = origin + turn * (volume.center - origin);
        volume.rotation = turn * volume.rotation;
    }
    return solids;
}

/// The first fixed thing along the line, if things can stay on it there.
std::optional<CastHit> FixedSurfaceAlong(Vec3 from, Vec3 direction, float length, const Ref<SceneObject>& her) {
    std::vector<CastHit> hits;
    CastRayAll(from, direction, length, hits, {.hitsTriggers = false, .ignoredTree = her});
    const auto fixed = std::ranges::find_if(hits, [](const CastHit& hit) { return !hit.collider->AttachedBody(); });
    if (fixed == hits.end() || fixed->normal.y < kFlatEnough) {
        return std::nullopt;
    }
    return *fixed;
}

/// Where the view meets a surface to lay things on. Loose things, such as the baby lying on its table, would carry
/// off what lies on them: the place is then on the surface below where the view meets the first of them.
std::optional<Vec3> SurfaceInView(const Transform& view, float reach, const Ref<SceneObject>& her) {
    const std::optional<CastHit> first =
        CastRay(view.Position(), view.Forward(), reach, {.hitsTriggers = false, .ignoredTree = her});
    if (!first) {
        return std::nullopt;
    }
    if (!first->collider->AttachedBody()) {
        return first->normal.y >= kFlatEnough ? std::optional{first->point} : std::nullopt;
    }
    const std::optional<CastHit> below = FixedSurfaceAlong(first->point, -kUp, reach, her);
    return below ? std::optional{below->point} : std::nullopt;
}

/// The spot itself, then ever farther round it, wherever there is a surface to stand things on: first to either side,
/// where it hides nothing that she looks at, and then nearer to her rather than beyond.
std::vector<Vec3> SpotsAround(Vec3 middle, Vec3 ahead, const Ref<SceneObject>& her) {
    const Vec3 aside{ahead.z, 0, -ahead.x};
    const std::array directions{aside,
                                -aside,
                                Normalized(aside - ahead),
                                Normalized(-aside - ahead),
                                -ahead,
                                Normalized(aside + ahead),
                                Normalized(-aside + ahead),
                                ahead};
    std::vector<Vec3> spots{middle};
    for (int ring = 1; ring <= kRings; ++ring) {
        for (const Vec3& outwards : directions) {
            const Vec3 above = middle + outwards * (kRingSpacing * static_cast<float>(ring)) + kUp * kSupportSearch;
            if (const auto support = FixedSurfaceAlong(above, -kUp, 2 * kSupportSearch, her)) {
                spots.push_back(support->point);
            }
        }
    }
    return spots;
}

}  // namespace

std::optional<LayingPlace> FindLayingPlace(const Transform& view, const Ref<SceneObject>& her, const SceneObject& item,
                                           float reach) {
    const std::optional<Vec3> ground = SurfaceInView(view, reach, her);
    if (!ground) {
        return std::nullopt;
    }
    const Transform& held = item.GetTransform();
    const Quat upright = RotationBetween(held.Up(), kUp) * held.Rotation();
    const Quat turn = upright * glm::conjugate(held.Rotation());
    const std::vector<Volume> solids = SolidsTurned(item, turn);
    if (solids.empty()) {
        return std::nullopt;
    }
    Bounds bounds;
    for (const Volume& solid : solids) {
        bounds.Include(solid.Bounds());
    }
    // Its bottom at the middle of that spot.
    const auto shiftTo = [&](Vec3 spot) {
        return Vec3{spot.x - bounds.Center().x, spot.y + kDrop - bounds.low.y, spot.z - bounds.Center().z};
    };
    const auto placed = [&](Vec3 shift) { return LayingPlace{held.Position() + shift, upright}; };

    // Beside whatever lies where she looks, such as the baby on its table, rather than on top of it.
    for (const Vec3& spot : SpotsAround(*ground, Normalized(Flattened(view.Forward())), her)) {
        if (IsClear(solids, shiftTo(spot), her, Meeting::Anything)) {
            return placed(shiftTo(spot));
        }
    }
    for (float lift = kLiftStep; lift <= kMostLift; lift += kLiftStep) {
        const Vec3 shift = shiftTo(*ground) + kUp * lift;
        if (IsClear(solids, shift, her, Meeting::Anything)) {
            return placed(shift);
        }
    }
    return std::nullopt;
}

}  // namespace qh
