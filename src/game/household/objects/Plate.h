#pragma once

#include "engine/scene/Component.h"

namespace qh {

class Body;
class MeshVisual;

/// A plate. A hard knock anywhere above the floor leaves its splinters there.
class Plate : public Component {
public:
    static void Describe(Description<Plate>& plate);

    void Frame() override;
    void CollisionBegan(const Collision& collision) override;

    void ShowSplinters() const;

    Ref<Body> rb;
    Ref<SceneObject> splinters;
    Ref<SceneObject> dust;  ///< What falls when it breaks in the air.
    std::vector<Ref<MeshVisual>> renderers;

private:
    void ShatterInTheAir(float fall);

    Vec3 point{0};  ///< On the floor below it.
    bool broke = false;
};

}  // namespace qh
