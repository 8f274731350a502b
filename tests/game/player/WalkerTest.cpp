/*
 * Moves her with simulated fingers and compares where she stands and looks before and after. Each
 * test starts from the shipped player at the origin, facing +z, so plain coordinates serve as
 * distances walked. Her full pace is 3 units a second, which the expected distances build on.
 */
#include "engine/scene/Time.h"
#include "game/core/events/EventManager.h"
#include "game/household/needs/MomHungry.h"
#include "game/player/PlayerFixture.h"

namespace qh {
namespace {

using Walking = PlayerFixture;

TEST_F(Walking, TwoFingersWalkAndLookAtOnceInTheNaturalDirections) {
    Start();
    const Vec2 stick = Middle("JoystickRing");
    TestRun::Press(stick, 1);
    run.Step();
    TestRun::Move(stick + Vec2(0, 200), 1);
    // The first finger keeps pushing the stick all through this one-second drag, so the drag is
    // also the time she walks.
    run.Drag({700, 300}, {900, 400}, 1, 2);

    const Vec3 view = Walker().cam->Forward();
    EXPECT_GT(view.x, 0.3F) << "a drag to the right turns right";
    EXPECT_GT(view.y, 0.1F) << "a drag up looks up";
    EXPECT_NEAR(glm::length(Position()), 3, 0.3F);
}

TEST_F(Walking, ADragOnAPanelDoesNotTurnHer) {
    Start("        - {template: templates/ui/panel.yaml, active: true}");
    run.Drag({700, 300}, {900, 400}, 0.5F);
    EXPECT_EQ(Walker().cam->Forward(), kForward);
}

// The wall's near face is at 2.5 - 0.5 = 2, and with a maxDist of 0.8 she has to stop at 1.2.
TEST_F(Walking, SheStopsShortOfAWallAndSlidesAlongIt) {
    Start("        - {position: [0, 2, 2.5], components: {BoxCollider: {size: [50, 4, 1]}}}");
    Walker().maxDist = 0.8F;
    Walk({1, 1}, 2);
    EXPECT_NEAR(Position().z, 1.2F, 0.1F);
    EXPECT_GT(Position().x, 5);
}

TEST_F(Walking, DirtAndHungerSlowHerAndADisablerStopsHer) {
    Start(R"(
        - {name: Mud, components: {BoxCollider: {size: 20, isTrigger: true}, Dirty: }}
        - {name: Notice, active: false, components: {MovementDisabler: }})");
    // Waits for changes to take effect, then walks for one second, so the distance is also the
    // speed.
    const auto pace = [this] {
        run.StepSeconds(0.2F);
        const float before = Position().z;
        Walk({0, 1}, 1);
        return Position().z - before;
    };
    EXPECT_NEAR(pace(), 0.6F, 0.05F);
    // Removed before hunger comes in, so that each of the two is measured alone.
    Destroy(run.Object("Mud"));
    EXPECT_NEAR(pace(), 3, 0.1F);

    AddNeed<MomHungry>(0);
    EventManager::Instance().TriggerEvent(Events::kTaskStarted);
    EXPECT_NEAR(pace(), 0.6F, 0.05F);
    run.Object("Notice").SetActive(true);
    EXPECT_EQ(pace(), 0);
}

TEST_F(Walking, NothingMovesInAPause) {
    Start();
    const Vec3 before = Position();
    Time::SetScale(0);
    Walk({0, 1}, 0.5F);
    run.Drag({700, 300}, {900, 400}, 0.5F);
    EXPECT_EQ(Position(), before);
    EXPECT_EQ(Walker().cam->Forward(), kForward);
}

// The target is almost under her feet and slightly behind, which asks for a steeper pitch than
// camMaxRot. The pitch must stop at that limit and the arrival be reported all the same.
TEST_F(Walking, ALookTargetIsReachedEvenBehindHerAndBeyondThePitchLimit) {
    Start("        - {name: Target, position: [0.05, 0, -0.1]}");
    bool arrived = false;
    Walker().smooth = false;
    Walker().onLookAtTarget.Add({Walker(), [&arrived](Ref<Transform>) { arrived = true; }});
    Walker().SetTarget(run.Object("Target").GetTransform());
    EXPECT_TRUE(run.StepUntil([&] { return arrived; }, 2));
    EXPECT_NEAR(EulerAngles(Walker().pivot->LocalRotation()).x, Walker().camMaxRot, 0.2F);

    run.Object("Target").GetTransform().SetPosition({3, 0, 0});
    run.Step();
    EXPECT_FALSE(Walker().targetLook) << "a target that jumps is dropped";
}

}  // namespace
}  // namespace qh
