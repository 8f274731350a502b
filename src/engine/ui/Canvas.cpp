/*
 * Keeps the canvases in painting order and fits them to the screen. Each one joins a shared list
 * when created, and BackToFront prunes and sorts that list on request. Place scales a top-level
 * screen canvas through its transform, and leaves nested and world canvases to Rect.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/data/Description.h"
#include "engine/services/Platform.h"
#include "engine/services/Screen.h"

namespace qh {
namespace {

struct Canvases {
    std::vector<Ref<Canvas>> all;
};

}  // namespace

REGISTER_COMPONENT(Canvas);

void Canvas::Describe(Description<Canvas>& canvas) {
    canvas.Base<Rect>()
        .Field("space", &Canvas::space)
        .Field("sortOrder", &Canvas::sortOrder)
        .Field("facesCamera", &Canvas::facesCamera);
}

float Canvas::ScaleFactor() {
    // A screen 2160 pixels high gives 2. The minimum of 1 keeps the factor above zero, since Place
    // divides by it.
    return static_cast<float>(std::max(Platform::Current().GetScreen().height, 1)) / kHeight;
}

std::span<const Ref<Canvas>> Canvas::BackToFront() {
    std::vector<Ref<Canvas>>& all = RunLocal<Canvases>().all;
    // Null entries must go first, because the sort below dereferences each one.
    std::erase(all, nullptr);
    // An insertion sort: stable, and free of the allocation that std::stable_sort would make in every frame.
    const auto orderOf = [](const Ref<Canvas>& canvas) { return canvas->sortOrder; };
    for (auto next = all.begin(); next != all.end(); ++next) {
        // The upper bound puts a canvas behind its equals in the list: orders 0, 5, 0 become 0, 0,
        // 5 with the younger 0 second, and so in front.
        std::rotate(std::ranges::upper_bound(all.begin(), next, orderOf(*next), {}, orderOf), next, next + 1);
    }
    return all;
}

void Canvas::Created() {
    RunLocal<Canvases>().all.emplace_back(this);
}

void Canvas::Enabled() {
    LayOutNow();
}

void Canvas::Place(const std::optional<Box>& parent) {
    nested = parent.has_value();
    if (nested || space == CanvasSpace::World) {
        Rect::Place(parent);
        return;
    }
    const Vec2 screen = Platform::Current().GetScreen().Size();
    const Vec3 scale(ScaleFactor());
    const Vec3 centre(screen / 2.0F, 0);
    Transform& transform = GetTransform();
    if (transform.Position() != centre || transform.WorldScale() != scale) {
        transform.SetPosition(centre);
        transform.SetWorldScale(scale);
    }
    // 2560 by 1440 pixels have a scale of 4/3, which makes 1920 by 1080 units.
    PlaceAsScreen(screen / scale.x);
}

}  // namespace qh
