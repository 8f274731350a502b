/*
 * Keeps a rectangle's box and its object's `Transform` in step. `Place` computes the box around
 * the pivot from the parent's box, the anchor, the margins and the extra size, and settles whether
 * the fields or the transform moved last. Most accessors call `Refresh` first, which brings the
 * rectangles above up to date before this one. Values read in the middle of a frame therefore
 * follow earlier writes.
 */
#include "engine/ui/Rect.h"

#include "engine/data/Description.h"
#include "engine/ui/Element.h"
#include "engine/ui/LayoutPass.h"

namespace qh {

REGISTER_COMPONENT(Rect);

void Rect::Describe(Description<Rect>& rect) {
    rect.Field("anchor", &Rect::anchor)
        .Field("margin", &Rect::margin)
        .Field("pivot", &Rect::pivot)
        .Field("position", &Rect::position)
        .Field("size", &Rect::size)
        .Field("touchable", &Rect::touchable);
    // Not for scene files: described so that a copy knows whether its transform has been moved.
    rect.Field("placedAt", &Rect::placedAt);
}

Vec2 Rect::Position() {
    Refresh();
    return position;
}

void Rect::SetPosition(Vec2 value) {
    // Accepts where the transform is now, or `Place` would take an earlier move of it for the
    // newest and overwrite `position`.
    placedAt = Vec2(GetTransform().LocalPosition());
    position = value;
    Refresh();
}

Vec3 Rect::WorldPosition() {
    Refresh();
    return GetTransform().Position();
}

void Rect::SetWorldPosition(Vec3 value) {
    // Places the rectangles above first, as their moving later would carry this one along. The
    // second call turns the new transform into `position`.
    Refresh();
    GetTransform().SetPosition(value);
    Refresh();
}

Vec2 Rect::Size() {
    return LocalBox().Size();
}

void Rect::SetSize(Vec2 value) {
    // Undoes the sum in `Place`: a width of 300 in a stretched area of 380 gives an extra size of
    // -80.
    const Vec2 area = ParentBox().value_or(Box{}).Size() * anchor.area.Size() - margin.Total();
    SetExtraSize(value - area);
}

void Rect::SetExtraSize(Vec2 value) {
    size = value;
    Refresh();
}

void Rect::SetAnchor(const Anchor& value) {
    Refresh();
    // Without a pivot of its own the rectangle uses the centre of its anchor's area, which would
    // change along with the anchor.
    pivot = Pivot();
    anchor = value;
    Refresh();
}

void Rect::SetPivot(Vec2 value) {
    pivot = value;
    Refresh();
}

Box Rect::LocalBox() {
    Refresh();
    return box;
}

Box Rect::WorldBox() {
    Refresh();
    return PlacedWorldBox();
}

Box Rect::PlacedWorldBox() {
    // As `Transform::PointToWorld` does it, with the pose read once.
    const Transform& transform = GetTransform();
    const Vec3 origin = transform.Position();
    const Quat turn = transform.Rotation();
    const Vec3 scale = transform.WorldScale();
    // Most of the interface stands upright, where turning leaves every corner where it is.
    const bool upright = turn == kNoRotation;
    const auto corner = [&](Vec2 fractions) {
        const Vec3 offset = scale * Vec3(box.At(fractions), 0);
        return Vec2(origin + (upright ? offset : turn * offset));
    };
    Box bounds{corner({0, 0}), corner({0, 0})};
    // Turning or a negative scale can make any corner the outermost, so all four are compared.
    for (const Vec2& point : {corner({1, 0}), corner({0, 1}), corner({1, 1})}) {
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

void Rect::LayOutNow() {
    LayoutPass::Arrange(Object(), ParentBox(), Hidden::Skip);
}

void Rect::Place(const std::optional<Box>& parent) {
    const Box outer = parent.value_or(Box{});
    const Box area = margin.Inside({outer.At(anchor.area.min), outer.At(anchor.area.max)});
    const Vec2 fractions = Pivot();
    const Vec2 whole = area.Size() + size;
    // A point anchor with size 200 by 100 and a centred pivot gives a box from (-100, -50) to
    // (100, 50).
    box = {-whole * fractions, whole * (1.0F - fractions)};

    const Vec3 local = GetTransform().LocalPosition();
    // Somebody moved the transform, so `position` is worked out from it and the move is kept.
    if (Vec2(local) != placedAt) {
        position = Vec2(local) - area.At(fractions);
    }
    placedAt = area.At(fractions) + position;
    if (Vec2(local) != placedAt) {
        GetTransform().SetLocalPosition({placedAt, local.z});
    }
}

void Rect::PlaceAsScreen(Vec2 screenSize) {
    box = {-screenSize / 2.0F, screenSize / 2.0F};
}

Rect* Rect::Of(const SceneObject& object) {
    return FindPart<Rect>(object);
}

std::optional<Box> Rect::BoxAbove(const SceneObject& object) {
    for (Ref<SceneObject> above = object.Parent(); above; above = above->Parent()) {
        if (Rect* rect = FindPart<Rect>(*above)) {
            // `LocalBox` asks for the box above in turn, so the whole chain is placed from the top
            // down.
            return rect->LocalBox();
        }
    }
    return std::nullopt;
}

}  // namespace qh
