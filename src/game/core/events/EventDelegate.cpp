#include "game/core/events/EventDelegate.h"

#include <algorithm>
#include <map>

#include "engine/scene/Log.h"
#include "engine/scene/RunLocal.h"

namespace qh::QuvTools::Common {
namespace {

struct Signals {
    std::map<std::string, std::vector<Callback<>>> events;
};

}  // namespace

const EventDelegate& EventDelegate::AddListener(const Callback<>& action) const {
    auto& listeners = Listeners();
    if (std::ranges::find(listeners, action) != listeners.end()) {
        Log::Info("Listener Callback already added for {} event", name);
    } else {
        listeners.push_back(action);
    }
    return *this;
}

void EventDelegate::Trigger() const {
    if (Listeners().empty()) {
        Log::Warning("There is no listeners for {} event", name);
    }
    for (const Callback<>& action : std::vector(Listeners())) {
        action();
    }
}

std::vector<Callback<>>& EventDelegate::Listeners() const {
    return RunLocal<Signals>().events[name];
}

}  // namespace qh::QuvTools::Common
