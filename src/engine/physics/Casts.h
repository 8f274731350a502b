#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/physics/Collider.h"

/// Questions about the enabled colliders, as their transforms stand at this moment. A cast ignores a collider that it
/// starts inside. Directions may have any length. Lists are cleared first, so that callers can reuse them.
namespace qh {

inline constexpr float kEndless = 1000;  ///< Metres.
/// Colliders on this layer are found only by a filter that names it.
inline constexpr std::string_view kIgnoreRaysLayer = "IgnoreRays";

struct CastHit {
    Ref<Collider> collider;
    Vec3 point;  ///< On the collider's surface.
    Vec3 normal;
    float distance = 0;  ///< How far the ray, or the sphere's centre, had travelled.
};

struct CastFilter {
    std::string_view layer = {};  ///< Only this one, when it is given.
    bool hitsTriggers = true;
    Ref<SceneObject> ignoredTree = nullptr;  ///< Left out, with all that hangs below it.
    /// Takes the colliders as physics last saw them. Catching up wakes bodies, and drawing must not change a run.
    bool forDrawing = false;
};

std::optional<CastHit> CastRay(Vec3 origin, Vec3 direction, float distance = kEndless, const CastFilter& filter = {});
std::optional<CastHit> CastSphere(Vec3 origin, float radius, Vec3 direction, float distance = kEndless,
                                  const CastFilter& filter = {});

/// The hits come nearest first.
void CastRayAll(Vec3 origin, Vec3 direction, float distance, std::vector<CastHit>& hits, const CastFilter& filter = {});
void CastSphereAll(Vec3 origin, float radius, Vec3 direction, float distance, std::vector<CastHit>& hits,
                   const CastFilter& filter = {});

/// `volume` is a `Volume::Sphere`, a `Volume::Capsule` or a collider's `WorldVolume`.
void FindOverlapping(const Volume& volume, std::vector<Ref<Collider>>& found, const CastFilter& filter = {});

}  // namespace qh
