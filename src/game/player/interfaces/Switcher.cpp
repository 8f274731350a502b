/*
 * Keeps a group of switches in one state. `Init` links the group and announces the starting state;
 * the switch ability gets its callback from `StartInteraction`, and the change itself happens in
 * `Switch`.
 */
#include "game/player/interfaces/Switcher.h"

#include "engine/audio/SoundClip.h"
#include "engine/data/Description.h"
#include "engine/data/Lists.h"
#include "engine/render/SpriteVisual.h"
#include "game/core/audio/SFXPlayer.h"
#include "game/days/GameController.h"
#include "game/player/abilities/Abilities.h"

namespace qh {

REGISTER_COMPONENT(Switcher);

void Switcher::Describe(Description<Switcher>& switcher) {
    switcher.Base<AbilityInterface>()
        .Field("isOn", &Switcher::isOn)
        .Field("onSwitchOn", &Switcher::onSwitchOn)
        .Field("onSwitchOff", &Switcher::onSwitchOff)
        .Field("dependents", &Switcher::dependents)
        .Field("targetPoint", &Switcher::targetPoint)
        .Field("locked", &Switcher::locked)
        .Field("sound", &Switcher::sound)
        .Field("icon", &Switcher::icon)
        .Method("Switch", &Switcher::Switch);
}

void Switcher::Init() {
    AbilityInterface::Init();
    LinkDependents();
    RaiseState();
}

void Switcher::StartInteraction(Ability& ability, const OnInteracted& onInteracted) {
    if (ability.Is<AbilitySwitch>()) {
        onInteracted(this);
    }
}

const std::type_info& Switcher::AbilityType() const {
    return typeid(AbilitySwitch);
}

void Switcher::Switch() {
    // A locked switch keeps its state and plays no sound of its own.
    if (locked) {
        GameController::Instance().RoomClosed(this);
        return;
    }
    isOn = !isOn;
    SFXPlayer::Instance().Play(sound);
    // The whole group is updated before the callbacks run, so listeners find its switches in step.
    for (const Ref<Switcher>& dependent : dependents) {
        dependent->isOn = isOn;
    }
    RaiseState();
}

// Spreads the links both ways. If A lists B and B lists C, A gains C, while B and C gain A; C
// learns of B when B runs its own `Init`. Rings end because `Link` refuses the switch itself and
// adds others just once.
void Switcher::LinkDependents() {
    // By index: the list grows as the dependents' own dependents join it.
    for (size_t i = 0; i < dependents.size(); ++i) {  // NOLINT(modernize-loop-convert)
        // Held by value, since `Link` may grow `dependents` and move its elements.
        const Ref<Switcher> dependent = dependents[i];
        dependent->Link(this);
        for (const Ref<Switcher>& further : dependent->dependents) {
            Link(further);
        }
    }
}

void Switcher::Link(Ref<Switcher> other) {
    if (other != this) {
        AddOnce(dependents, other);
    }
}

void Switcher::RaiseState() {
    (isOn ? onSwitchOn : onSwitchOff).Invoke();
}

}  // namespace qh
