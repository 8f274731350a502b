/*
 * Decides whether using the pot docks her or switches it, and tells listeners about the switch.
 * Switch() and the first frame raise the list that matches the present state, whereas SwitchOn()
 * and SwitchOff() go through SetOn() alone. The docking itself is left to Dock, which calls
 * ReachOut() on arrival.
 */
#include "game/household/objects/Dispenser.h"

#include "engine/animation/AnimationClip.h"
#include "engine/data/Description.h"
#include "game/core/audio/SFXPlayer.h"
#include "game/player/hands/Hand.h"
#include "game/player/hands/PlayerController.h"

namespace qh {

void Dispenser::Describe(Description<Dispenser>& dispenser) {
    dispenser.Base<Dock>()
        .Field("isOn", &Dispenser::isOn)
        .Field("onSwitchOn", &Dispenser::onSwitchOn)
        .Field("onSwitchOff", &Dispenser::onSwitchOff)
        .Field("clip", &Dispenser::clip)
        .Method("ApplyItem", &Dispenser::ApplyItem)
        .Method("Switch", &Dispenser::Switch)
        .Method("SwitchOn", &Dispenser::SwitchOn)
        .Method("SwitchOff", &Dispenser::SwitchOff);
}

void Dispenser::ApplyItem(Ref<Item> item) {
    // While she is held here, a further use must not switch the pot.
    if (IsDocked()) {
        return;
    }
    if (isOn && item && Fills(*item)) {
        DockPlayer();
    } else {
        Switch();
    }
}

void Dispenser::Switch() {
    SetOn(!isOn);
    RaiseState();
}

float Dispenser::ReachOut(const PlayerController& hands) const {
    hands.rightHand->Play(clip);
    return PouringSeconds();
}

void Dispenser::SetOn(bool on) {
    // Asking for the state it already has makes no sound.
    if (on != isOn) {
        isOn = on;
        SFXPlayer::Instance().Play(SFXLibrary::instance->teapot);
    }
}

void Dispenser::RaiseState() {
    (isOn ? onSwitchOn : onSwitchOff).Invoke();
}

}  // namespace qh
