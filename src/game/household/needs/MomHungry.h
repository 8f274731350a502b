#pragma once

#include "engine/data/CallbackList.h"
#include "game/household/needs/Need.h"
#include "game/household/needs/NeedSigns.h"

namespace qh {

/// Her hunger. It rests for a moment after each bite, and marks the places where food lies.
class MomHungry : public Need {
public:
    static constexpr float kGrace = 5;  ///< Seconds.

    static void Describe(Description<MomHungry>& hunger);

    void OnUpdate() override;
    void Eat(float amount);

    float hungryTimer = kGrace;  ///< Seconds until it starts to fall.
    CallbackList<> onOverflow;
    bool setMarkers = true;
    MarkerSprites sprites;

private:
    void MarkFood();
    void UnmarkFood();

    RedMark red;
    std::vector<Ref<SceneObject>> markers;  ///< A point in the middle of each cluster of food.
};

}  // namespace qh
