#pragma once

#include "engine/data/CallbackList.h"
#include "engine/scene/Component.h"

namespace qh {

/// Runs a callback list whenever an event of the bus is raised.
class EventListener : public Component {
public:
    static void Describe(Description<EventListener>& listener);

    void FirstFrame() override;
    void OnEventHeppens() { Listeners.Invoke(); }

    /// Targets for trying out callback lists.
    void Method1() const {}
    void Method2(int number) const;
    void Method3(const std::string& text) const;
    void Method4() const {}
    bool Method5() const { return false; }

    std::string eventName;
    CallbackList<> Listeners;
};

}  // namespace qh
