#pragma once

#include "engine/data/Assets.h"
#include "engine/data/CallbackList.h"
#include "game/player/interfaces/AbilityInterface.h"

namespace qh {

struct SoundClip;
class SpriteVisual;

/// Something that she turns on and off: a door, a tap, a lid, the boom box.
class Switcher : public AbilityInterface {
public:
    static void Describe(Description<Switcher>& switcher);

    /// Also raises the list of its present state, so that the scene starts in it.
    void Init() override;
    void StartInteraction(Ability& ability, const OnInteracted& onInteracted) override;
    const std::type_info& AbilityType() const override;

    void Switch();

    bool isOn = false;
    CallbackList<> onSwitchOn;
    CallbackList<> onSwitchOff;
    std::vector<Ref<Switcher>> dependents;  ///< They take its state, without raising their own lists.
    Ref<Transform> targetPoint;
    bool locked = false;  ///< It only explains that its room is closed.
    Asset<SoundClip> sound;
    Ref<SpriteVisual> icon;

private:
    void LinkDependents();
    void Link(Ref<Switcher> other);
    void RaiseState();
};

}  // namespace qh
