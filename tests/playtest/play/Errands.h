#pragma once

#include <span>

#include "engine/scene/Ref.h"
#include "playtest/skills/Pilot.h"

namespace qh {
class Need;
}

namespace qh::playtest {

/// A chore that is not one of the baby's wishes, and when it is called for.
struct Errand {
    Ref<Need> (*need)();  ///< Empty on a day without it, and for a chore that serves none.
    bool (*isDue)();
    void (*run)(Pilot&);
    int actions;              ///< How long it takes, with the way there and back counted as actions too.
    bool hampersHer = false;  ///< Running out costs her time, even when it does not lose the day.
};

std::span<const Errand> Errands();

}  // namespace qh::playtest
