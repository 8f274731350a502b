/*
 * Ties one named event of the bus to a callback list: the first frame registers the component, and
 * from then on each raise of the event runs `Listeners`, without passing on its data.
 */
#include "game/core/behaviours/EventListener.h"

#include "engine/data/Description.h"
#include "engine/scene/Log.h"
#include "game/core/events/EventManager.h"

namespace qh {

REGISTER_COMPONENT(EventListener);

void EventListener::Describe(Description<EventListener>& listener) {
    listener.Field("eventName", &EventListener::eventName)
        .Field("Listeners", &EventListener::Listeners)
        .Method("Method1", &EventListener::Method1)
        .Method("Method2", &EventListener::Method2)
        .Method("Method3", &EventListener::Method3)
        .Method("Method4", &EventListener::Method4)
        .Method("Method5", &EventListener::Method5);
}

// The name is read only here, so a later change has no effect. An empty name registers nothing, as
// the bus would refuse it.
void EventListener::FirstFrame() {
    if (!eventName.empty()) {
        Listen(eventName, this, &EventListener::OnEventHeppens);
    }
}

void EventListener::Method2(int number) const {
    Log::Info("{}", number);
}

void EventListener::Method3(const std::string& text) const {
    Log::Info("{}", text);
}

}  // namespace qh
