#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace qh {
class Item;
class Washbasin;
}  // namespace qh

namespace qh::playtest {

/// Metres along the floor, as far as her neck and her reach allow.
inline constexpr float kNearestView = 0.5F;
inline constexpr float kFarthestView = 4.2F;

/// The points of an object at which she can aim to be offered its interfaces, as it stands at this moment.
class Sight {
public:
    explicit Sight(const SceneObject& wanted);

    /// Whether she would find it from `eye` even with an unsteady aim, or from a hand's width away.
    bool IsPlainFrom(Vec3 eye) const;
    /// The point that leaves her aim the most room; the middle when none is seen.
    Vec3 BestPointFrom(Vec3 eye) const;
    Vec3 Middle() const { return middle; }
    /// An item that hides it from a place that she can walk to, and that she can take from there; or none.
    Ref<Item> Cover() const;
    /// The basin whose running water hides it, or none.
    Ref<Washbasin> CoveringBasin() const;

private:
    /// The most central point that she finds even when she misses it by `margin` and her eye is `sway` metres off.
    std::optional<Vec3> PointSeenFrom(Vec3 eye, float margin, float sway) const;
    bool Finds(Vec3 eye, Vec3 point) const;

    Ref<const SceneObject> target;
    std::vector<Vec3> points;
    Vec3 middle;
};

/// Whether she would see the object from some place that she can walk to: not under a pile, nor in a locked room.
bool IsInView(const SceneObject& target);

/// Whether the searcher offers the object's interfaces right now.
bool IsOffered(const SceneObject& target);

/// Whether a ball of that radius gets from `from` to within `allowance` of `to` without meeting anything solid.
bool IsClearShot(Vec3 from, Vec3 to, float radius, float allowance);

/// The first trigger volume at or below the object.
Ref<Collider> TriggerOf(const SceneObject& object);

}  // namespace qh::playtest
