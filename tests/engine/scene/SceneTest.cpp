/*
 * Checks the order in which a scene calls its components, how routines and delayed calls live and
 * end, and what a new parent does to a transform. A tracing component writes its object's name and
 * the step into a run-local list, which TakeTrace hands over and empties. The tests make a TestRun
 * first, load or create objects, step the frames by hand and compare the list or a few counters
 * with what they expect.
 */
#include <functional>

#include <gmock/gmock.h>

#include "engine/data/Description.h"
#include "engine/scene/Time.h"
#include "engine/scene/Tween.h"
#include "support/TestRun.h"

namespace qh {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Trace = std::vector<std::string>;

// Leaves an empty list behind, so the next expectation sees only what came after this call.
Trace TakeTrace() {
    return std::exchange(RunLocal<Trace>(), {});
}

/// Writes down every step that reaches it.
class Tracer : public Component {
public:
    static void Describe(Description<Tracer>& tracer) { tracer.Method("Late", &Tracer::Late); }

    void Created() override { Note("Created"); }
    void Enabled() override { Note("Enabled"); }
    void FirstFrame() override { Note("FirstFrame"); }
    void PhysicsStep() override { Note("PhysicsStep"); }
    void AfterFrame() override { Note("AfterFrame"); }
    void Disabled() override { Note("Disabled"); }
    void Destroyed() override { Note("Destroyed"); }
    void Late() { Note("Late"); }

    void Frame() override {
        Note("Frame");
        onFrame();
    }

    // An object named '' leaves the bare step, while one named b gives "bFrame" and the like.
    void Note(const std::string& step) { RunLocal<Trace>().push_back(Object().name + step); }

    // The step is taken by value: the coroutine resumes after the call has returned, when a
    // reference to the caller's temporary string would dangle.
    Routine NoteAfter(Wait wait, std::string step) {
        co_await wait;
        Note(step);
    }

    // Starts as a function that does nothing, because calling an empty std::function throws.
    std::function<void()> onFrame = [] {};
};

class EarlyTracer : public Tracer {
public:
    // Puts b ahead of a in the order test, although a is loaded first.
    static constexpr int kStepOrder = -1;
};

class Host : public Component {};

REGISTER_COMPONENT(Tracer);
REGISTER_COMPONENT(EarlyTracer);
REGISTER_COMPONENT(Host);

TEST(Scene, AFrameRunsItsStepsInOrder) {
    TestRun run;
    run.Load("[{name: '', components: {Tracer: }}]");
    const auto tracer = FindFirst<Tracer>();
    run.Step(1, 0);
    EXPECT_THAT(TakeTrace(), ElementsAre("Created", "Enabled", "FirstFrame", "Frame", "AfterFrame"));

    // The routine that resumes last is started first, so the trace shows that the waits decide the
    // order and not the starts.
    tracer->StartRoutine(tracer->NoteAfter(EndOfFrame(), "end"));
    tracer->StartRoutine(tracer->NoteAfter(NextFrame(), "routine"));
    tracer->StartRoutine(tracer->NoteAfter(NextPhysicsStep(), "afterPhysics"));
    tracer->CallLater("Late", 0.01F);
    // Two physics steps fit into 0.05 seconds. "afterPhysics" stands between them because its
    // routine waits for one step only.
    run.Step(1, 0.05F);
    EXPECT_THAT(TakeTrace(), ElementsAre("PhysicsStep", "afterPhysics", "PhysicsStep", "Frame", "Late", "routine",
                                         "AfterFrame", "end"));
}

TEST(Scene, LowerStepOrdersGoFirstAndHiddenObjectsWait) {
    TestRun run;
    run.Load(R"(
        - {name: a, components: {Tracer: }}
        - {name: b, components: {EarlyTracer: }}
        - {name: c, active: false, components: {Tracer: }})");
    // Drops the Created and Enabled steps, which a and b have already gone through by now.
    TakeTrace();
    run.Step(1, 0);
    EXPECT_THAT(TakeTrace(),
                ElementsAre("bFirstFrame", "aFirstFrame", "bFrame", "aFrame", "bAfterFrame", "aAfterFrame"));
    // Counts a and the derived EarlyTracer on b, but not the hidden c.
    EXPECT_EQ(FindAll<Tracer>().size(), 2);

    // A hidden object is not even created until it is shown, and then at once, without a step.
    run.Object("c").SetActive(true);
    EXPECT_THAT(TakeTrace(), ElementsAre("cCreated", "cEnabled"));
}

TEST(Scene, DestructionWaitsForTheEndOfTheFrameAndEmptiesLinks) {
    TestRun run;
    run.Load("[{name: a, components: {Tracer: }}, {name: p, children: [{name: b, components: {Tracer: }}]}]");
    run.Step(1, 0);
    const auto doomed = run.Get<Tracer>("b");
    // Due in the very next frame, yet missing from the trace below: a destroyed object's delayed
    // calls are dropped.
    doomed->CallLater("Late", 0);
    run.Get<Tracer>("a")->onFrame = [&] {
        // Destroying p takes its child b along. b gets no more Frame or AfterFrame, but the link
        // to it works until the frame ends.
        Destroy(doomed->Object().Parent());
        doomed->Note("StillUsable");
    };
    TakeTrace();
    run.Step(1, 0);
    EXPECT_THAT(TakeTrace(), ElementsAre("aFrame", "bStillUsable", "aAfterFrame", "bDisabled", "bDestroyed"));

    // The slot is taken again, and the stale link must not come back to life.
    SceneObject::Create("n")->Add<Host>();
    EXPECT_FALSE(doomed);
    // onFrame runs once more and now reaches through the dead link. That is the one fault, and
    // AfterFrame still follows it.
    run.Step(1, 0);
    run.ExpectFaults(1);
    EXPECT_THAT(TakeTrace(), ElementsAre("aFrame", "aAfterFrame")) << "only the one step ends";
}

// Never ends by itself and writes through a reference, so the counter must outlive the routine.
Routine Count(int& counter, Wait wait) {
    for (;;) {
        co_await wait;
        ++counter;
    }
}

TEST(Scene, OnlyScaledWaitsStandStillInAPause) {
    TestRun run;
    const auto host = SceneObject::Create("host")->Add<Host>();
    int frames = 0;
    int scaled = 0;
    int real = 0;
    host->StartRoutine(Count(frames, NextFrame()));
    host->StartRoutine(Count(scaled, Seconds(0.25F)));
    const RoutineHandle last = host->StartRoutine(Count(real, RealSeconds(0.25F)));
    Time::SetScale(0);
    // Four frames of 0.125 seconds make half a real second, enough for two waits of 0.25, while
    // scaled time stays at 0.
    run.Step(4, 0.125F);
    EXPECT_EQ(std::tuple(frames, scaled, real), std::tuple(4, 0, 2));

    host->Object().SetActive(false);
    host->Object().SetActive(true);
    run.Step();
    EXPECT_EQ(frames, 4) << "hiding the object ended its routines";
    EXPECT_FALSE(last);
}

Routine FollowLater(Ref<Host> link) {
    co_await NextFrame();
    link->StopRoutines();
}

Routine TweenThenFollow(float& value, Ref<Host> link) {
    co_await Tween({.seconds = 0.5F}, [&value](float progress) { value = progress; });
    co_await FollowLater(link);
    value = 2;
    co_await NextFrame();
    value = 3;
}

TEST(Scene, ANestedRoutineCanFailOrStopItsCaller) {
    TestRun run;
    const auto host = SceneObject::Create("host")->Add<Host>();
    float value = 0;
    // The null link makes FollowLater fail after the tween has reached 1. The failure also ends
    // the caller, so the value never becomes 2.
    host->StartRoutine(TweenThenFollow(value, nullptr));
    run.StepSeconds(1);
    run.ExpectFaults(1);
    EXPECT_EQ(value, 1);

    // Here FollowLater stops the routines of the host that its own caller runs on. The caller
    // still sets 2, but does not come back from its next wait to set 3.
    host->StartRoutine(TweenThenFollow(value, host));
    run.StepSeconds(1);
    EXPECT_EQ(value, 2) << "a routine that stops itself runs to its next wait";
}

TEST(Scene, DelayedCallsFireWhileHiddenUnlessCancelled) {
    TestRun run;
    const auto tracer = SceneObject::Create("")->Add<Tracer>();
    tracer->Object().SetActive(false);
    tracer->CallLater("Late", 0.5F);
    tracer->CancelCall("Late");
    tracer->CallLater("Late", 1);
    TakeTrace();
    // Asks for 100 seconds but gets a third of one, so the call due after 1 second has to wait.
    run.Step(1, 100);
    EXPECT_THAT(TakeTrace(), IsEmpty()) << "a frame lasts a third of a second at most";
    run.StepSeconds(1);
    EXPECT_THAT(TakeTrace(), ElementsAre("Late"));
}

TEST(Scene, AnObjectKeepsItsWorldPoseUnderANewParent) {
    TestRun run;
    run.Load("[{name: hand, position: [1, 2, 3], rotation: [0, 90, 0], scale: 2}, {name: cup, position: [5, 2, 3]}]");
    Transform& cup = run.Object("cup").GetTransform();
    Transform& hand = run.Object("hand").GetTransform();
    // The cup is 4 to the side of the hand. Undoing the quarter turn makes that 4 along z, and
    // undoing the scale of 2 leaves (0, 0, 2).
    cup.SetParent(hand);
    EXPECT_LT(glm::distance(cup.LocalPosition(), Vec3(0, 0, 2)), 1e-5F);
    EXPECT_EQ(cup.WorldScale(), Vec3(1));

    const uint32_t version = cup.Version();
    // Moving the parent must change the child's version too, or whoever compares versions would
    // miss the move.
    hand.SetPosition({1, 3, 3});
    EXPECT_NE(cup.Version(), version);
    EXPECT_NEAR(cup.Position().y, 3, 1e-5F);
    // The cup already hangs under the hand, so this would close a circle.
    EXPECT_THROW(hand.SetParent(cup), std::logic_error);
}

}  // namespace
}  // namespace qh
