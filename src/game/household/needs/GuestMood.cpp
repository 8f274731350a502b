/*
 * Keeps one marker up while the mood is low, without changing the level. What gets marked is
 * decided at the moment the marker goes up, from the guest found then.
 */
#include "game/household/needs/GuestMood.h"

#include "engine/data/Description.h"
#include "engine/render/Sprite.h"
#include "game/household/characters/DiningChair.h"
#include "game/household/characters/Guest.h"
#include "game/household/characters/MainDish.h"

namespace qh {
namespace {

constexpr float kDishMarkerHeight = 0.5F;  ///< Metres.
constexpr float kChairMarkerHeight = 1;    ///< Metres.

// Without a guest this is false, which leads to the chair.
bool GuestWantsDinner() {
    const Ref<Guest> guest = FindFirst<Guest>();
    return guest && guest->behaviourType == 0;
}

}  // namespace

REGISTER_COMPONENT(GuestMood);

void GuestMood::Describe(Description<GuestMood>& mood) {
    mood.Base<Need>()
        .Field("setMarkers", &GuestMood::setMarkers)
        .Field("sprites1", &GuestMood::sprites1)
        .Field("sprites2", &GuestMood::sprites2);
}

void GuestMood::OnUpdate() {
    // Goes on only when the warning level has been crossed and the marker does not yet agree, so
    // the scene is not searched every frame.
    if (!setMarkers || IsLow() == marker.IsPlaced()) {
        return;
    }
    if (!IsLow()) {
        marker.Remove();
    } else if (GuestWantsDinner()) {
        marker.PlaceOn<MainDish>(kDishMarkerHeight, sprites1);
    } else {
        marker.PlaceOn<DiningChair>(kChairMarkerHeight, sprites2);
    }
}

}  // namespace qh
