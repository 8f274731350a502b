/*
 * Plays scenes through the on-screen buttons and checks what her hands, her search for things and
 * her furniture make of them. Holding keeps a ball and a list of event names, and its tests read
 * that list for the order in which taking, applying and dropping were reported. Most of them call
 * StartWithBall and then Take before the part they are about. The later tests load their own
 * scenes through Start, and the ThrowArc test needs no scene, as it only calculates. The scenes
 * are measured against her eye height of 2.2, so moving a thing can take it out of her sight.
 */
#include <gmock/gmock.h>

#include "engine/data/Copy.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/store/Store.h"
#include "game/core/events/EventManager.h"
#include "game/household/needs/MomStress.h"
#include "game/household/needs/NeedForHygien.h"
#include "game/household/objects/DirtyScript.h"
#include "game/player/PlayerFixture.h"
#include "game/player/abilities/AbilitySit.h"
#include "game/player/hands/ThrowArc.h"
#include "game/player/interfaces/InteractableDoor.h"
#include "game/player/interfaces/SitPoint.h"
#include "game/player/interfaces/Switcher.h"

namespace qh {
namespace {

/// A ball floats at eye height in front of her, with a target behind it that accepts anything.
class Holding : public PlayerFixture {
protected:
    // The fields are pasted into the YAML as the value of Item, so they must be a complete mapping
    // in braces. The shelf's scale of 2 applies to the ball too: its position [0, 1.1, 1] is (0,
    // 2.2, 2) in the world, and its radius of 0.05 becomes 0.1.
    void StartWithBall(const std::string& itemFields = "{}") {
        Start(R"(
        - name: Shelf
          scale: 2
          children:
            - name: Ball
              template: templates/items/item.yaml
              position: [0, 1.1, 1]
              components: {SphereCollider: {radius: 0.05}, Body: {kinematic: true}, Item: )" +
              itemFields + R"(}
        - name: Target
          position: [0, 2.2, 4]
          components: {BoxCollider: {size: 1}, AbilityInterfaceApplyItem: })");
        // Found only now, because the ball does not exist before Start has loaded it. The listener
        // comes later still, so events triggered while loading are not in the list.
        ball = run.Get<Item>("Ball");
        EventManager::Instance().AddListener(
            {Hands(), [this](std::string_view name, const EventData&) { events.emplace_back(name); }});
    }

    // Taps and waits for the take to end, but asserts nothing, so that a test can also use it for
    // a take that has to be refused.
    void Take() {
        TapButton("ActButton");
        run.StepSeconds(1.2F);
    }

    Ref<Item> ball;
    // Names of the events of her hands, in the order they came.
    std::vector<std::string> events;
};

TEST_F(Holding, AnItemIsTakenAppliedAndPutDownAtItsOwnScale) {
    StartWithBall();
    Take();
    ASSERT_EQ(Hands().currentItem, ball);
    EXPECT_LT(glm::distance(run.Object("Ball/Grip").GetTransform().Position(), Hands().rightHandBone->Position()),
              0.01F);

    // The same button now applies, since her hand is full and the target stands behind the place
    // where the ball was.
    TapButton("ActButton");
    run.Step(3);
    TapButton("PutButton");
    run.StepSeconds(2);
    EXPECT_THAT(events, testing::ElementsAre("ItemTaked", "ItemApplied", "ItemDroped"));
    // The top of the floor is at 0, so a ball with a radius of 0.1 comes to rest at about 0.1.
    EXPECT_LT(ball->GetTransform().Position().y, 0.2F);
    // The ball had a world scale of 2 from the shelf, and being carried by a hand must not change
    // it.
    EXPECT_EQ(ball->GetTransform().WorldScale(), Vec3(2));
}

TEST_F(Holding, ABusyItemIsRefused) {
    StartWithBall();
    ball->busy = true;
    Take();
    EXPECT_FALSE(Hands().currentItem);
}

// The item asks for its take animation here, so the second tap, a quarter of a second after the
// first, falls into the middle of it. That tap must be lost, not kept for later: a whole second
// afterwards the list still holds nothing but the take.
TEST_F(Holding, NothingIsAppliedWhileTheTakeIsUnderWay) {
    StartWithBall("{skipTakeAnimation: false, handlies: [{phase: Take, target: Item, parent: Root, setPos: true}]}");
    TapButton("ActButton");
    run.StepSeconds(0.25F);
    TapButton("ActButton");
    run.StepSeconds(1);
    EXPECT_THAT(events, testing::ElementsAre("ItemTaked"));
}

// Two fingers overlap: the first holds the act button while the second, with the index 1, presses
// the put button. The first is then lifted before the second, and the application must be reported
// ahead of the drop.
TEST_F(Holding, AnItemOnItsWayDownCanStillBeApplied) {
    StartWithBall();
    Take();
    const Vec2 act = Middle("ActButton");
    TestRun::Press(act);
    run.Step();
    TestRun::Press(Middle("PutButton"), 1);
    run.Step();
    TestRun::Release(act);
    run.Step();
    TestRun::Release(Middle("PutButton"), 1);
    run.StepSeconds(1);
    EXPECT_THAT(events, testing::ElementsAre("ItemTaked", "ItemApplied", "ItemDroped"));
}

TEST_F(Holding, HerReachingHandKnocksLooseThingsAside) {
    StartWithBall();
    run.Load(R"(
        - {name: Pedestal, position: [0.3, 1.6, 1], components: {BoxCollider: {size: [0.2, 0.3, 0.2]}}}
        - {name: Marble, position: [0.3, 1.82, 1], components: {SphereCollider: {radius: 0.07}, Body: }})");
    // Gives the marble time to settle, because the comparison below is exact and would fail on the
    // slightest movement.
    run.StepSeconds(0.5F);
    const Transform& marble = run.Object("Marble").GetTransform();
    const Vec3 before = marble.Position();
    run.StepSeconds(1);
    EXPECT_EQ(marble.Position(), before) << "a resting hand leaves it be";
    Take();
    EXPECT_GT(glm::distance(marble.Position(), before), 1);
}

// Each round destroys the ball one frame later than the round before, from 0 to 29 frames after
// the tap, so that the loss falls into many different moments of taking, holding and putting down.
TEST_F(Holding, AnItemDestroyedAtAnyMomentLeavesTheHandsFree) {
    StartWithBall("{handlies: [{phase: Hold, target: RightIK, parent: Item}]}");
    // Copied before the first round, as the ball itself does not survive it.
    const Ref<SceneObject> original = CopyAsTemplate(ball->Object());
    for (int frames = 0; frames < 30; ++frames) {
        SCOPED_TRACE(frames);
        TapButton("ActButton");
        for (int frame = 0; frame < frames; ++frame) {
            run.Step();
            // Asked for on every frame, so the put starts as soon as the hands allow it. Even
            // rounds pass true and odd ones false.
            Hands().PutItem(frames % 2 == 0);
        }
        // The callback belongs to a ball that is destroyed right after, so it must not run in the
        // 1.1 seconds that follow.
        if (Hands().currentItem) {
            Hands().ReleaseItem({Hands(), [] { ADD_FAILURE() << "a stale release callback ran"; }});
        }
        Destroy(ball->Object());
        run.StepSeconds(1.1F);
        ASSERT_FALSE(Hands().currentItem || Hands().IsBusy());
        // The handle names RightIK as its target and the item as its parent, so the hand must be
        // back under the root once the item is gone.
        ASSERT_EQ(Hands().rightIK->Parent(), Hands().root);

        ball = Copy(*original, run.Object("Shelf"))->Get<Item>();
        run.Step(3);
    }
    // The checks in the loop would also pass if no round ever got as far as a drop, and this shows
    // that at least one did.
    EXPECT_THAT(events, testing::Contains("ItemDroped")) << "the last rounds got past the release";
}

TEST_F(Holding, AThrowHitsWhatSheLooksAt) {
    StartWithBall();
    Take();
    TapButton("ThrowButton");
    // The target's front face is at 4 - 0.5 = 3.5, so a ball with a radius of 0.1 touches it with
    // its centre at 3.4. The place is watched on the way, since the ball does not stay there.
    const auto atTarget = [this] { return glm::distance(ball->GetTransform().Position(), Vec3(0, 2.2F, 3.4F)) < 0.3F; };
    EXPECT_TRUE(run.StepUntil(atTarget, 1));
}

TEST_F(Holding, DirtPassesBetweenHandsAndItemAndAThrowCalmsHer) {
    StartWithBall();
    const Ref<NeedForHygien> hygiene = AddNeed<NeedForHygien>(0.4F);
    const Ref<MomStress> calm = AddNeed<MomStress>(0.2F);
    hygiene->speed = 1;
    calm->speed = 0.05F;
    // Triggered after both needs are in the task's list, so that a listener that looks for them
    // finds them.
    EventManager::Instance().TriggerEvent(Events::kTaskStarted);
    const Ref<DirtyScript> dirt = ball->Object().Add<DirtyScript>();

    Take();
    EXPECT_NEAR(hygiene->level, 0.099F, 0.0001F);
    ASSERT_TRUE(Hands().IsDirty());
    // Cleans only the ball. Her hands keep the dirt they got from it in the take.
    dirt->Clear();
    run.StepSeconds(1.1F);
    EXPECT_FALSE(dirt->isClean) << "dirty hands soil it again";

    TapButton("ThrowButton", 0.2F);
    // The throw raises the level from 0.2 by 0.35.
    EXPECT_NEAR(calm->level, 0.55F, 0.0001F);
}

// The pit reaches from the floor up to 1, right under the ball. Once put back at a height of 1,
// the ball falls again and comes to rest at its radius, 0.1, so the two seconds have to cover both
// falls.
TEST_F(Holding, AnItemThatFallsIntoAResetVolumeReturnsToItsStart) {
    Start(R"(
        - {name: Pit, position: [3, 0.5, 3], components: {BoxCollider: {size: 1, isTrigger: true}, AutoPlaceTrigger: }}
        - name: Ball
          position: [3, 3, 3]
          components: {SetStartPos: {startPos: [-3, 1, 3]}, SphereCollider: {radius: 0.1}, Body: , Item: })");
    run.StepSeconds(2);
    EXPECT_LT(glm::distance(run.Object("Ball").GetTransform().Position(), Vec3(-3, 0.1F, 3)), 0.05F);
}

using Resting = PlayerFixture;

TEST_F(Resting, HerFreeHandsSinkOutOfTheWayAsSheLooksDown) {
    Start();
    // Waits a second before it measures, so that the hand has followed the last turn. A smaller y
    // is lower on the screen.
    const auto handOnScreen = [this] {
        run.StepSeconds(1);
        return Camera::Main()->WorldToScreen(run.Object("LeftReach").GetTransform().Position()).y;
    };
    const float level = handOnScreen();
    Turn(0, 60);
    EXPECT_LT(handOnScreen(), level - 40) << "pixels lower on the screen";
    Turn(0, 0);
    EXPECT_NEAR(handOnScreen(), level, 2);
}

using Searching = PlayerFixture;

// The three boxes stand behind one another in her line of sight, at 2, 3 and 4. The last belongs
// to a nameless child, while the components that make it a find are on its parent, so the search
// has to get from the collider to the parent.
TEST_F(Searching, LooksThroughBareTriggersButNotWallsAndNamesWhatItFinds) {
    Start(R"(
        - {name: Veil, position: [0, 2.2, 2], components: {BoxCollider: {size: 0.5, isTrigger: true}}}
        - {name: Wall, position: [0, 2.2, 3], components: {BoxCollider: {size: 0.5}}}
        - name: Thing
          children: [{position: [0, 2.2, 4], components: {BoxCollider: {size: 0.5}}}]
          components: {InterfaceCollect: , InterfaceInfo: {localizationKey: unknown, description: A thing}})");
    EXPECT_FALSE(Shown("ActButton"));

    run.Object("Wall").SetActive(false);
    run.Step(3);
    EXPECT_TRUE(Shown("ActButton"));
    EXPECT_EQ(Text("LookedAtLabel"), "A thing");

    Destroy(run.Object("Thing"));
    run.Step(3);
    EXPECT_FALSE(Shown("ActButton"));
    EXPECT_EQ(Text("LookedAtLabel"), "");
}

TEST_F(Searching, TheNameOfWhatSheLooksAtStandsOffWhatSheHolds) {
    Start(R"(
        - name: Thing
          position: [0, 2.2, 4]
          components: {BoxCollider: {size: 0.5}, InterfaceCollect: , InterfaceInfo: {localizationKey: unknown, description: A thing}}
        - {name: Powder, template: templates/items/powder.yaml, components: {Body: {kinematic: true}}})");
    const float dot = Middle("Crosshair").y;
    const Vec2 resting = Middle("LookedAtLabel");
    ASSERT_LT(resting.y, dot);
    const Ray sight = Camera::Main()->RayThroughScreen(resting);
    // Put on the very ray that passes through the resting label, so that the powder would cover
    // it.
    run.Object("Powder").GetTransform().SetPosition(sight.origin + sight.direction * 0.6F);

    // Set directly, because a real take would move the powder out of the line of the label.
    Hands().currentItem = run.Get<Item>("Powder");
    run.Step(3);
    const Box raised = run.Get<Rect>("LookedAtLabel")->WorldBox();
    EXPECT_GT(raised.min.y, run.Get<Rect>("Crosshair")->WorldBox().max.y) << "just above the dot";
    // Keeps the label close to the dot as well: with the dot at 360 and the resting label at 300,
    // its lower edge must stay below 390.
    EXPECT_LT(raised.min.y, dot + (dot - resting.y) / 2);
    Hands().currentItem = nullptr;
    run.Step(3);
    EXPECT_NEAR(Middle("LookedAtLabel").y, resting.y, 1);
}

// The first throw needs less speed than either limit. The second is too far and is held to its
// second argument, 20. The third goes straight along its offset at its third argument: (0, 3, 4)
// has the length 5, and 25 / 5 times it gives (0, 15, 20).
TEST(ThrowArc, IsExactWhereItCanBeAndCappedOrStraightElsewhere) {
    EXPECT_NEAR(glm::length(ThrowVelocity({0, -1.5F, 10}, 25, 25)), 14.08F, 0.01F);
    EXPECT_NEAR(glm::length(ThrowVelocity({0, -1.5F, 90}, 20, 25)), 20, 0.01F);
    EXPECT_LT(glm::distance(ThrowVelocity({0, 3, 4}, 20, 25), Vec3(0, 15, 20)), 0.01F);
}

using Furniture = PlayerFixture;

// The seat's collider is in front of her even when she sits at 3, as it begins at 4.4, and it
// hides the bench's, which begins at 4.7. This is why a second act finds the seat again, and why
// the bench can be reached only once that collider is off.
TEST_F(Furniture, EachActSitsHerDownAgainAndTheJoystickStandsHerUp) {
    Start(R"(
        - name: Seat
          position: [0, 0, 3]
          children: [{name: Far, position: [2, 0, 0]}, {name: Near, position: [0, 0, -1]}]
          components:
            BoxCollider: {size: [1, 1, 0.2], center: [0, 2.2, 1.5]}
            SitPoint: {accessPoints: [Far, Near], targetPoint: .}
        - name: Bench
          position: [0, 0, 4.8]
          components: {BoxCollider: {size: [1, 1, 0.2], center: [0, 2.2, 0]}, SitPoint: {targetPoint: .}})");
    std::map<std::string, std::pair<int, int>> sitsAndStands;
    for (const char* seat : {"Seat", "Bench"}) {
        auto& counts = sitsAndStands[seat];
        run.Get<SitPoint>(seat)->onSit.Add({Hands(), [&counts] { ++counts.first; }});
        run.Get<SitPoint>(seat)->onStand.Add({Hands(), [&counts] { ++counts.second; }});
    }

    for (int sits = 1; sits <= 2; ++sits) {
        TapButton("ActButton");
        run.StepSeconds(3);
        EXPECT_NEAR(Position().z, 3, 0.05F);
        EXPECT_EQ(sitsAndStands["Seat"], std::pair(sits, 0));
    }

    Walk({0, 1}, 0.6F);
    run.StepSeconds(0.6F);
    // The joystick has already stood her up, so this call must not count as a second stand.
    Hands().Get<AbilitySit>()->Stand();
    run.StepSeconds(1);
    // Near lies at 3 - 1 = 2, and she gets up there and not at Far, which is first in the list.
    EXPECT_NEAR(Position().z, 2, 0.15F);
    EXPECT_EQ(sitsAndStands["Seat"], std::pair(2, 1));
    EXPECT_FALSE(Walker().disableMovement);

    TapButton("ActButton");
    run.StepSeconds(3);
    // Uncovers the bench while she still sits on the seat, so the next act leads from one directly
    // to the other.
    run.Get<BoxCollider>("Seat")->SetEnabled(false);
    TapButton("ActButton");
    run.StepSeconds(3);
    EXPECT_NEAR(Position().z, 4.8F, 0.05F);
    EXPECT_EQ(sitsAndStands["Seat"], std::pair(3, 2)) << "the seat that she left for the bench";
    EXPECT_EQ(sitsAndStands["Bench"], std::pair(1, 0));
}

// Only Front has a collider, so the tap reaches that handle. It opens the gate through its event
// and passes its state on to Back, its dependent. Of the two open angles the gate must choose 270,
// the one that leads away from her at the origin, and its state is stored under a key that ends in
// its name.
TEST_F(Furniture, ADoorSwingsAwayFromHerTellsItsOtherHandleAndRemembers) {
    Start(R"(
        - name: Gate
          position: [0, 0, 3]
          rotation: [0, 180, 0]
          components:
            InteractableDoor: {closedPos: [0, 180, 0], openedPos: [0, 90, 0], openedPos2: [0, 270, 0]}
          children:
            - {name: Back, components: {Switcher: }}
            - name: Front
              components:
                BoxCollider: {size: [1, 6, 0.1]}
                Switcher:
                  dependents: [Back]
                  onSwitchOn: [{target: Gate, call: InteractableDoor.Open}])");
    TapButton("ActButton");
    run.StepSeconds(2);
    EXPECT_NEAR(EulerAngles(run.Object("Gate").GetTransform().Rotation()).y, 270, 0.1F);
    EXPECT_TRUE(run.Get<Switcher>("Back")->isOn);
    EXPECT_EQ(Store::GetInt("DoorStateGate"), 1);
}

}  // namespace
}  // namespace qh
