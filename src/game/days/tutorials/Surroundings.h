#pragma once

#include <algorithm>

#include "engine/scene/World.h"
#include "game/player/abilities/AbilityInterfaceSearcher.h"
#include "game/player/hands/PlayerController.h"
#include "game/player/interfaces/InterfaceCollect.h"

/// What the lessons ask about the mother and the things around her. Something that is gone is simply not there.
namespace qh {

class AbilityInterfaceApplyItem;
class Switcher;
class Water;

/// A scene object, given as itself or as one of its parts. May be empty.
struct Thing {
    Thing(Ref<SceneObject> whole) : object(whole) {}

    template <class Part>
    Thing(Ref<Part> part) : object(part ? &part->Object() : nullptr) {}

    /// Its first `T`, or the first below it.
    template <class T>
    Ref<T> Find() const {
        return object ? object->GetInChildren<T>(Hidden::Include) : nullptr;
    }

    Ref<Transform> Place() const { return object ? &object->GetTransform() : nullptr; }

    Ref<SceneObject> object;
};

/// The tap of the group "KitchenWaterTap", and what belongs to it.
struct KitchenSink {
    static KitchenSink Find();

    bool IsRunning() const;

    Ref<Switcher> tap;
    Ref<Water> water;
    Ref<AbilityInterfaceApplyItem> basin;
};

/// The `T` of the item in her hands.
template <class T = Item>
Ref<T> Held() {
    const Ref<Item> item = PlayerController::instance->currentItem;
    return item ? item->Get<T>() : nullptr;
}

template <class T = Item>
bool Holds() {
    return static_cast<bool>(Held<T>());
}

/// Whether she is looking at an `Interface` of the thing or of one of its parts, within reach.
template <class Interface>
bool Offers(Thing thing) {
    const AbilityInterfaceSearcher& searcher = AbilityInterfaceSearcher::Instance();
    bool offered = false;
    if (thing.object && searcher.IsThereAnyOf<Interface>()) {
        thing.object->ForEachWithin(
            Hidden::Skip, [&](SceneObject& part) { offered = offered || searcher.IsThereAnyOf<Interface>(part); });
    }
    return offered;
}

/// Whether she is looking at any `T` that she could take.
template <class T>
bool OffersToTake() {
    return std::ranges::any_of(AbilityInterfaceSearcher::Instance().interfaces, [](Ref<AbilityInterface> interface) {
        return interface.As<InterfaceCollect>() && interface->Get<T>();
    });
}

/// From her to the thing, which must exist.
Vec3 WayTo(Thing thing);

/// Every `T` of the scene, the nearest to her first.
template <class T>
std::vector<Ref<T>> NearestFirst() {
    std::vector<Ref<T>> found = FindAll<T>();
    std::ranges::stable_sort(found, {}, [](Ref<T> each) { return glm::length(WayTo(each)); });
    return found;
}

template <class T>
Ref<T> Nearest() {
    const std::vector<Ref<T>> found = NearestFirst<T>();
    return found.empty() ? nullptr : found.front();
}

/// The `T` on the shown object of that name.
template <class T>
Ref<T> Named(std::string_view name) {
    const std::vector<Ref<T>> all = FindAll<T>();
    const auto found = std::ranges::find(all, name, [](Ref<T> each) { return NameOf(each); });
    return found != all.end() ? *found : nullptr;
}

}  // namespace qh
