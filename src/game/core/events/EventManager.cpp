/*
 * Keeps one listener list per event name and one for listeners that hear everything.
 * `TriggerEvent` calls them at once, while `QueueEvent` stores the event until `Update`, driven by
 * an `Updater`, passes it to `TriggerEvent`. Since listeners may add, detach or clear during a
 * dispatch, detached entries are only marked, and `Update` removes them before it delivers the
 * queue. Dropped lists are emptied and stay alive until the dispatch that holds them ends.
 */
#include "game/core/events/EventManager.h"

#include <algorithm>

#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/TypeName.h"
#include "engine/scene/World.h"
#include "game/core/events/EventQueue.h"
#include "game/core/events/Updater.h"

namespace qh::QuvTools::Common {
namespace {

bool RefuseListener() {
    Log::Info("Event Manager: AddListener failed due to no listener or event name specified.");
    return false;
}

}  // namespace

EventManager& EventManager::Instance() {
    return RunLocal<EventManager>();
}

EventManager::EventManager()
    : handlers(std::make_shared<std::vector<Entry>>()), m_eventQueue(std::make_unique<EventQueue>()) {
    // During teardown no updater is created, so such a manager still dispatches directly but gets
    // no updates.
    if (!World::Current().IsTearingDown()) {
        const auto updater = Updater::CreateUpdater({this, &EventManager::Update}, "EventManagerUpdater", 0);
        updater->onQuit.Add({this, &EventManager::Clear});
    }
}

EventManager::~EventManager() = default;

bool EventManager::AddListener(const EventHandler& listener, std::string_view eventName, Ref<Referable> owner) {
    if (!listener || eventName.empty()) {
        return RefuseListener();
    }
    if (Entry* existing = FindEntry(listener, eventName)) {
        // Adding a listener that is waiting for removal revives it in its old place. Only one that
        // was still active is reported as a duplicate; both cases return true.
        if (!std::exchange(existing->toDetach, false)) {
            Log::Info("Event Manager: Listener: EventHandler is already in list for event: {}", eventName);
        }
        return true;
    }
    List& list = m_listenerTable[std::string(eventName)];
    if (!list) {
        list = std::make_shared<std::vector<Entry>>();
    }
    list->push_back({.listener = listener, .owner = owner});
    return true;
}

bool EventManager::AddListener(const EventHandler& listener) {
    if (!listener) {
        return RefuseListener();
    }
    if (std::ranges::find(*handlers, listener, &Entry::listener) == handlers->end()) {
        // The manager itself is the owner, so these entries drop out only when their listener
        // becomes empty or on `Clear`.
        handlers->push_back({.listener = listener, .owner = this});
    }
    return true;
}

bool EventManager::DetachListener(const EventHandler& listener, std::string_view eventName, bool instant) {
    Entry* entry = FindEntry(listener, eventName);
    if (entry == nullptr) {
        return false;
    }
    // Even an instant removal leaves a gap until the next frame: a dispatch may be walking the list.
    if (instant) {
        // Emptying the callback also hides the entry from `FindEntry`, so adding the same listener
        // again appends a new entry instead of reviving this one.
        entry->listener = nullptr;
    }
    entry->toDetach = true;
    removalsPending = true;
    return true;
}

void EventManager::DetachListener(std::string_view eventName) {
    if (const auto found = m_listenerTable.find(eventName); found != m_listenerTable.end()) {
        // Emptied before it is dropped: a dispatch that shares the list then sees a size of 0 and
        // stops after the current listener.
        found->second->clear();
        m_listenerTable.erase(found);
    }
}

void EventManager::Clear() {
    while (!m_listenerTable.empty()) {
        DetachListener(m_listenerTable.begin()->first);
    }
    // The new list goes in before the old one is emptied. A running dispatch ends with the old
    // list, and listeners added from now on land in the new one.
    std::exchange(handlers, std::make_shared<std::vector<Entry>>())->clear();
    m_eventQueue->Clear();
}

bool EventManager::TriggerEvent(std::string_view evtName, const EventData& data) {
    const auto dispatch = [&](const List& list) {
        // By index: a listener may add to the list, or empty it.
        for (size_t i = 0; i < list->size(); ++i) {  // NOLINT(modernize-loop-convert)
            Entry& entry = (*list)[i];
            // An entry whose owner or callback is gone is marked here and removed by the next
            // `Update`, so listeners needn't detach themselves before they die.
            if (!entry.owner || !entry.listener) {
                entry.toDetach = true;
                removalsPending = true;
            } else if (!entry.toDetach) {
                entry.listener(evtName, data);
            }
        }
    };
    const auto found = m_listenerTable.find(evtName);
    // Settled before any listener runs, so the result stays the same even if one of them detaches
    // the event. It tells whether a list exists, not whether anyone was called.
    const bool registered = found != m_listenerTable.end();
    if (registered) {
        // The copied pointer keeps the list alive if a listener erases it from the table.
        dispatch(List(found->second));
    }
    dispatch(List(handlers));
    if (!registered) {
        Log::Info("Event Manager: Event \"{}\" triggered has no listeners!", evtName);
    }
    return registered;
}

bool EventManager::QueueEvent(std::string_view evtName, const EventData& data) {
    // Listeners that hear every event don't count here: without a list for this name the event is
    // refused, though `TriggerEvent` would reach them.
    if (!m_listenerTable.contains(evtName)) {
        Log::Info("EventManager: QueueEvent failed due to no listeners for event: {}", evtName);
        return false;
    }
    m_eventQueue->Push({std::string(evtName), data});
    return true;
}

void EventManager::Update() {
    // Gaps are closed before the delivery, so erasing shifts no index under the dispatches started
    // below.
    if (std::exchange(removalsPending, false)) {
        const auto isDetaching = [](const Entry& entry) { return entry.toDetach; };
        for (const auto& event : m_listenerTable) {
            std::erase_if(*event.second, isDetaching);
        }
        std::erase_if(*handlers, isDetaching);
    }
    DeliverQueued();
}

void EventManager::DeliverQueued() {
    float elapsed = 0;
    // With the limit on, each event adds one frame delta. At a limit of 0.04 s and a delta of
    // 0.016 s, three events go out, as the sum then reaches 0.048.
    while (!LimitQueueProcesing || elapsed <= QueueProcessTime) {
        const std::optional<MyEvent> event = m_eventQueue->Pop();
        if (!event) {
            return;
        }
        // An exception ends the dispatch of this event only. It is logged and the time scale set
        // to 0, and the loop goes on with the next event.
        try {
            TriggerEvent(event->name, event->data);
        } catch (const std::exception& error) {
            Log::Error("Error while Dequeue");
            Log::Info("Event: {}", event->name);
            Log::Info("Exception {}", TypeName(typeid(error)));
            Log::Info("Exception {}", error.what());
            Log::Info("Count {}", m_eventQueue->Count());
            Time::SetScale(0);
        }
        elapsed += Time::Delta();
    }
}

// The pointer leads into the vector, so it holds only until the list grows or is erased from.
EventManager::Entry* EventManager::FindEntry(const EventHandler& listener, std::string_view eventName) const {
    const auto event = m_listenerTable.find(eventName);
    if (event == m_listenerTable.end()) {
        return nullptr;
    }
    const auto entry = std::ranges::find(*event->second, listener, &Entry::listener);
    return entry != event->second->end() ? &*entry : nullptr;
}

}  // namespace qh::QuvTools::Common
