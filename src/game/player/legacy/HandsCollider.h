#pragma once

#include "engine/scene/Component.h"

namespace qh {

class SphereCollider;

/// Keeps two spheres on the hands, and pushes its object away from whatever they press against.
class HandsCollider : public Component {
public:
    static void Describe(Description<HandsCollider>& hands);

    void Frame() override;
    void CollisionStayed(const Collision& collision) override;

    Ref<SphereCollider> leftCol;
    Ref<SphereCollider> rightCol;
    Ref<Transform> leftHand;
    Ref<Transform> rightHand;
    bool log = false;
};

}  // namespace qh
