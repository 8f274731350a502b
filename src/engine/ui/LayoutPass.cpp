/*
 * Walks down from the canvases, giving boxes to the children and taking sizes back from them. A
 * rectangle is placed first, then what lies below it; after that a fitter may resize it, and last
 * a layout lines up its children. This order matters, because fitters and layouts read the boxes
 * that the children have just been given. Results are kept in the rectangles themselves, so the
 * pass has no state of its own.
 */
#include "engine/ui/LayoutPass.h"

#include <algorithm>
#include <limits>

#include "engine/ui/Canvas.h"
#include "engine/ui/Element.h"
#include "engine/ui/Fitter.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"

namespace qh {
namespace {

constexpr float kSettled = 0.002F;  ///< Canvas units; a smaller correction is only rounding.

bool Matters(Vec2 correction) {
    return std::abs(correction.x) > kSettled || std::abs(correction.y) > kSettled;
}

Rect* LinedUpRect(const SceneObject& child) {
    return child.IsSwitchedOn() && !child.IsEnding() ? FindPart<Rect>(child) : nullptr;
}

int PerLine(const Layout& layout) {
    if (layout.flow == Flow::Grid) {
        // A grid with zero or negative columns gets one child per line. With none, the first line
        // would stay empty and the layout would stop there.
        return std::max(layout.columns, 1);
    }
    return layout.flow == Flow::Row ? std::numeric_limits<int>::max() : 1;
}

}  // namespace

/// The children that stand side by side.
struct LayoutPass::Line {
    std::size_t begin = 0;
    // One past the last child looked at. The range may include skipped children, which `count`
    // leaves out.
    std::size_t end = 0;
    int count = 0;
    Vec2 size;
};

void LayoutPass::ArrangeCanvases() {
    for (const Ref<Canvas>& canvas : Canvas::BackToFront()) {
        if (canvas->IsRunning() && !canvas->IsNested()) {
            canvas->LayOutNow();
        }
    }
}

void LayoutPass::Arrange(const SceneObject& object, const std::optional<Box>& parentBox, Hidden hidden) {
    Rect* rect = FindPart<Rect>(object);
    if (rect == nullptr) {
        ArrangeChildren(object, parentBox, hidden);
    } else {
        // `arrangedFor` starts empty, so the first pass always includes the hidden children.
        rect->Place(parentBox);
        // Game code also reads where hidden elements are, and they move only when the box around them changes.
        ArrangeChildren(object, rect->box, rect->arrangedFor == rect->box ? hidden : Hidden::Include);
        const Fitter* fitter = FindEnabledPart<Fitter>(object);
        if (fitter != nullptr && Fit(*fitter, *rect, parentBox)) {
            // The first arrangement used the old box, so children anchored to its edges need
            // another one.
            ArrangeChildren(object, rect->box, Hidden::Include);
        }
        rect->arrangedFor = rect->box;
    }
    if (const Layout* layout = FindEnabledPart<Layout>(object)) {
        LineUp(*layout, rect != nullptr ? rect->box : parentBox.value_or(Box{}));
    }
}

void LayoutPass::ArrangeChildren(const SceneObject& object, const std::optional<Box>& box, Hidden hidden) {
    for (const Ref<SceneObject>& child : object.Children()) {
        if (child->IsSwitchedOn() || hidden == Hidden::Include) {
            Arrange(*child, box, hidden);
        }
    }
}

bool LayoutPass::Fit(const Fitter& fitter, Rect& rect, const std::optional<Box>& parentBox) {
    const Vec2 size = rect.box.Size();
    Vec2 needed;
    if (const Layout* layout = FindPart<Layout>(rect.Object())) {
        needed = ExtentOf(*layout) + layout->padding.Total();
    } else if (auto* label = FindPart<Label>(rect.Object())) {
        // When the width is fitted too, the text may run to `maxWidth`; otherwise it wraps in the
        // present width and just the height follows.
        needed = label->Measure(fitter.width ? fitter.maxWidth : size.x);
    }
    // The minimum is applied last, so it wins over a smaller `maxWidth`.
    needed = glm::max(Vec2(std::min(needed.x, fitter.maxWidth), needed.y), fitter.minSize);

    // The flags count as 0 or 1. Needing 130 by 60 at a size of 100 by 40, with `width` alone set,
    // gives (30, 0).
    const Vec2 correction = (needed - size) * Vec2(fitter.width, fitter.height);
    if (!Matters(correction)) {
        return false;
    }
    // `size` is what the rectangle adds to its anchor's area, so the difference is added rather
    // than the needed size assigned.
    rect.size += correction;
    rect.Place(parentBox);
    return true;
}

LayoutPass::Line LayoutPass::LineFrom(const Layout& layout, std::size_t firstChild) {
    const auto& children = layout.Object().Children();
    Line line{firstChild, firstChild, 0, {}};
    // With two columns and the children shown, hidden, shown, the line ends at 3 with a count of
    // 2. A count of 0 tells callers that no lined-up child is left.
    for (; line.end < children.size() && line.count < PerLine(layout); ++line.end) {
        if (const Rect* rect = LinedUpRect(*children[line.end])) {
            const Vec2 size = rect->box.Size();
            line.size.x += size.x + (line.count > 0 ? layout.spacing : 0);
            line.size.y = std::max(line.size.y, size.y);
            ++line.count;
        }
    }
    return line;
}

Vec2 LayoutPass::ExtentOf(const Layout& layout) {
    Vec2 extent;
    for (Line line = LineFrom(layout, 0); line.count > 0; line = LineFrom(layout, line.end)) {
        extent.x = std::max(extent.x, line.size.x);
        extent.y += line.size.y + (line.begin > 0 ? layout.spacing : 0);
    }
    return extent;
}

void LayoutPass::LineUp(const Layout& layout, const Box& box) {
    const Box room = layout.padding.Inside(box);
    const Vec2 fractions = Fractions(layout.align);
    float top = room.max.y - (room.Size().y - ExtentOf(layout).y) * (1 - fractions.y);

    for (Line line = LineFrom(layout, 0); line.count > 0; line = LineFrom(layout, line.end)) {
        float left = room.min.x + (room.Size().x - line.size.x) * fractions.x;
        for (std::size_t index = line.begin; index < line.end; ++index) {
            Rect* rect = LinedUpRect(*layout.Object().Children()[index]);
            if (rect == nullptr) {
                continue;
            }
            const Vec2 size = rect->box.Size();
            const Vec2 corner(left, top - line.size.y + (line.size.y - size.y) * fractions.y);
            // `box.min` is relative to the pivot and `placedAt` is the pivot in the parent, so
            // their sum is the present lower left corner.
            const Vec2 correction = corner - rect->box.min - rect->placedAt;
            if (Matters(correction)) {
                // Moving leaves the child's box around its pivot as it was, so nothing below it
                // has to be arranged again.
                rect->position += correction;
                rect->Place(box);
            }
            left += size.x + layout.spacing;
        }
        top -= line.size.y + layout.spacing;
    }
}

}  // namespace qh
