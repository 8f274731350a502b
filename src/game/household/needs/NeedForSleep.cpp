/*
 * Raises the level while `allRight` is set and lowers it otherwise, with a marker that depends on
 * the level alone.
 */
#include "game/household/needs/NeedForSleep.h"

#include "engine/data/Description.h"
#include "engine/render/Sprite.h"
#include "game/household/characters/DogCarpet.h"

namespace qh {
namespace {

constexpr float kMarkerHeight = 1;  ///< Metres.

}  // namespace

REGISTER_COMPONENT(NeedForSleep);

void NeedForSleep::Describe(Description<NeedForSleep>& sleep) {
    sleep.Base<Need>()
        .Field("allRight", &NeedForSleep::allRight)
        .Field("active", &NeedForSleep::active)
        .Field("setMarkers", &NeedForSleep::setMarkers)
        .Field("sprites", &NeedForSleep::sprites);
}

void NeedForSleep::OnUpdate() {
    // Running out also stops the refill, until something else raises the level.
    if (level <= 0 || !active) {
        return;
    }
    if (allRight) {
        Refill();
    } else {
        Fall();
    }
    if (setMarkers) {
        // The marker is still wanted during a refill, until the level climbs above `scaleFrom`.
        marker.KeepOn<DogCarpet>(IsLow(), kMarkerHeight, sprites);
    }
}

}  // namespace qh
