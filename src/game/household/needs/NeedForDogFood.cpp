/*
 * Refills the level while food is there and lets it fall otherwise, but only while the need is
 * active and has not run out.
 */
#include "game/household/needs/NeedForDogFood.h"

#include "engine/data/Description.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Log.h"
#include "game/household/characters/DogDish.h"

namespace qh {
namespace {

constexpr float kMarkerHeight = 1;  ///< Metres.

}  // namespace

REGISTER_COMPONENT(NeedForDogFood);

void NeedForDogFood::Describe(Description<NeedForDogFood>& food) {
    food.Base<Need>()
        .Field("active", &NeedForDogFood::active)
        .Field("foodIsHere", &NeedForDogFood::foodIsHere)
        .Field("setMarkers", &NeedForDogFood::setMarkers)
        .Field("sprites", &NeedForDogFood::sprites);
}

void NeedForDogFood::OnUpdate() {
    // At 0 the update stops before the refill, so food alone no longer helps and the marker is
    // left as it was.
    if (level <= 0 || !active) {
        return;
    }
    if (foodIsHere) {
        Refill();
    } else {
        Fall();
    }
    // Food in the dish rules the marker out even while the level is still low.
    if (setMarkers && marker.KeepOn<DogDish>(!foodIsHere && IsLow(), kMarkerHeight, sprites)) {
        Log::Info("Show marker {} {}", level, scaleFrom);
    }
}

}  // namespace qh
