#pragma once

#include <typeinfo>

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"

namespace qh {

class Ability;

/// What a world object offers to one of the player's abilities.
class AbilityInterface : public Component {
public:
    using OnInteracted = Callback<Ref<AbilityInterface>>;

    static void Describe(Description<AbilityInterface>& interface);

    void FirstFrame() override { Init(); }

    /// Localises the description.
    virtual void Init();
    virtual void Interact() {}
    /// Runs the interaction if `ability` is of the right kind, and then usually calls it back.
    virtual void StartInteraction(Ability& /*ability*/, const OnInteracted& /*onInteracted*/) {}
    /// The one ability class that may use it.
    virtual const std::type_info& AbilityType() const;

    std::string description;  ///< The label shown while she looks at it.
    bool inited = false;
};

}  // namespace qh
