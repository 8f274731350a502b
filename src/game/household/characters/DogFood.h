#pragma once

#include "engine/scene/Component.h"

namespace qh {

/// A package of dog food. It never runs out.
class DogFood : public Component {
public:
    static void Describe(Description<DogFood>& package);

    Ref<SceneObject> foodTemplate;  ///< One helping.
};

}  // namespace qh
