#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/Anchor.h"

namespace qh {

/// The place of an object on a canvas, in canvas units. Its pivot is where the object's `Transform` is: either may be
/// moved, and the other follows. An object without one has the box of its parent.
class Rect : public Component {
public:
    static void Describe(Description<Rect>& rect);

    Rect() = default;

    /// From the anchor to the pivot.
    Vec2 Position();
    void SetPosition(Vec2 value);
    /// Pixels on a screen canvas.
    Vec3 WorldPosition();
    void SetWorldPosition(Vec3 value);

    Vec2 Size();
    void SetSize(Vec2 value);
    void SetWidth(float width) { SetSize({width, Size().y}); }
    void SetHeight(float height) { SetSize({Size().x, height}); }
    /// What it adds to the size of its anchor's area; the whole size when the anchor is a point.
    void SetExtraSize(Vec2 value);

    /// Keeps the position, the extra size and the pivot, so the rectangle moves with its anchor.
    void SetAnchor(const Anchor& value);
    /// Fractions of the size from the lower left.
    Vec2 Pivot() const { return pivot.value_or(anchor.area.Centre()); }
    void SetPivot(Vec2 value);

    /// Around the pivot.
    Box LocalBox();
    /// The smallest upright box that holds it; pixels on a screen canvas.
    Box WorldBox();
    /// Gives `visit` every shown object from `top` down that has a rectangle and that `wanted` accepts, with its
    /// `WorldBox`. Each rectangle is placed once, in the box of the one above it, which is far cheaper than asking each
    /// for its own.
    template <class Wanted, class Visit>
    static void ForEachWorldBox(const SceneObject& top, const Wanted& wanted, const Visit& visit);

    /// Runs the layouts and fitters here and below at once, rather than at the end of the frame.
    void LayOutNow();

    /// Stops fingers even though nothing on the object handles them, as the shade behind a panel does.
    bool touchable = false;

protected:
    explicit Rect(const Anchor& startAnchor) : anchor(startAnchor) {}

    /// Brings the box and the transform up to date. `parent` is empty when no rectangle lies above.
    virtual void Place(const std::optional<Box>& parent);
    void PlaceAsScreen(Vec2 screenSize);

private:
    friend class LayoutPass;
    friend struct Element;

    /// The rectangle of the object, if it has one.
    static Rect* Of(const SceneObject& object);
    /// The box of the nearest rectangle above the object, brought up to date.
    static std::optional<Box> BoxAbove(const SceneObject& object);
    template <class Wanted, class Visit>
    static void ForEachWorldBoxBelow(const SceneObject& object, const std::optional<Box>& box, const Wanted& wanted,
                                     const Visit& visit);

    std::optional<Box> ParentBox() const { return BoxAbove(Object()); }
    void Refresh() { Place(ParentBox()); }
    /// The world box as it was last placed.
    Box PlacedWorldBox();

    Anchor anchor;
    Margins margin;
    std::optional<Vec2> pivot;
    Vec2 position;
    Vec2 size;

    Box box;
    Vec2 placedAt;  ///< The local position last given to the transform. Any other means that somebody moved it.
    std::optional<Box> arrangedFor;  ///< The box for which even the hidden children were last placed.
};

template <class Wanted, class Visit>
void Rect::ForEachWorldBox(const SceneObject& top, const Wanted& wanted, const Visit& visit) {
    Rect* own = Of(top);
    if (own == nullptr) {
        ForEachWorldBoxBelow(top, BoxAbove(top), wanted, visit);
        return;
    }
    own->Refresh();
    if (wanted(top)) {
        visit(top, own->PlacedWorldBox());
    }
    ForEachWorldBoxBelow(top, own->box, wanted, visit);
}

template <class Wanted, class Visit>
void Rect::ForEachWorldBoxBelow(const SceneObject& object, const std::optional<Box>& box, const Wanted& wanted,
                                const Visit& visit) {
    for (const Ref<SceneObject>& child : object.Children()) {
        if (!child->IsSwitchedOn()) {
            continue;
        }
        Rect* rect = Of(*child);
        if (rect == nullptr) {
            ForEachWorldBoxBelow(*child, box, wanted, visit);
            continue;
        }
        rect->Place(box);
        if (wanted(*child)) {
            visit(*child, rect->PlacedWorldBox());
        }
        ForEachWorldBoxBelow(*child, rect->box, wanted, visit);
    }
}

}  // namespace qh
