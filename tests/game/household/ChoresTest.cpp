/*
 * Plays days of the shipped game through the test player's own skills and checks what her chores
 * do to the house. Begin brings a day to the point where she is free to act. After that a test
 * calls a chore or a single skill, or lets PlayDay finish the day, and looks at needs, wishes and
 * objects. The later tests walk her against furniture frame by frame, or spoil the day first and
 * expect it to be won all the same.
 */
#include <gmock/gmock.h>

#include "engine/physics/Body.h"
#include "engine/physics/Casts.h"
#include "engine/physics/Collider.h"
#include "game/household/baby/Baby.h"
#include "game/household/baby/BabyChair.h"
#include "game/household/baby/BabyPowder.h"
#include "game/household/baby/ChangingTable.h"
#include "game/household/baby/DiaperUsed.h"
#include "game/household/baby/Pacifier.h"
#include "game/household/characters/DogFood.h"
#include "game/household/needs/GuestMood.h"
#include "game/household/needs/HusbandMood.h"
#include "game/household/needs/MomHungry.h"
#include "game/household/needs/MomPep.h"
#include "game/household/needs/MomStress.h"
#include "game/household/needs/NeedForDogFood.h"
#include "game/household/needs/NeedForFire.h"
#include "game/household/needs/NeedForHygien.h"
#include "game/household/needs/NeedForPee.h"
#include "game/household/needs/NeedForSleep.h"
#include "game/household/objects/BabyBottle.h"
#include "game/household/objects/BabyFood.h"
#include "game/household/objects/Dirty.h"
#include "game/household/objects/Vacuum.h"
#include "game/household/tasks/TaskManager.h"
#include "game/household/wishes/ToyWish.h"
#include "game/player/interfaces/InteractableDoor.h"
#include "playtest/chores/BabyCare.h"
#include "playtest/chores/Chores.h"
#include "playtest/play/DayPlay.h"
#include "playtest/play/Lessons.h"
#include "playtest/play/OpenHouse.h"
#include "playtest/play/Planner.h"
#include "playtest/skills/Buttons.h"
#include "playtest/skills/Handling.h"
#include "playtest/skills/Looking.h"
#include "playtest/skills/Mother.h"
#include "playtest/skills/Sight.h"
#include "playtest/skills/Walking.h"
#include "support/TestRun.h"

namespace qh::playtest {
namespace {

/// A day of the shipped game, with its greeting closed and its lesson set up.
class PlayedDay : public testing::Test {
protected:
    // The order matters: the launch takes no day, so the progress has to be written before it.
    // Panels are dismissed a second after the day starts, and GetReady comes last, when nothing
    // lies over the view.
    void Begin(int day) {
        WriteProgress(day);
        Launch(pilot);
        StartDay(pilot);
        pilot.Wait(1);
        DismissPanels(pilot);
        pilot.Wait(1);
        GetReady(pilot);
    }

    // Has to stay above `pilot`, which is built from a reference to it: members are made in the
    // order of their declaration.
    TestRun run;
    Pilot pilot{run};
};

// Returns a plain Ref<Need> for each kind, so that all of them fit the one function pointer type
// in ChoreCase. The table holds the function and not the need, because the need can only be looked
// up once its day is running.
template <class T>
Ref<Need> Todays() {
    return TaskManager::Instance().GetNeed<T>();
}

struct ChoreCase {
    const char* name;
    int day;
    void (*chore)(Pilot&);
    Ref<Need> (*need)();
    // The chores for the dog wait 5 seconds; the others start at once.
    float waitFirst = 0;  ///< Seconds until somebody wants it.
};

class Chore : public PlayedDay, public testing::WithParamInterface<ChoreCase> {};

TEST_P(Chore, RaisesItsNeed) {
    constexpr float kLevelBefore = 0.6F;
    Begin(GetParam().day);
    pilot.Wait(GetParam().waitFirst);
    const Ref<Need> need = GetParam().need();
    // Set by hand, so that the chore has room to raise it however full the need was when the day
    // began.
    need->level = kLevelBefore;
    pilot.Wait(0.1F);
    // The level must not rise by itself. Otherwise the rise after the chore would prove nothing.
    ASSERT_LE(need->level, kLevelBefore);

    GetParam().chore(pilot);

    // The level has to pass 0.7. Some chores work with a delay, so it may take up to ten seconds.
    EXPECT_TRUE(pilot.WaitUntil([need] { return need->level > kLevelBefore + 0.1F; }, 10)) << need->level;
}

// Each line pairs a chore with a day that has its need. Two chores may serve one need, as AddLog
// and PokeFire do for the fire, and each has to raise it alone.
INSTANTIATE_TEST_SUITE_P(ByTouch, Chore,
                         testing::Values(ChoreCase{"Eat", 4, Eat, Todays<MomHungry>},
                                         ChoreCase{"UseToilet", 6, UseToilet, Todays<NeedForPee>},
                                         ChoreCase{"WashHands", 8, WashHands, Todays<NeedForHygien>},
                                         ChoreCase{"DrinkCoffee", 13, DrinkCoffee, Todays<MomPep>},
                                         ChoreCase{"AddLog", 21, AddLog, Todays<NeedForFire>},
                                         ChoreCase{"PokeFire", 21, PokeFire, Todays<NeedForFire>},
                                         ChoreCase{"ServeCoffee", 25, ServeCoffee, Todays<HusbandMood>},
                                         ChoreCase{"FeedDog", 32, FeedDog, Todays<NeedForDogFood>, 5},
                                         ChoreCase{"VacuumFur", 35, VacuumFur, Todays<NeedForSleep>, 5},
                                         ChoreCase{"SitWithGuest", 41, SitWithGuest, Todays<GuestMood>},
                                         ChoreCase{"CalmDown", 44, CalmDown, Todays<MomStress>},
                                         ChoreCase{"ServeCake", 48, ServeCake, Todays<GuestMood>}),
                         [](const auto& each) { return each.param.name; });

TEST_F(PlayedDay, VacuumingLeavesNoDirt) {
    Begin(31);
    // Without dirt at the start the last check would hold even if she did nothing.
    ASSERT_TRUE(FindFirst<Dirty>());

    VacuumFloor(pilot);

    EXPECT_FALSE(FindFirst<Dirty>());
}

TEST_F(PlayedDay, TheOldNappyEndsInTheBin) {
    Begin(2);

    ChangeNappy(pilot);

    // A fulfilled wish is not enough: the chore also has to clear away the used nappy.
    EXPECT_TRUE(TaskManager::Instance().CurrentWish()->done);
    EXPECT_TRUE(FindFirst<DiaperUsed>()->inBin);
}

TEST_F(PlayedDay, FormulaIsShakenIntoABottle) {
    Begin(5);
    const Ref<BabyBottle> bottle = FindFirst<BabyBottle>();
    // Empty to begin with, so the food found later can only come from the shaking.
    ASSERT_FALSE(bottle->withFood);

    Take(pilot, *FindFirst<BabyFood>());
    Use(pilot, "shake it into", *bottle);

    EXPECT_TRUE(pilot.WaitUntil([bottle] { return bottle->withFood; }, 2));
}

/// Her finger on the put button as she sets off: what she meant to give is gone, and she says so.
TEST_F(PlayedDay, AThingThatLeavesHerHandsOnTheWayIsASetback) {
    Begin(5);
    Take(pilot, *FindFirst<Pacifier>());
    Press(pilot, kPutButton);

    EXPECT_THROW(GiveHeldToBaby(pilot), Setback);
}

TEST_F(PlayedDay, SheOpensTheDoorThatIsInHerWay) {
    Begin(12);
    const Ref<InteractableDoor> door = run.Get<InteractableDoor>("PlayroomDoor");
    // The door has to start closed, and nothing in this test opens it, so GiveToy must do so on
    // its way.
    ASSERT_TRUE(door->closed);

    GiveToy(pilot, *TaskManager::Instance().CurrentWish().As<ToyWish>()->toy);

    EXPECT_FALSE(door->closed);
    EXPECT_TRUE(TaskManager::Instance().CurrentWish()->done);
}

TEST_F(PlayedDay, WhatStandsOverAThingIsMovedAside) {
    Begin(32);
    const SceneObject& food = FindFirst<DogFood>()->Object();
    const Ref<Vacuum> vacuum = FindFirst<Vacuum>();
    // A kinematic body is not moved by gravity or collisions, so the vacuum stays where it is put,
    // even in mid-air.
    vacuum->Get<Body>()->SetKinematic(true);
    // Drawn over it, as she sees them.
    const Vec3 shift = Sight(food).Middle() - Sight(vacuum->Object()).Middle();
    // Shifted by the distance between the two visible middles and not set to the food's position,
    // since an object's origin need not lie in its middle.
    vacuum->GetTransform().SetPosition(vacuum->GetTransform().Position() + shift);
    pilot.Wait(1);
    // If she could still see the food, the day would be won without moving anything.
    ASSERT_FALSE(IsInView(food));

    const DayOutcome outcome = PlayDay(pilot);

    EXPECT_EQ(outcome.result, DayOutcome::Result::Won) << outcome.trouble;
    EXPECT_TRUE(outcome.lessonDone);
}

TEST_F(PlayedDay, WhatSheLaysOnTheChangingTableStaysThere) {
    constexpr float kTop = 1.24F;
    constexpr int kFramesOfWalking = 60;
    Begin(2);
    const Transform& table = FindFirst<ChangingTable>()->GetTransform();
    const Ref<BabyPowder> powder = FindFirst<BabyPowder>();
    // From the middle of the top to the wall behind it. Nearer, she looks down so steeply that her hand is under her.
    for (const float depth : {0.5F, 0.75F, 0.95F}) {
        // She fetches the powder from wherever the last round left it.
        Take(pilot, *powder);
        // Up against its front, as a person walks up to it.
        WalkTo(pilot, table.Position() + table.Forward() * 1.5F);
        LookAt(pilot, table.Position() + kUp * mother::Eye().y);
        // Pushing forward for 60 frames against the table brings her as close as it lets her. The
        // thumb is tilted anew before each frame.
        for (int frame = 0; frame < kFramesOfWalking; ++frame) {
            pilot.thumbs.Tilt(Vec2(0, 1));
            pilot.Wait(TestRun::kFrame);
        }
        // Forward points to her side of the table. Depth 0.5 aims at the middle, 0.75 aims 0.25
        // behind it, and 0.95 aims 0.45 behind it, close to the wall.
        LookAt(pilot, table.Position() + kUp * kTop + table.Forward() * (0.5F - depth));
        EmptyHands(pilot);
        pilot.Wait(2);
        // After two seconds of settling it must not be lower than 1.19. Had it slipped off, it
        // would lie well below that.
        EXPECT_GT(powder->GetTransform().Position().y, kTop - 0.05F) << depth;
    }
}

TEST_F(PlayedDay, SheWalksRoundTheHighChairWithTheBaby) {
    constexpr float kSeconds = 3;
    Begin(2);
    const Vec3 chair = FindFirst<BabyChair>()->GetTransform().Position();
    Take(pilot, *FindFirst<Baby>());
    // Straight at it, from the kitchen towards the nursery.
    WalkTo(pilot, chair + kRight * 1.8F);
    // Taken once and kept, so that progress is measured along the first direction even when she
    // slides round the chair.
    const Vec3 heading = Normalized(Flattened(chair - mother::Eye()));
    LookAt(pilot, chair + heading * 2.0F + kUp * mother::Eye().y);
    // The dot product is her distance beyond the chair along the heading: about -1.8 at the start,
    // and more than 1 once she is past. Steps to the side add nothing.
    const auto isPast = [chair, heading] { return glm::dot(mother::Eye() - chair, heading) > 1; };

    // At most three seconds of walking; a player stuck at the chair runs out of frames and fails
    // below.
    for (int frame = 0; frame < static_cast<int>(kSeconds / TestRun::kFrame) && !isPast(); ++frame) {
        pilot.thumbs.Tilt(Vec2(0, 1));
        pilot.Wait(TestRun::kFrame);
    }

    EXPECT_TRUE(isPast()) << mother::Eye().x << " " << mother::Eye().z;
}

TEST_F(PlayedDay, SheWalksPastTheHighChairToTheSinkWithAPacifier) {
    constexpr float kSeconds = 2;
    Begin(2);
    const Vec3 chair = FindFirst<BabyChair>()->GetTransform().Position();
    const Vec3 sink = run.Object("Sink").GetTransform().Position();
    Take(pilot, *FindFirst<Pacifier>());
    // Towards the sink, with the chair straight in her way or a little to one side of it.
    for (const float offset : {-0.3F, -0.15F, -0.05F, 0.0F, 0.05F, 0.15F, 0.3F}) {
        // On the far side of the chair from the sink, 1.5 away, so that the chair is between them.
        // Each round starts here again.
        WalkTo(pilot, chair - Normalized(Flattened(sink - chair)) * 1.5F);
        const Vec3 toChair = Normalized(Flattened(chair - mother::Eye()));
        // The added vector is at right angles to the way to the chair. An offset of 0.3 turns her
        // by about 17 degrees, and 0 sends her straight at it.
        const Vec3 heading = Normalized(toChair + Vec3{toChair.z, 0, -toChair.x} * offset);
        LookAt(pilot, mother::Eye() + heading * 2.0F);
        const auto isPast = [chair, heading] { return glm::dot(mother::Eye() - chair, heading) > 1; };

        for (int frame = 0; frame < static_cast<int>(kSeconds / TestRun::kFrame) && !isPast(); ++frame) {
            pilot.thumbs.Tilt(Vec2(0, 1));
            pilot.Wait(TestRun::kFrame);
        }

        EXPECT_TRUE(isPast()) << offset;
    }
}

TEST_F(PlayedDay, WhatSheHoldsStaysAboveTheCounterAsSheLooksDownAtIt) {
    constexpr float kCounterTop = 1.3F;
    constexpr int kFramesOfWalking = 30;
    Begin(2);
    const Ref<Pacifier> pacifier = FindFirst<Pacifier>();
    // Remembered before she takes the pacifier, which then moves with her.
    const Vec3 spot = pacifier->GetTransform().Position();
    Take(pilot, *pacifier);
    // Up against the counter, from where she took it.
    LookAt(pilot, spot + kUp * (mother::Eye().y - kCounterTop));
    for (int frame = 0; frame < kFramesOfWalking; ++frame) {
        pilot.thumbs.Tilt(Vec2(0, 1));
        pilot.Wait(TestRun::kFrame);
    }
    const Vec3 ahead = Normalized(Flattened(spot - mother::Eye()));
    std::vector<Ref<Collider>> met;
    for (const float along : {0.8F, 0.6F, 0.4F, 0.2F}) {
        // The point at counter height comes nearer each time, from 0.8 to 0.2, so she looks down
        // more steeply and what she holds sinks towards the counter.
        LookAt(pilot, Vec3(mother::Eye().x, kCounterTop, mother::Eye().z) + ahead * along);
        pilot.Wait(1);
        // Her own colliders are left out, since she is always close to what she holds.
        FindOverlapping(pacifier->Get<Collider>()->WorldVolume(), met,
                        {.hitsTriggers = false, .ignoredTree = run.Object("Player")});
        // Other pacifiers may be in the way; furniture may not.
        std::erase_if(met, [](const Ref<Collider>& other) { return other->AttachedBody(); });
        // What is left has no body and so counts as furniture: the pacifier must not reach into
        // any of it.
        EXPECT_THAT(met, testing::IsEmpty()) << along << " m ahead";
    }
}

/// The day, and how many steps of it she does before things go wrong.
class Mishap : public PlayedDay, public testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(Mishap, LeavesTheDayAndItsLessonWinnable) {
    const auto [day, steps] = GetParam();
    Begin(day);
    Planner planner(pilot);
    for (int step = 0; step < steps; ++step) {
        // The lesson leads, and the planner picks a chore only when the lesson has nothing for her
        // to do.
        if (!FollowLesson(pilot)) {
            planner.DoNextChore(true);
        }
    }

    // She loses what she holds over the floor behind her, and picks up something useless.
    GetReady(pilot);
    LookRound(pilot, 170, 0);
    // After some numbers of steps her hands are empty, and then there is nothing to throw.
    if (mother::Held() && FindButton(kThrowButton)) {
        Throw(pilot);
    }
    // PlayDay starts with this in her hands and has to get rid of it before she can do anything
    // useful.
    Take(pilot, *run.Get<Item>("Telephone"));

    const DayOutcome outcome = PlayDay(pilot);
    EXPECT_EQ(outcome.result, DayOutcome::Result::Won) << outcome.trouble;
    EXPECT_TRUE(outcome.lessonDone);
}

// Four days with two numbers of steps each make eight runs, from (2, 1) to (13, 3).
INSTANTIATE_TEST_SUITE_P(ByTouch, Mishap, testing::Combine(testing::Values(2, 3, 4, 13), testing::Values(1, 3)));

}  // namespace
}  // namespace qh::playtest
