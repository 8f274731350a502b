#include "playtest/skills/Sight.h"

#include <algorithm>
#include <array>

#include "engine/physics/Casts.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Volume.h"
#include "game/household/objects/Washbasin.h"
#include "game/household/objects/Water.h"
#include "game/player/abilities/AbilityInterfaceSearcher.h"
#include "game/player/interfaces/AbilityInterface.h"
#include "playtest/skills/FloorMap.h"
#include "playtest/skills/Mother.h"

namespace qh::playtest {
namespace {

constexpr float kUnsteadiness = 0.02F;  ///< Metres at the target.
constexpr float kSway = 0.1F;           ///< Metres at her eye.
constexpr float kOffCentre = 0.7F;      ///< Of the way to a collider's surface.

constexpr std::array<Vec3, 7> kSamples{
    {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}, {0, -1, 0}}};

/// A cast that does not catch up with moved colliders leaves the physics as it is.
CastFilter LookingOnly(bool hitsTriggers) {
    return {.hitsTriggers = hitsTriggers, .ignoredTree = mother::Hands().Object(), .forDrawing = true};
}

bool IsSeenThrough(const Collider& collider) {
    return collider.IsTrigger() && !collider.Get<AbilityInterface>();
}

/// What the searcher would hit, nearest first.
std::vector<Ref<Collider>> Seen(Vec3 eye, Vec3 point) {
    const AbilityInterfaceSearcher& searcher = *AbilityInterfaceSearcher::Existing();
    std::vector<CastHit> hits;
    CastSphereAll(eye, searcher.radius, point - eye, searcher.length, hits, LookingOnly(true));
    std::vector<Ref<Collider>> seen;
    for (const CastHit& hit : hits) {
        if (!IsSeenThrough(*hit.collider)) {
            seen.push_back(hit.collider);
        }
    }
    return seen;
}

Ref<Collider> FirstSeen(Vec3 eye, Vec3 point) {
    const std::vector<Ref<Collider>> seen = Seen(eye, point);
    return seen.empty() ? nullptr : seen.front();
}

/// The searcher takes the interfaces of the object that it hits, or else those above it.
bool LeadsTo(const Collider& collider, const SceneObject& target) {
    return &collider.Object() == &target || (!collider.Get<AbilityInterface>() && collider.Object().IsWithin(target));
}

/// The item that alone stands between the eye and the target, or none.
Ref<Item> OnlyItemBefore(Vec3 eye, Vec3 point, const SceneObject& target) {
    Ref<Item> cover;
    for (const Ref<Collider>& collider : Seen(eye, point)) {
        if (LeadsTo(*collider, target)) {
            return cover;
        }
        const Ref<Item> item = collider->Object().GetInParents<Item>();
        if (!item || (cover && item != cover)) {
            return nullptr;
        }
        cover = item;
    }
    return nullptr;
}

}  // namespace

Sight::Sight(const SceneObject& wanted) : target(wanted), middle(wanted.GetTransform().Position()) {
    std::vector<Volume> volumes;
    for (const Ref<Collider>& collider : wanted.GetAllInChildren<Collider>()) {
        if (collider->IsRunning() && !IsSeenThrough(*collider) && LeadsTo(*collider, wanted)) {
            volumes.push_back(collider->WorldVolume());
        }
    }
    std::ranges::stable_sort(volumes, std::greater(), &Volume::Capacity);
    for (const Vec3& sample : kSamples) {
        for (const Volume& volume : volumes) {
            points.push_back(volume.center +
                             volume.rotation * (sample * (volume.halfCore + volume.radius) * kOffCentre));
        }
    }
    if (!points.empty()) {
        middle = points.front();
    }
}

bool Sight::IsPlainFrom(Vec3 eye) const {
    return PointSeenFrom(eye, kUnsteadiness, kSway).has_value();
}

Vec3 Sight::BestPointFrom(Vec3 eye) const {
    for (const float margin : {2 * kUnsteadiness, kUnsteadiness, kUnsteadiness / 2}) {
        if (const std::optional<Vec3> point = PointSeenFrom(eye, margin, 0)) {
            return *point;
        }
    }
    return middle;
}

std::optional<Vec3> Sight::PointSeenFrom(Vec3 eye, float margin, float sway) const {
    for (const Vec3& point : points) {
        const Quat facing = RotationFacing(point - eye);
        const Vec3 right = facing * kRight;
        const Vec3 up = facing * kUp;
        const auto finds = [&](Vec3 miss) { return Finds(eye + miss * sway, point + miss * margin); };
        if (std::ranges::all_of(std::array{Vec3(0), up, -up, right, -right}, finds)) {
            return point;
        }
    }
    return std::nullopt;
}

bool Sight::Finds(Vec3 eye, Vec3 point) const {
    const Ref<Collider> seen = FirstSeen(eye, point);
    // It may have been eaten or burnt while she walked.
    return seen && target && LeadsTo(*seen, *target);
}

Ref<Item> Sight::Cover() const {
    const Vec3 eyeLevel = kUp * mother::Eye().y;
    Ref<Item> cover;
    // From the nearest place where only an item that she can take stands between her eye and it.
    const auto isBehindCover = [&](Vec3 place) {
        const float distance = glm::length(Flattened(middle - place));
        if (distance < kNearestView || distance > kFarthestView) {
            return false;
        }
        const Vec3 eye = place + eyeLevel;
        for (const Vec3& point : points) {
            const Ref<Item> item = target ? OnlyItemBefore(eye, point, *target) : nullptr;
            if (item && Sight(item->Object()).IsPlainFrom(eye)) {
                cover = item;
                return true;
            }
        }
        return false;
    };
    if (!isBehindCover(Flattened(mother::Feet()))) {
        FloorMap().FindRoute(mother::Feet(), isBehindCover);
    }
    return cover;
}

Ref<Washbasin> Sight::CoveringBasin() const {
    const Ref<Collider> seen = FirstSeen(middle + kUp * mother::Eye().y, middle);
    const bool isUnderWater = seen && !LeadsTo(*seen, *target) && seen->Object().GetInParents<Water>();
    return isUnderWater ? seen->Object().GetInParents<Washbasin>() : nullptr;
}

bool IsInView(const SceneObject& target) {
    const Sight sight(target);
    const Vec3 eyeLevel = kUp * mother::Eye().y;
    const auto hasView = [&](Vec3 place) {
        const float distance = glm::length(Flattened(sight.Middle() - place));
        return distance > kNearestView && distance < kFarthestView && sight.IsPlainFrom(place + eyeLevel);
    };
    return hasView(Flattened(mother::Feet())) || FloorMap().FindRoute(mother::Feet(), hasView);
}

bool IsOffered(const SceneObject& target) {
    const auto isOnTarget = [&target](const Ref<AbilityInterface>& found) {
        return found && &found->Object() == &target;
    };
    return std::ranges::any_of(AbilityInterfaceSearcher::Existing()->foundInterfaces, isOnTarget);
}

bool IsClearShot(Vec3 from, Vec3 to, float radius, float allowance) {
    return !CastSphere(from, radius, to - from, glm::distance(from, to) - allowance, LookingOnly(false));
}

Ref<Collider> TriggerOf(const SceneObject& object) {
    const std::vector<Ref<Collider>> colliders = object.GetAllInChildren<Collider>();
    const auto found = std::ranges::find_if(colliders, [](const Ref<Collider>& each) { return each->IsTrigger(); });
    return found != colliders.end() ? *found : nullptr;
}

}  // namespace qh::playtest
