#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Box.h"

namespace qh {

class Fitter;
class Layout;
class Rect;

/// Places rectangles and runs layouts and fitters. It looks at every shown element in every frame, drawn or not, which
/// is cheap and lets anybody write a field without telling it.
class LayoutPass {
public:
    static void ArrangeCanvases();
    static void Arrange(const SceneObject& object, const std::optional<Box>& parentBox, Hidden hidden);

private:
    struct Line;

    static void ArrangeChildren(const SceneObject& object, const std::optional<Box>& box, Hidden hidden);
    /// Returns whether the size changed.
    static bool Fit(const Fitter& fitter, Rect& rect, const std::optional<Box>& parentBox);
    static Line LineFrom(const Layout& layout, std::size_t firstChild);
    static Vec2 ExtentOf(const Layout& layout);
    static void LineUp(const Layout& layout, const Box& box);
};

}  // namespace qh
