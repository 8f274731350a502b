/*
 * Waits for `timer`, then wears the level down and calls `onOverflow` in the step that reaches 0.
 * The teapot's marker depends on the level after that step.
 */
#include "game/household/needs/MomPep.h"

#include "engine/data/Description.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"
#include "game/household/objects/Teapot.h"

namespace qh {
namespace {

constexpr float kMarkerHeight = 1;  ///< Metres.

}  // namespace

REGISTER_COMPONENT(MomPep);

void MomPep::Describe(Description<MomPep>& energy) {
    energy.Base<Need>()
        .Field("onOverflow", &MomPep::onOverflow)
        .Field("timer", &MomPep::timer)
        .Field("setMarkers", &MomPep::setMarkers)
        .Field("sprites", &MomPep::sprites)
        .Method("AddEnergy", &MomPep::AddEnergy);
}

void MomPep::OnUpdate() {
    if (timer > 0) {
        timer -= Time::Delta();
    } else if (Fall()) {
        onOverflow.Invoke();
    }
    if (setMarkers) {
        marker.KeepOn<Teapot>(IsLow(), kMarkerHeight, sprites);
    }
}

void MomPep::AddEnergy(float amount) {
    // Coffee ends any delay still running, so the level can fall again from the next update,
    // unlike the pause that follows `MomHungry::Eat`.
    timer = 0;
    Raise(amount);
}

}  // namespace qh
