#pragma once

#include "engine/scene/Component.h"

namespace qh {

/// Drops a copy of an object into the scene at each press of the space key.
class Spawner : public Component {
public:
    static void Describe(Description<Spawner>& spawner);

    void Frame() override;

    Ref<Transform> spawnPoint;
    Ref<SceneObject> original;
};

}  // namespace qh
