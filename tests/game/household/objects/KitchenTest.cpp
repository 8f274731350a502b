/*
 * Plays the kitchen with real taps and turns: washing, filling bottles, making coffee, eating,
 * breaking plates and vacuuming. The tests load the room through StartKitchen, pick things up with
 * Use, and read the outcome from the components they looked up. Water and filling go through
 * docks, which hold her for a moment, so UseDock waits until she is released before anything is
 * checked. Where a test is about the docking itself, it steps to the exact moment instead. States
 * that would take long to reach by play are written straight into the components.
 */
#include "KitchenFixture.h"
#include "engine/audio/SoundSource.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "game/core/events/EventManager.h"
#include "game/days/tutorials/TutorialManager.h"
#include "game/household/needs/MomHungry.h"
#include "game/household/needs/MomPep.h"
#include "game/household/needs/NeedForHygien.h"
#include "game/household/needs/NeedForPee.h"
#include "game/household/needs/Splinters.h"
#include "game/household/objects/BabyBottle.h"
#include "game/household/objects/BottlePacifier.h"
#include "game/household/objects/Coffee.h"
#include "game/household/objects/CoffeeBag.h"
#include "game/household/objects/CoffeeCup.h"
#include "game/household/objects/Dirty.h"
#include "game/household/objects/Dispenser.h"
#include "game/household/objects/Vacuum.h"

namespace qh {
namespace {

/// What depends on her hand meeting a stream is played at both ends of the range of frame rates.
class DockTest : public KitchenFixture {};
class KitchenTest : public KitchenFixture {};

// At 20 frames a second a frame lasts 0.05 s, at 144 about 0.007 s. A parameterised suite without
// such a line has no instances, so its tests would not run.
INSTANTIATE_TEST_SUITE_P(Fps, DockTest, testing::Values(20, 144), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Fps, KitchenTest, testing::Values(60), testing::PrintToStringParamName());

TEST_P(DockTest, WashesAPacifierThatTheFloorSoilsAgain) {
    StartKitchen();
    const auto dirt = run.Get<DirtyScript>("PacifierSpot3/Pacifier");
    Use(dirt->Object());
    // Running water alone cleans nothing, even with the pacifier in her hand; she has to dock at
    // it.
    Use("Tap");
    EXPECT_FALSE(dirt->isClean);
    UseDock("Water");
    EXPECT_TRUE(dirt->isClean);

    // She turns away from the basin first so that the pacifier drops to the floor. The two seconds
    // let it land.
    Turn(180, 0);
    TapButton("PutButton", 2);
    EXPECT_FALSE(dirt->isClean);
}

TEST_P(DockTest, WashesHerHandsOnlyWhileTheWaterRuns) {
    StartKitchen();
    const auto hygiene = AddNeed<NeedForHygien>(0.099F);
    EventManager::Instance().TriggerEvent(Events::kTaskStarted);
    // With the tap still closed, the basin must not offer her the action button at all.
    LookAt(run.Object("Drain").GetTransform().Position());
    EXPECT_FALSE(run.Object("ActButton").IsActive());

    Use("Tap");
    UseDock("Water");
    EXPECT_GT(hygiene->level, 0.6F);
    // The dock has let her go, so the level must stay exactly the same although the water is still
    // running.
    const float washed = hygiene->level;
    run.StepSeconds(1);
    EXPECT_EQ(hygiene->level, washed);
}

TEST_P(DockTest, FillsClosesAndWashesABottle) {
    StartKitchen();
    const auto bottle = run.Get<BabyBottle>("BottleSpot1/Bottle");
    Use(bottle->Object());
    // The first use of the pot leaves the bottle without water. Only the second one docks her and
    // fills it.
    Use("MilkPot");
    EXPECT_FALSE(bottle->withWater);
    UseDock("MilkPot");
    // She looks steeply down for a second with the open bottle in her hand, which must not spill
    // it.
    Turn(180, 80);
    run.StepSeconds(1);
    EXPECT_TRUE(bottle->withWater && bottle->withFood && bottle->milkLevel->IsActive());

    Turn(0, 0);
    Walk({-1, -0.6F}, 0.7F);
    Use("TeatSpot2/Teat");
    EXPECT_TRUE(bottle->WithPacifier());
    // Filled and closed is not enough: the bottle counts as fit for use only once it has been
    // washed as well.
    EXPECT_FALSE(bottle->IsAppropriateForUse());
    Use("Tap");
    UseDock("Water");
    EXPECT_TRUE(bottle->IsAppropriateForUse());
}

TEST_P(DockTest, MakesCoffeeThatSheDrinksOnlyByLookingUp) {
    StartKitchen();
    const auto energy = AddNeed<MomPep>(0.4F);
    const auto toilet = AddNeed<NeedForPee>(0.9F);
    const auto cup = run.Get<CoffeeCup>("CupSpot1/Cup");
    // The bag is in her hand when she uses the cup, so it goes into the cup, and the next use
    // picks up the cup itself.
    Use("CoffeeBag");
    Use(cup->Object());
    EXPECT_TRUE(cup->myBag && cup->coffee->isItCoffee);
    Use(cup->Object());
    Use("Kettle");
    UseDock("Kettle");
    const float filled = cup->coffee->level;
    EXPECT_GT(filled, 0.8F);
    // Filling uses up the bag, while the cup goes on holding coffee.
    EXPECT_FALSE(cup->myBag);

    // A pitch of 80 looks down. Walking like this must cost nothing, so the level is compared
    // exactly.
    Turn(270, 80);
    Walk({0, 1}, 0.3F);
    EXPECT_EQ(cup->coffee->level, filled);
    EXPECT_EQ(energy->level, 0.4F);

    // A negative pitch looks up, and that is what makes her drink. The cup fills her energy from
    // 0.4 to 1 and lowers the target of the other need from 0.9 to 0.55, and afterwards it holds
    // no coffee.
    Turn(270, -66);
    run.StepSeconds(4);
    EXPECT_EQ(energy->level, 1);
    EXPECT_NEAR(toilet->targetLevel, 0.55F, 0.001F);
    EXPECT_FALSE(cup->coffee->isItCoffee || cup->coffee->IsPouring());
}

TEST_P(DockTest, WashesACup) {
    StartKitchen();
    const auto cup = run.Get<CoffeeCup>("CupSpot1/Cup");
    cup->ds->Dirty();
    Use(cup->Object());
    Use("Tap");
    UseDock("Water");
    EXPECT_TRUE(cup->IsClean());
}

/// A tap turns her view for her, and the dock draws her back the other way: the turn has to give up.
TEST_P(KitchenTest, ATapThatTheDockHoldsBackEndsTheTurnAndTheDockLetsHerGo) {
    StartKitchen();
    const auto basin = run.Get<Dock>("Sink");
    Use("PacifierSpot3/Pacifier");
    Use("Tap");
    // The zero keeps Use from waiting, so that the test can catch the moment in which the dock
    // takes hold.
    Use("Water", 0);
    ASSERT_TRUE(run.StepUntil([&] { return basin->IsDocked(); }, 1));
    ViewFocus& focus = TutorialManager::Instance().focus;
    focus.LookAt(run.Object("Baby").GetTransform(), {}, {});
    ASSERT_TRUE(focus.IsTurning());

    // Both have to end: the turn that can't reach its goal, and the dock that pulls against it. If
    // either one stayed, she could be left without control.
    EXPECT_TRUE(run.StepUntil([&] { return !focus.IsTurning() && !basin->IsDocked(); }, 6));
    EXPECT_FALSE(Walker().disableRotation || Walker().disableMovement);
}

TEST_P(KitchenTest, LeavingADockEarlyDoesNotCutTheNextOneShort) {
    StartKitchen();
    const auto basin = run.Get<Dock>("Sink");
    Use("BottleSpot1/Bottle");
    Use("Tap");
    Use("Water");
    ASSERT_TRUE(run.StepUntil([] { return Hands().handReachedOut; }));
    // Stepping back while her hand is stretched out breaks off the first visit halfway.
    Walk({0, -1}, 0.25F);
    EXPECT_FALSE(basin->IsDocked() || Hands().handReachedOut);

    TapButton("ActButton", 0.1F);
    ASSERT_TRUE(run.StepUntil([] { return Hands().handReachedOut; }));
    // Counted from the moment her hand reaches out again. A timer left over from the abandoned
    // visit would release her before these 1.85 s are over.
    run.StepSeconds(1.85F);
    EXPECT_TRUE(basin->IsDocked());
}

TEST_P(KitchenTest, TheBasinRefusesTheBaby) {
    StartKitchen();
    Use("Tap");
    Use("Baby");
    ASSERT_TRUE(Hands().currentItem);
    // Her hands hold the baby and the water runs, so only the basin's refusal can keep the button
    // away.
    LookAt(run.Object("Water"));
    EXPECT_FALSE(run.Object("ActButton").IsActive());
}

TEST_P(KitchenTest, ATeatGoesOnAnnouncesTheBottleOnceAndComesOffSolid) {
    StartKitchen();
    const auto bottle = run.Get<BabyBottle>("BottleSpot1/Bottle");
    const auto teat = run.Get<BottlePacifier>("TeatSpot2/Teat");
    int announced = 0;
    // Listens before any condition is met, and for this bottle only, so that both a missing and a
    // repeated announcement would show in the count.
    EventManager::Instance().AddListener({bottle, [&](auto, const auto&) { ++announced; }}, Events::kBottleReady,
                                         bottle);
    // Cleanliness and water are set directly; what remains for her to add is the formula and the
    // teat.
    bottle->ds->Clear();
    teat->ds->Clear();
    bottle->withWater = true;

    Use("Formula");
    Use(bottle->Object());
    EXPECT_TRUE(bottle->withFood);
    // The formula has to leave her hand before she can take the teat.
    TapButton("PutButton", kHandsTime);
    Use(teat->Object());
    Use(bottle->Object());
    EXPECT_EQ(announced, 1);
    EXPECT_FALSE(Hands().currentItem);

    Use(teat->Object());
    // The link runs both ways, from bottle to teat and back, and taking the teat off must clear
    // both ends.
    EXPECT_FALSE(bottle->WithPacifier() || teat->bottle);
    TapButton("PutButton", 2);
    EXPECT_FALSE(teat->ds->isClean) << "It should have landed on the floor.";
}

TEST_P(KitchenTest, AClosedBottleDoesNotTakeAnotherBottlesTeat) {
    StartKitchen();
    const auto bottles = FindAll<BabyBottle>();
    const auto teats = FindAll<BottlePacifier>();
    bottles[0]->PutOnPacifier(teats[0]);
    bottles[1]->PutOnPacifier(teats[1]);
    // She holds a closed bottle and uses the teat on the other one. Neither pair may change.
    Use(bottles[0]->Object());
    Use(teats[1]->Object());
    EXPECT_EQ(bottles[0]->pacifier, teats[0]);
    EXPECT_EQ(bottles[1]->pacifier, teats[1]);
}

TEST_P(KitchenTest, ALyingBottleLosesOnlyWhatIsWetAndUncovered) {
    StartKitchen(R"(
        - {name: Wet, template: templates/items/bottle.yaml, position: [0, 0.11, -1], rotation: [90, 0, 0],
           components: {BabyBottle: {withFood: true, withWater: true}}}
        - {name: Dry, template: templates/items/bottle.yaml, position: [1, 0.11, -1], rotation: [90, 0, 0],
           components: {BabyBottle: {withFood: true}}}
        - {name: Closed, template: templates/items/bottle.yaml, position: [2, 0.11, -1], rotation: [90, 0, 0],
           components: {BabyBottle: {withFood: true, withWater: true}}})");
    // StartKitchen has already run for 0.2 s, and the open bottle spills within the next 0.2 s.
    // The teat therefore has to go on before any further step.
    run.Get<BabyBottle>("Closed")->PutOnPacifier(FindFirst<BottlePacifier>());
    EXPECT_TRUE(run.Get<BabyBottle>("Wet")->withWater);
    run.StepSeconds(0.2F);
    EXPECT_FALSE(run.Get<BabyBottle>("Wet")->withWater || run.Get<BabyBottle>("Wet")->withFood);
    // Formula without water stays in, although this bottle lies just as open as the wet one.
    EXPECT_TRUE(run.Get<BabyBottle>("Dry")->withFood);
    EXPECT_TRUE(run.Get<BabyBottle>("Closed")->withWater);
}

TEST_P(KitchenTest, AHeldCupScoopsUpOneBag) {
    StartKitchen();
    const auto cup = run.Get<CoffeeCup>("CupSpot1/Cup");
    // Here the cup is in her hand and the bag is the target, the reverse of the order used for
    // making coffee. With one bag inside, no further one is offered.
    Use(cup->Object());
    Use("CoffeeBag");
    EXPECT_TRUE(cup->myBag && cup->coffee->isItCoffee);
    LookAt(FindFirst<CoffeeBag>()->Object());
    EXPECT_FALSE(run.Object("ActButton").IsActive());
}

TEST_P(KitchenTest, TakingFoodEatsIt) {
    StartKitchen("        - {template: templates/props/table-food.yaml}");
    const auto hunger = AddNeed<MomHungry>(0.2F);
    const Ref<SceneObject> donut = run.Object("SuperDonut");
    Use(*donut);
    // The reference turns false once the donut is destroyed, so this tells eating apart from
    // merely picking up.
    EXPECT_FALSE(donut || Hands().currentItem);
    EXPECT_FLOAT_EQ(hunger->level, 0.5F);
}

TEST_P(KitchenTest, APlateSurvivesBeingPutDownButNotAThrowAtTheWall) {
    StartKitchen("        - {name: Spare, template: templates/items/plate.yaml, position: [2, 0, 2.4]}");
    const Ref<SceneObject> plate = run.Object("Spare");
    // Looked up while the plate is whole, because afterwards the plate is inactive and the
    // splinters have to be active without it.
    const Ref<SceneObject> splinters = run.Object("Spare/Splinters");
    Use(*plate);
    Turn(270, 0);
    TapButton("PutButton", 2);
    EXPECT_FALSE(splinters->IsActive());

    Use(*plate);
    Turn(270, -10);
    TapButton("ThrowButton", 3);
    EXPECT_FALSE(plate->IsActive());
    EXPECT_TRUE(splinters->IsActive());
    // The plate breaks at the wall, yet its splinters must end up on the floor at height 0.
    EXPECT_NEAR(splinters->GetTransform().Position().y, 0, 0.01F);
}

TEST_P(KitchenTest, APlateThatHitsTheFloorFlatBreaks) {
    StartKitchen("        - {name: Spare, template: templates/items/plate.yaml, position: [2, 1, 2.4]}");
    // Nobody throws this one: it starts level at a height of 1 and is sent straight down at a
    // speed of 7.
    run.Get<Body>("Spare")->SetVelocity({0, -7, 0});
    run.StepSeconds(0.5F);
    EXPECT_TRUE(FindFirst<Splinters>());
}

TEST_P(KitchenTest, TheVacuumCleanerClearsTheFloorAheadOfHer) {
    StartKitchen(R"(
        - {template: templates/items/vacuum-cleaner.yaml, position: [4, 0, 2.4]}
        - {template: templates/dirt/floor-dirt.yaml, position: [-0.6, 0, 2.6]})");
    const auto vacuum = FindFirst<Vacuum>();
    LookAt(vacuum->GetTransform().Position());
    // Two seconds are enough for the starting sound to give way to the loop.
    TapButton("ActButton", 2);
    EXPECT_EQ(vacuum->sound->clip, vacuum->loop);
    // The vacuum switches the throw button off as a whole, through the group named in
    // StartKitchen, and putting it down must switch it on again.
    EXPECT_FALSE(run.Object("ThrowButton").IsSwitchedOn());

    Turn(270, 40);
    // Looking at the dirt from where she stands does not remove it; it goes only when she walks
    // the cleaner forward.
    EXPECT_TRUE(FindFirst<Dirty>());
    Walk({0, 1}, 0.6F);
    run.StepSeconds(0.3F);
    EXPECT_FALSE(FindFirst<Dirty>());

    TapButton("PutButton", 2);
    EXPECT_EQ(vacuum->sound->clip, vacuum->end);
    EXPECT_TRUE(run.Object("ThrowButton").IsSwitchedOn());
    EXPECT_GT(vacuum->GetTransform().Up().y, 0.99F);
}

}  // namespace
}  // namespace qh
