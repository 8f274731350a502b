#pragma once

#include "engine/scene/Component.h"
#include "game/player/interfaces/IAppropriatanceProvider.h"

namespace qh {

/// The dinner guest's dish. It holds one cake.
class MainDish : public Component, public IAppropriatanceProvider {
public:
    static void Describe(Description<MainDish>& dish);

    bool IsAppropriate(Ref<Item> item) const override;
    void OnApply(Ref<Item> item);

    Ref<Transform> foodPoint;
    Ref<SceneObject> food;  ///< Empty while the dish is.
};

}  // namespace qh
