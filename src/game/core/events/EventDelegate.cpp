/*
 * Keeps the listeners of all signals in one run-wide table keyed by name, so an `EventDelegate` is
 * only a key and copies of it reach the same list.
 */
#include "game/core/events/EventDelegate.h"

#include <map>

#include "engine/data/Lists.h"
#include "engine/scene/Log.h"
#include "engine/scene/RunLocal.h"

namespace qh::QuvTools::Common {
namespace {

struct Signals {
    std::map<std::string, std::vector<Callback<>>> events;
};

}  // namespace

const EventDelegate& EventDelegate::AddListener(const Callback<>& action) const {
    if (!AddOnce(Listeners(), action)) {
        Log::Info("Listener Callback already added for {} event", name);
    }
    return *this;
}

void EventDelegate::Trigger() const {
    if (Listeners().empty()) {
        Log::Warning("There is no listeners for {} event", name);
    }
    // Walks a copy, because an action may add a listener and thereby move the list's storage.
    for (const Callback<>& action : std::vector(Listeners())) {
        action();
    }
}

std::vector<Callback<>>& EventDelegate::Listeners() const {
    // Looking up a new name creates its empty list, so callers needn't check for one.
    return RunLocal<Signals>().events[name];
}

}  // namespace qh::QuvTools::Common
