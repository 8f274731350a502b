#pragma once

#include "engine/data/CallbackList.h"
#include "game/player/interfaces/AbilityInterface.h"
#include "game/player/interfaces/IAppropriatanceProvider.h"

namespace qh {

/// Lets the player use the held item, or her bare hands, on its object.
class AbilityInterfaceApplyItem : public AbilityInterface {
public:
    static void Describe(Description<AbilityInterfaceApplyItem>& apply);

    void Init() override;
    void StartInteraction(Ability& ability, const OnInteracted& onInteracted) override;
    const std::type_info& AbilityType() const override;

    /// Without a provider it accepts anything, and bare hands too.
    bool IsAppropriateItem(Ref<Item> item) const;
    void Apply(Ref<Item> item) { onApply.Invoke(item); }

    Ref<Transform> targetPoint;  ///< Where the receiver puts what it is given.
    CallbackList<Ref<Item>> onApply;
    Ref<SceneObject> appropriatanceProvider;

private:
    Ref<IAppropriatanceProvider> _appropriatanceProvider;
};

}  // namespace qh
