#pragma once

#include "engine/scene/Component.h"
#include "game/player/interfaces/IAppropriatanceProvider.h"

namespace qh {

/// The dog's dish, which she fills from a package.
class DogDish : public Component, public IAppropriatanceProvider {
public:
    static void Describe(Description<DogDish>& dish);

    bool IsAppropriate(Ref<Item> item) const override;
    void OnApply(Ref<Item> item);

    Ref<Transform> feedingPoint;  ///< Where the dog stands to eat.
    Ref<Transform> foodPoint;
    Ref<SceneObject> food;  ///< Empty while the dish is.
};

}  // namespace qh
