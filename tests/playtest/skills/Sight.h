#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/scene/Component.h"

namespace qh {
class Item;
class Washbasin;
}  // namespace qh

namespace qh::playtest {

/// Metres along the floor, as far as her neck and her reach allow.
inline constexpr float kNearestView = 0.5F;
inline constexpr float kFarthestView = 4.2F;

/// The points of an object at which she can aim to be offered its interfaces, as it is drawn at this moment. She
/// looks for them among its drawn pixels; the searcher only tells her which of those it accepts.
class Sight {
public:
    /// With `part`, she aims at the drawn points nearest to it, as at a mouth.
    explicit Sight(const SceneObject& wanted, const SceneObject* part = nullptr);

    /// Whether anything of it is drawn at all, anywhere.
    bool IsDrawn() const { return !box.IsEmpty(); }
    /// What is drawn of it: itself, or for a part that draws nothing, such as a seat, the thing it is part of.
    const SceneObject* Body() const { return body.Get(); }

    /// Whether she would see it from `eye`, with room for an unsteady aim that the searcher accepts.
    bool IsPlainFrom(Vec3 eye) const;
    /// The drawn point that leaves her aim the most room; the middle of what is drawn when none is seen.
    Vec3 BestPointFrom(Vec3 eye) const;
    Vec3 Middle() const { return middle; }
    /// An item that hides it from a place that she can walk to, or that she meets there when she aims at it, and that
    /// she can take from there; or none.
    Ref<Item> Cover() const;
    /// What the searcher meets instead when she aims at where it is drawn most plainly from `eye`: none when it is not
    /// drawn there or the aim is accepted, and itself when the aim meets nothing at all.
    Ref<const SceneObject> MetInsteadFrom(Vec3 eye) const;
    /// The basin whose running water hides it, or none.
    Ref<Washbasin> CoveringBasin() const;

private:
    /// The drawn point with the most room round it that the searcher accepts even when she misses it by `margin`.
    std::optional<Vec3> PointSeenFrom(Vec3 eye, float margin) const;
    bool Finds(Vec3 eye, Vec3 point) const;
    /// The item that she is offered when she aims at where it is drawn most plainly from `eye`, or none.
    Ref<Item> InTheWayFrom(Vec3 eye) const;
    /// Whether what is drawn is of it, and not of a part that leads to interfaces of its own.
    bool IsBody(const SceneObject* drawn) const;
    /// What stands before it from `eye`, at the pixels where it would be drawn, by the number of them; with the
    /// number of pixels at which it is seen itself.
    std::vector<std::pair<Ref<const SceneObject>, int>> InFrontFrom(Vec3 eye, int& seen) const;

    Ref<const SceneObject> target;
    Ref<const SceneObject> body;
    Ref<const SceneObject> aimedPart;
    Bounds box;
    Vec3 middle;
};

/// Whether she would see the object from some place that she can walk to: not under a pile, nor in a locked room.
bool IsInView(const SceneObject& target);

/// Whether the searcher offers the object's interfaces right now.
bool IsOffered(const SceneObject& target);

/// Whether a ball of that radius gets from `from` to within `allowance` of `to` without meeting anything solid.
bool IsClearShot(Vec3 from, Vec3 to, float radius, float allowance);

}  // namespace qh::playtest
