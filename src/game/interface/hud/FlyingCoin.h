#pragma once

#include "engine/scene/Component.h"

namespace qh {

/// An icon that wobbles across the screen to its target and is destroyed there, also while the game is paused. One
/// without a target has arrived.
class FlyingCoin : public Component {
public:
    static void Describe(Description<FlyingCoin>& coin);

    void Frame() override;

    /// Sends off a shown copy of this hidden coin from where it stands. The copy hangs under `layer`, or else under the
    /// parent's parent, so that it flies in front of the panel that it came from.
    Ref<FlyingCoin> Launch(Ref<SceneObject> layer = nullptr) const;

    Ref<Transform> target;
    float moveSpeed = 2;       ///< Whole flights per second.
    float amp = 10;            ///< Pixels of wobble per frame.
    float scaleDownDist = 10;  ///< Pixels from the target at which it starts to shrink.

private:
    void SetOff(float distance);

    Vec3 scale{1};
    float speed = 0;   ///< Pixels per second.
    float w = 0;       ///< Radians of wobble per pixel flown.
    float length = 0;  ///< Pixels flown.
    float sign = 1;
    bool inited = false;
};

}  // namespace qh
