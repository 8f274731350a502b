#pragma once

#include "engine/scene/Component.h"
#include "game/player/interfaces/IAppropriatanceProvider.h"

namespace qh {

/// A bag of coffee. She carries it to a cup, or scoops it up with one.
class CoffeeBag : public Component, public IAppropriatanceProvider {
public:
    static void Describe(Description<CoffeeBag>& bag);

    /// A cup without a bag.
    bool IsAppropriate(Ref<Item> item) const override;
    void ApplyItem(Ref<Item> item) const;
};

}  // namespace qh
