#pragma once

#include "engine/scene/Component.h"

namespace qh {

class InteractableItem;

/// Starts the scene with one item of the older interaction on a place.
class AutoPlace : public Component {
public:
    static void Describe(Description<AutoPlace>& placer);

    void FirstFrame() override;

    Ref<InteractableItem> target;
    Ref<InteractableItem> place;
};

}  // namespace qh
