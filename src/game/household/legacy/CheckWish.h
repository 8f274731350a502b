#pragma once

#include "engine/scene/Component.h"

namespace qh {

class InteractableItem;

/// Offers an object, such as the place that the child was put on, to the score game's wish.
class CheckWish : public Component {
public:
    static void Describe(Description<CheckWish>& check);

    void Check() const;

    Ref<SceneObject> obj;
    Ref<InteractableItem> intObj;  ///< Nothing is offered while it is empty.
};

}  // namespace qh
