/*
 * Switches between two states on `husbandAngry`: calm pins the level at 1 and clears the marker,
 * anger lets it fall and marks the teapot.
 */
#include "game/household/needs/HusbandMood.h"

#include "engine/data/Description.h"
#include "engine/render/Sprite.h"
#include "game/household/objects/Teapot.h"

namespace qh {
namespace {

constexpr float kMarkerHeight = 1;  ///< Metres.

}  // namespace

REGISTER_COMPONENT(HusbandMood);

void HusbandMood::Describe(Description<HusbandMood>& mood) {
    mood.Base<Need>().Field("setMarker", &HusbandMood::setMarker).Field("sprites", &HusbandMood::sprites);
}

void HusbandMood::OnUpdate() {
    // Calm restores everything at once, so each angry spell starts from 1.
    if (!husbandAngry) {
        level = 1;
        markerTarget.Remove();
        return;
    }
    Fall();
    if (setMarker) {
        markerTarget.PlaceOn<Teapot>(kMarkerHeight, sprites);
    }
}

}  // namespace qh
