/*
 * Checks the order, removal and failure of event listeners by letting each write its letter to a
 * shared string. Trigger sends an event at once and hands back what was written, leaving the
 * string empty for the next check. Deferred removals and queued events take effect in a later
 * frame, so those tests step the run.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/scene/Time.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/SmartEventHandler.h"
#include "support/TestRun.h"

namespace qh {
namespace {

/// Adds its letter to `heard` for every event that reaches it.
struct Ear : Referable {
    Ear(std::string& log, char name) : heard(log), letter(name) {}

    void Hear() {
        heard += letter;
        // The hook runs after the letter is written, so a listener that throws or drops others is
        // still on record.
        then();
    }

    EventManager::EventHandler Listener() { return {this, &Ear::Hear}; }

    std::string& heard;
    char letter;
    std::function<void()> then = [] {};
};

class EventBus : public testing::Test {
protected:
    std::string Trigger(std::string_view name = "Ping") {
        bus.TriggerEvent(name);
        return std::exchange(heard, "");
    }

    void Add(Ear& ear) { bus.AddListener(ear.Listener(), "Ping", ear); }

    TestRun run;
    // Members are set up in order of declaration, so the instance is fetched with the run already
    // in place.
    EventManager& bus = EventManager::Instance();
    // The ears keep a reference to this string, so it stands before them and is destroyed after
    // them.
    std::string heard;
    Ear a{heard, 'a'};
    Ear b{heard, 'b'};
    Ear global{heard, 'g'};
};

TEST_F(EventBus, ListenersAreCalledOnceInOrderAndGlobalOnesLast) {
    bus.AddListener(global.Listener());
    Add(b);
    Add(a);
    Add(b);
    // The second Add of b changes nothing, and the global listener comes last although it was
    // added first.
    EXPECT_EQ(Trigger(), "bag");
    EXPECT_EQ(Trigger("Other"), "g");
    // The result tells whether the name has a list of its own; the global listener does not count.
    EXPECT_FALSE(bus.TriggerEvent("Other"));
    EXPECT_FALSE(bus.AddListener(nullptr, "Ping", a));
}

TEST_F(EventBus, ADeferredRemovalCanBeTakenBackUntilTheNextFrame) {
    Add(a);
    Add(b);
    bus.DetachListener(a.Listener(), "Ping", false);
    EXPECT_EQ(Trigger(), "b");
    Add(a);
    // Adding a again cancels its removal and keeps its old place before b.
    EXPECT_EQ(Trigger(), "ab");

    bus.DetachListener(a.Listener(), "Ping", false);
    run.Step();
    // The step has made the removal final, so there is nothing left to detach, and a joins again
    // behind b.
    EXPECT_FALSE(bus.DetachListener(a.Listener(), "Ping", false));
    Add(a);
    EXPECT_EQ(Trigger(), "ba");
}

TEST_F(EventBus, ListenersWithoutATargetOrAnOwnerAreSkipped) {
    {
        Ear gone(heard, 'x');
        // Here the target is gone while the owner a lives; below, the target b lives but has no
        // owner.
        bus.AddListener(gone.Listener(), "Ping", a);
    }
    bus.AddListener(b.Listener(), "Ping", nullptr);
    EXPECT_EQ(Trigger(), "");
    run.Step();
    EXPECT_TRUE(bus.TriggerEvent("Ping")) << "the emptied list stays";
}

TEST_F(EventBus, AListenerMayDropWhatIsBeingDispatched) {
    const std::function<void()> drops[] = {
        [this] { bus.Clear(); },
        [this] { bus.DetachListener(b.Listener(), "Ping", true); },
        [this] {
            bus.DetachListener(b.Listener(), "Ping", false);
            // The whole list goes while the removal of b still waits for the next frame.
            bus.DetachListener("Ping");
        },
    };
    for (const auto& drop : drops) {
        Add(a);
        Add(b);
        a.then = drop;
        // The ear a is called first and drops b before its turn, so b must stay silent in the same
        // dispatch.
        EXPECT_EQ(Trigger(), "a");
        run.Step();
    }
}

TEST_F(EventBus, AFailingQueuedEventStopsTimeButNotTheQueue) {
    // Without a listener the event is refused and never enters the queue.
    EXPECT_FALSE(bus.QueueEvent("Ping", {}));
    Add(a);
    a.then = [] { throw std::runtime_error("broken"); };
    bus.QueueEvent("Ping", {"Pacifier", true});
    bus.QueueEvent("Ping", 65);
    EXPECT_EQ(heard, "");
    run.Step();
    // The first event throws, yet the second is delivered in the same frame.
    EXPECT_EQ(heard, "aa");
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(EventBus, QuittingClearsIt) {
    Add(a);
    run.GetEngine().Quit();
    EXPECT_EQ(Trigger(), "");
}

TEST_F(EventBus, ASmartHandlerHoldsEachCallbackOnce) {
    SmartEventHandler<> handler;
    // The handler holds a and b once each, so taking b away leaves one call of a.
    handler = handler + Callback<>(&a, &Ear::Hear) + Callback<>(&b, &Ear::Hear) + Callback<>(&a, &Ear::Hear);
    (handler - Callback<>(&b, &Ear::Hear)).Invoke();
    EXPECT_EQ(heard, "a");
}

}  // namespace
}  // namespace qh
