/*
 * Queues named events with their data, first in, first out. Each method holds the same lock for
 * its whole body, so threads may push and pop at once.
 */
#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include "game/core/events/EventData.h"

namespace qh::QuvTools::Common {

struct MyEvent {
    std::string name;
    EventData data;
};

/// The events that wait for the next frame, oldest first, behind a lock.
class EventQueue {
public:
    void Push(MyEvent event) {
        const std::lock_guard guard(lock);
        events.push_back(std::move(event));
    }

    // The check and the removal share one lock, so two callers cannot both take the last event. An
    // empty queue gives nullopt.
    std::optional<MyEvent> Pop() {
        const std::lock_guard guard(lock);
        if (events.empty()) {
            return std::nullopt;
        }
        MyEvent oldest = std::move(events.front());
        events.pop_front();
        return oldest;
    }

    size_t Count() {
        const std::lock_guard guard(lock);
        return events.size();
    }

    void Clear() {
        const std::lock_guard guard(lock);
        events.clear();
    }

private:
    std::mutex lock;
    std::deque<MyEvent> events;
};

}  // namespace qh::QuvTools::Common
