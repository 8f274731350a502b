/*
 * Checks the fire at every update: the warmth refills while it burns and falls while it is out.
 * `allRight` carries the last state over, so a fire going out raises one wish rather than one per
 * frame. The fire and the husband are looked up when a task starts.
 */
#include "game/household/needs/NeedForFire.h"

#include "engine/data/Description.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Log.h"
#include "game/core/events/EventManager.h"
#include "game/household/characters/Husband1.h"
#include "game/household/objects/Fire.h"

namespace qh {
namespace {

constexpr float kMarkerHeight = 0.5F;  ///< Metres.

}  // namespace

REGISTER_COMPONENT(NeedForFire);

void NeedForFire::Describe(Description<NeedForFire>& warmth) {
    warmth.Base<Need>()
        .Field("allRight", &NeedForFire::allRight)
        .Field("setMarker", &NeedForFire::setMarker)
        .Field("sprites", &NeedForFire::sprites);
}

void NeedForFire::Created() {
    Listen(Events::kTaskStarted, this, &NeedForFire::OnTaskStarted);
}

void NeedForFire::OnTaskStarted() {
    fire = FindFirst<Fire>();
    husband = FindFirst<Husband1>();
    Log::Error("Need started {} {}", NameOf(fire), NameOf(husband));
}

void NeedForFire::OnUpdate() {
    // A missing fire counts as burning, so the warmth does not fall without one.
    if (!fire || fire->scale > Fire::kOut) {
        SetAllRight(true);
        Refill();
        if (firePlaceMarker.Remove()) {
            Log::Error("Unmark");
        }
        return;
    }

    Fall();
    if (allRight) {
        // This clears `allRight`, which keeps the following updates out of this block until the
        // fire burns again.
        SetAllRight(false);
        EventManager::Instance().TriggerEvent(Events::kNewWish);
        if (setMarker && firePlaceMarker.PlaceOn<Fire>(kMarkerHeight, sprites)) {
            Log::Error("Mark");
        }
    }
}

void NeedForFire::SetAllRight(bool burning) {
    allRight = burning;
    // The husband may be absent; the state is still recorded.
    if (husband) {
        husband->angry = !burning;
    }
}

}  // namespace qh
