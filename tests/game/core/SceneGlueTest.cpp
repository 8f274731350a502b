/*
 * Loads small scenes to check components that connect objects: singletons, groups switched by
 * name, an event that closes a panel and spins that obey or ignore the time scale. Two components
 * defined here observe how a singleton is set up: one counts its own initialisations, the other
 * asks for the instance as soon as it is created. They are registered so that a scene can name
 * them.
 */
#include <gtest/gtest.h>

#include "engine/data/Description.h"
#include "engine/scene/Time.h"
#include "game/core/behaviours/LateCloser.h"
#include "game/core/events/EventManager.h"
#include "game/core/scene/Groups.h"
#include "support/TestRun.h"

namespace qh {
namespace {

class Manager : public MonoSingleton<Manager> {
public:
    void Init() override {
        // The base class does its own setup here, so the override must still call it.
        MonoSingleton::Init();
        ++inits;
    }

    int inits = 0;
};

class EarlyCaller : public Component {
public:
    // Records the count at the moment of the call, which shows whether Instance returned a manager
    // that was already set up.
    void Created() override { initsSeen = Manager::Instance().inits; }

    int initsSeen = 0;
};

REGISTER_COMPONENT(Manager);
REGISTER_COMPONENT(EarlyCaller);

TEST(MonoSingleton, IsSetUpOnceWhoeverComesFirstAndASecondRemovesItself) {
    TestRun run;
    run.Load(R"(
        - {name: Caller, components: {EarlyCaller: }}
        - {name: First, components: {Manager: }}
        - {name: Second, components: {Manager: }})");
    run.Step();
    // Caller stands before First in the scene, so the manager had to be set up on demand.
    EXPECT_EQ(run.Get<EarlyCaller>("Caller")->initsSeen, 1);
    // The count is still one, so its own creation did not set it up a second time.
    EXPECT_EQ(run.Get<Manager>("First")->inits, 1);
    EXPECT_FALSE(run.Get<Manager>("Second"));

    World::Current().UnloadScene();
    // Existing only looks and finds nothing after the unload, whereas Instance makes a new object
    // named after the type.
    EXPECT_FALSE(Manager::Existing());
    EXPECT_EQ(Manager::Instance().Object().name, "Manager");
}

TEST(Groups, EveryGroupOfANameIsSwitchedButOnlyTheFirstIsHandedOut) {
    TestRun run;
    run.Load(R"(
        - children: [{name: A}, {name: B}, {name: C}]
          components:
            Groups: {groups: [{name: Hint, objects: [A]}, {name: hint, objects: [B]}, {name: Hint, objects: [C]}]})");
    Groups::Instance().SetGroupState("Hint", false);
    // Names are compared with their case: both groups called Hint are switched, while hint keeps B
    // active.
    EXPECT_FALSE(run.Object("A").IsActive() || run.Object("C").IsActive());
    EXPECT_TRUE(run.Object("B").IsActive());
    // Size 1 shows that the groups of the same name are not merged, which would give A and C.
    EXPECT_EQ(Groups::Instance().GetGroup("Hint")->size(), 1);
    EXPECT_EQ(Groups::Instance().GetGroup("None"), nullptr);
}

TEST(Adapters, AnEventClosesAPanelAfterTheFrame) {
    TestRun run;
    run.Load(R"(
        - name: Panel
          components:
            EventListener: {eventName: NewDoor, Listeners: [{target: ., call: LateCloser.Do}]}
            LateCloser: {onEvent: [{target: ., call: SceneObject.SetActive, with: false}]})");
    run.Step();
    EventManager::Instance().TriggerEvent(Events::kNewDoor, 65);
    // The event has reached LateCloser by now, but the panel stays until the next step so that the
    // rest of the frame can still use it.
    EXPECT_TRUE(run.Object("Panel").IsActive());
    run.Step();
    EXPECT_FALSE(run.Object("Panel").IsActive());
}

TEST(Adapters, OnlyAnUnscaledSpinGoesOnInAPause) {
    TestRun run;
    run.Load(R"(
        - {name: Scaled, components: {Rotate: {speed: [0, 90, 0]}}}
        - {name: Unscaled, components: {Rotate: {speed: [0, 90, 0], unscaledTime: true}}})");
    // Scaled time stands still from here on, although frames go on being stepped.
    Time::SetScale(0);
    run.StepSeconds(1);
    EXPECT_EQ(run.Object("Scaled").GetTransform().Rotation(), kNoRotation);
    // One second at 90 degrees per second turns the forward direction to the right.
    EXPECT_LT(Angle(run.Object("Unscaled").GetTransform().Forward(), kRight), 0.1F);
}

}  // namespace
}  // namespace qh
