#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Callback.h"
#include "game/core/events/EventData.h"
#include "game/core/events/EventNames.h"

namespace qh {
namespace QuvTools::Common {

class EventQueue;

/// The bus on which components talk without knowing each other. It outlives scene loads, and dispatches at once.
class EventManager final : public Referable {
public:
    /// `{this, &Cot::OnItemTaked}`; the method takes the event's name and data, or nothing.
    using EventHandler = Callback<std::string_view, const EventData&>;

    static EventManager& Instance();
    EventManager();
    ~EventManager() override;

    /// A listener is called for as long as its target and its `owner` live.
    bool AddListener(const EventHandler& listener, std::string_view eventName, Ref<Referable> owner);
    /// Hears every event, after the event's own listeners.
    bool AddListener(const EventHandler& listener);
    /// Unless `instant`, the listener keeps its place until the next frame, but is no longer called.
    bool DetachListener(const EventHandler& listener, std::string_view eventName, bool instant);
    void DetachListener(std::string_view eventName);
    void Clear();

    /// Returns whether anyone has registered for the event since the last `Clear`.
    bool TriggerEvent(std::string_view evtName, const EventData& data = {});
    /// Delivers the event in the next frame.
    bool QueueEvent(std::string_view evtName, const EventData& data);

    bool LimitQueueProcesing = false;
    float QueueProcessTime = 0;  ///< Seconds.

private:
    struct Entry {
        EventHandler listener;
        Ref<Referable> owner;
        bool toDetach = false;
    };

    /// Shared, so that a dispatch can hold on to a list that a listener drops.
    using List = std::shared_ptr<std::vector<Entry>>;

    void Update();
    void DeliverQueued();
    Entry* FindEntry(const EventHandler& listener, std::string_view eventName) const;

    std::map<std::string, List, std::less<>> m_listenerTable;
    List handlers;
    std::unique_ptr<EventQueue> m_eventQueue;
    bool removalsPending = false;
};

}  // namespace QuvTools::Common

using QuvTools::Common::EventManager;

/// Has a component hear an event, with its own object as the owner.
template <class T, class Method>
void Listen(std::string_view eventName, T* component, Method method) {
    EventManager::Instance().AddListener({component, method}, eventName, component->Object());
}

}  // namespace qh
