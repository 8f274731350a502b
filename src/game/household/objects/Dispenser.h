#pragma once

#include "engine/data/Assets.h"
#include "engine/data/CallbackList.h"
#include "game/household/objects/Dock.h"

namespace qh {

struct AnimationClip;
class Item;

/// A pot that pours a stream while it is on, and docks her with the vessel that it fills.
class Dispenser : public Dock {
public:
    static void Describe(Description<Dispenser>& dispenser);

    void FirstFrame() override { RaiseState(); }

    /// The right vessel docks her while it is on. Anything else, bare hands too, switches it.
    void ApplyItem(Ref<Item> item);
    void Switch();
    /// These two raise neither list.
    void SwitchOn() { SetOn(true); }
    void SwitchOff() { SetOn(false); }

    bool isOn = false;
    CallbackList<> onSwitchOn;
    CallbackList<> onSwitchOff;
    Asset<AnimationClip> clip;  ///< Brings her right hand into the stream.

private:
    virtual bool Fills(const Item& item) const = 0;
    virtual float PouringSeconds() const = 0;

    float ReachOut(const PlayerController& hands) const override;
    void SetOn(bool on);
    void RaiseState();
};

}  // namespace qh
