#pragma once

#include "engine/scene/Component.h"

namespace qh {

/// A used nappy. It belongs in the bin, and stains the floor anywhere else.
class DiaperUsed : public Component {
public:
    static void Describe(Description<DiaperUsed>& diaper);

    void CollisionStayed(const Collision& collision) override;

    bool counted = false;  ///< A bin has paid for it.
    bool inBin = false;
    Ref<SceneObject> dirtyTemplate;  ///< The stain.
};

}  // namespace qh
