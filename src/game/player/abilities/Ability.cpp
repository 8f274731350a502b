/*
 * Keeps the interfaces that suit an ability and acts on the current one. `OnInterfaceFound` and
 * `OnInterfaceLost` maintain the list and choose the current entry; `StartInteraction` then hands
 * the ability to that interface, with `OnInteractedWith` as the callback that does the real work.
 */
#include "game/player/abilities/Ability.h"

#include "engine/data/Description.h"
#include "engine/data/Lists.h"
#include "game/player/interfaces/AbilityInterface.h"

namespace qh {

REGISTER_COMPONENT(Ability);

void Ability::Describe(Description<Ability>& ability) {
    ability.Field("currInterface", &Ability::currInterface)
        .Field("onInterfaceFound", &Ability::onInterfaceFound)
        .Field("onInterfaceLost", &Ability::onInterfaceLost)
        .Field("activationKey", &Ability::activationKey)
        .Field("activationKeys", &Ability::activationKeys)
        .Field("needInteraface", &Ability::needInteraface)
        .Field("active", &Ability::_active)
        .Field("priority", &Ability::priority)
        .Method("Use", &Ability::Use)
        .Method("SetActive", &Ability::SetActive);
}

void Ability::FirstFrame() {
    if (!needInteraface && _active) {
        OnInterfaceFound(currInterface);
    }
}

void Ability::OnUpdate() {
    std::erase(interfaces, nullptr);
    // Covers a current interface that was destroyed rather than reported lost: the oldest one left
    // takes over.
    if (!currInterface && !interfaces.empty()) {
        currInterface = interfaces.front();
    }
}

bool Ability::StartInteraction() {
    if (!currInterface) {
        return false;
    }
    currInterface->StartInteraction(*this, {this, &Ability::OnInteractedWith});
    return true;
}

bool Ability::StartOnLiveInterface() {
    // The qualified call skips virtual dispatch. Subclasses override `StartInteraction` to call
    // this method, so a virtual call would recurse without end.
    return currInterface && currInterface->IsRunning() && Ability::StartInteraction();
}

void Ability::OnInterfaceFound(Ref<AbilityInterface> interf) {
    // `typeid(*this)` is the object's actual class, so an interface made for a base class is not
    // accepted by a subclass.
    if (!interf || interf->AbilityType() != typeid(*this)) {
        return;
    }
    AddOnce(interfaces, interf);
    if (!currInterface) {
        if (needInteraface) {
            currInterface = interf;
        }
        onInterfaceFound.Invoke();
    }
}

void Ability::OnInterfaceLost(Ref<AbilityInterface> interf) {
    // Not every ability runs `OnUpdate`, and a destroyed entry must not become the current one.
    std::erase(interfaces, nullptr);
    std::erase(interfaces, interf);
    if (!interf || interf != currInterface) {
        return;
    }
    if (needInteraface) {
        // With A and B listed and A current, losing A makes B current, and `onInterfaceLost` stays
        // silent because the list is not empty.
        currInterface = interfaces.empty() ? nullptr : interfaces.front();
    }
    if (interfaces.empty()) {
        onInterfaceLost.Invoke();
    }
}

void Ability::SetActive(bool value) {
    if (_active && !value) {
        OnInterfaceLost(currInterface);
    } else if (!_active && value) {
        OnInterfaceFound(currInterface);
    }
    _active = value;
}

}  // namespace qh
