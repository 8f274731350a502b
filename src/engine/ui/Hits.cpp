/*
 * Finds the elements under a pixel by walking the running screen canvases in painting order,
 * parents before children. Objects that contain the pixel and stop fingers go to a visitor. Later
 * visits lie further in front, so FindElementsAt reverses its list, while ElementAt just keeps the
 * last one.
 */
#include "engine/ui/Hits.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/Element.h"
#include "engine/ui/Mask.h"
#include "engine/ui/OpacityGroup.h"

namespace qh {
namespace {

// Components that are not running do not count, so an object whose handlers are all switched off
// stops fingers only if its Rect is touchable.
bool Handles(const SceneObject& object, Step step) {
    return std::ranges::any_of(object.Components(), [step](const auto& component) {
        return component->IsRunning() && component->Hears(step);
    });
}

bool StopsFingers(const SceneObject& object) {
    const Rect* rect = FindPart<Rect>(object);
    return (rect != nullptr && rect->touchable) || HandlesPresses(object) || HandlesDrags(object);
}

/// Visits in the order of painting.
template <class Visit>
void VisitHits(SceneObject& object, const Box& parentBox, Vec2 pixel, const Visit& visit) {
    const OpacityGroup* group = FindEnabledPart<OpacityGroup>(object);
    const Vec3 scale = object.GetTransform().WorldScale();
    // Skips the children too: an untouchable group covers all that is below it, and a zero scale
    // has no inverse with which to bring the pixel into local space.
    if ((group != nullptr && !group->touchable) || scale.x == 0 || scale.y == 0) {
        return;
    }
    const Box box = Element::BoxOf(object, parentBox);
    // The box is in the object's own space, so the pixel is converted before the test.
    if (!box.IsEmpty() && box.Contains(object.GetTransform().PointToLocal({pixel, 0}))) {
        if (StopsFingers(object)) {
            visit(object);
        }
    } else if (FindEnabledPart<Mask>(object) != nullptr) {
        // Children may reach beyond their parent's box, so a miss ends the branch only where an
        // enabled Mask is present.
        return;
    }
    for (const Ref<SceneObject>& child : object.Children()) {
        if (Element::IsShownWithParent(*child)) {
            VisitHits(*child, box, pixel, visit);
        }
    }
}

template <class Visit>
void VisitHits(Vec2 pixel, const Visit& visit) {
    for (const Ref<Canvas>& canvas : Canvas::BackToFront()) {
        if (canvas->IsRunning() && canvas->space == CanvasSpace::Screen) {
            VisitHits(canvas->Object(), {}, pixel, visit);
        }
    }
}

}  // namespace

void FindElementsAt(Vec2 pixel, std::vector<Ref<SceneObject>>& hits) {
    hits.clear();
    VisitHits(pixel, [&hits](SceneObject& object) { hits.emplace_back(object); });
    std::ranges::reverse(hits);
}

Ref<SceneObject> ElementAt(Vec2 pixel) {
    Ref<SceneObject> frontmost;
    VisitHits(pixel, [&frontmost](SceneObject& object) { frontmost = object; });
    return frontmost;
}

bool HandlesPresses(const SceneObject& object) {
    return Handles(object, Step::PointerDown) || Handles(object, Step::PointerUp) ||
           Handles(object, Step::PointerClicked);
}

bool HandlesDrags(const SceneObject& object) {
    return Handles(object, Step::PointerDragged);
}

}  // namespace qh
