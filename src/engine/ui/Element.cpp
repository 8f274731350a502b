/*
 * Finds an object's box, falling back to its parent's or an empty one without a Rect.
 */
#include "engine/ui/Element.h"

#include "engine/ui/Canvas.h"

namespace qh {

Box Element::BoxOf(const SceneObject& object, const Box& parentBox) {
    const Rect* rect = FindPart<Rect>(object);
    return rect != nullptr ? rect->box : parentBox;
}

Box Element::CurrentBoxOf(const SceneObject& object) {
    const Ref<Rect> rect = object.GetInParents<Rect>();
    return rect ? rect->LocalBox() : Box{};
}

bool Element::IsShownWithParent(const SceneObject& child) {
    // A child with its own Canvas is in BackToFront's list, so walking it here too would visit it
    // twice.
    return child.IsSwitchedOn() && FindPart<Canvas>(child) == nullptr;
}

}  // namespace qh
