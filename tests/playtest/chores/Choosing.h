#pragma once

#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/World.h"
#include "playtest/skills/Mother.h"
#include "playtest/skills/Pilot.h"

namespace qh::playtest {

/// The metres that she would rather walk than spend one more action.
inline constexpr float kActionsWorth = 8;

/// In place of a number of actions.
inline constexpr int kUnfit = -1;

/// Whether she could take the item, or has it already.
bool IsAvailable(const Component& thing);
/// The actions that it takes to get at it: none when it is in view, and `kUnfit` when there is no way.
int ActionsToUncover(const Component& thing);

/// The `T` that gives the least work: the one in her hand, or else the nearest. `extraActions` tells how many more one
/// needs than the best would, or `kUnfit`.
template <class T, class ExtraActions>
Ref<T> Handiest(const ExtraActions& extraActions) {
    Ref<T> best;
    float leastWork = std::numeric_limits<float>::max();
    for (const Ref<T>& each : FindAll<T>()) {
        const int actions = IsAvailable(*each) ? extraActions(*each) : kUnfit;
        if (actions == kUnfit) {
            continue;
        }
        const bool isHeld = mother::Held<T>() == each;
        const float fetching = isHeld ? 0 : kActionsWorth + mother::DistanceTo(each->GetTransform().Position());
        float work = fetching + kActionsWorth * static_cast<float>(actions);
        // The costly question comes last.
        const int uncovering = isHeld || work >= leastWork ? 0 : ActionsToUncover(*each);
        work += kActionsWorth * static_cast<float>(uncovering);
        if (uncovering != kUnfit && work < leastWork) {
            best = each;
            leastWork = work;
        }
    }
    return best;
}

template <class T>
Ref<T> Handiest() {
    return Handiest<T>([](const T& /*each*/) { return 0; });
}

/// ", and X is drawn nowhere: she cannot see it" for the first of them that is, or nothing.
std::string UndrawnAmong(const std::vector<const SceneObject*>& things);

/// `found`, or a setback when it is empty, which names one of its kind that she cannot see.
template <class T>
Ref<T> Required(const Pilot& pilot, Ref<T> found, std::string_view what) {
    if (!found) {
        std::vector<const SceneObject*> all;
        if constexpr (std::is_base_of_v<Component, T>) {
            for (const Ref<T>& each : FindAll<T>()) {
                all.push_back(&each->Object());
            }
        }
        pilot.Fail("she finds no " + std::string(what) + UndrawnAmong(all));
    }
    return found;
}

}  // namespace qh::playtest
