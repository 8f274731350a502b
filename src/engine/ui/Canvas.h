#pragma once

#include <span>

#include "engine/ui/Rect.h"

namespace qh {

enum class CanvasSpace : std::uint8_t { Screen, World };

constexpr auto EnumNames(CanvasSpace /*tag*/) {
    return std::to_array<std::string_view>({"Screen", "World"});
}

/// The root of a tree of interface elements, and that object's `Rect`. On the screen it is 1080 units high, and world
/// positions below it are pixels. Inside another canvas it fills its parent and only has an order of its own.
class Canvas : public Rect {
public:
    static constexpr float kHeight = 1080;  ///< Canvas units.

    static void Describe(Description<Canvas>& canvas);
    /// Pixels to a unit of any screen canvas.
    static float ScaleFactor();
    /// Every canvas that has been created, from back to front.
    static std::span<const Ref<Canvas>> BackToFront();

    Canvas() : Rect(kFillAnchor) {}

    void Created() override;
    void Enabled() override;

    /// Whether another canvas lays it out.
    bool IsNested() const { return nested; }

    CanvasSpace space = CanvasSpace::Screen;
    int sortOrder = 0;         ///< Higher is in front; among equals, the younger one is.
    bool facesCamera = false;  ///< Draws a world canvas parallel to the view, however its object is turned.

protected:
    void Place(const std::optional<Box>& parent) override;

private:
    bool nested = false;
};

}  // namespace qh
