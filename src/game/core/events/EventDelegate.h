#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Callback.h"

namespace qh::QuvTools::Common {

/// A named signal without a payload. All values of one name stand for the same signal, for the whole run.
class EventDelegate {
public:
    /// An empty name gives the shared unnamed signal.
    static EventDelegate GetEvent(const std::string& eventName) { return eventName; }

    EventDelegate(std::string eventName) : name(std::move(eventName)) {}
    operator const std::string&() const { return name; }

    const EventDelegate& AddListener(const Callback<>& action) const;
    void Trigger() const;

private:
    std::vector<Callback<>>& Listeners() const;

    std::string name;
};

}  // namespace qh::QuvTools::Common
