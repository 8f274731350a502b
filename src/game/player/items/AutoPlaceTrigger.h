#pragma once

#include "engine/scene/Component.h"

namespace qh {

class Actioner;
class InteractableItem;

/// Marks a trigger volume that sends every item entering it back to where that item started.
class AutoPlaceTrigger : public Component {
public:
    static void Describe(Description<AutoPlaceTrigger>& volume);

    void TriggerEntered(Ref<Collider> other) override;

    /// For the older interaction: with an `actioner`, whatever enters has it take `target`.
    Ref<InteractableItem> target;
    Ref<InteractableItem> place;
    Ref<Actioner> actioner;
};

}  // namespace qh
