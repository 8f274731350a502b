/*
 * Plays the lessons of single days and checks what they mark, say and report, and what they leave
 * behind. Begin brings a day to its first marker, FollowHint and FollowHintsUntil do what the
 * finger shows, and Complete goes on to the end. OnHint is called along the way, which lets
 * EveryLesson write down the steps. Other tests watch the first frames of a day, or disturb a
 * lesson midway by putting things down or destroying them, and check that it recovers, or ends and
 * gives back what it had changed.
 */
#include <gmock/gmock.h>

#include "engine/scene/Time.h"
#include "game/core/events/EventManager.h"
#include "game/days/tutorials/GreetingPanel.h"
#include "game/days/tutorials/LessonFixture.h"
#include "game/household/baby/Baby.h"
#include "game/household/baby/Diaper.h"
#include "game/household/baby/Pacifier.h"
#include "game/household/baby/Toy.h"
#include "game/household/needs/MomHungry.h"
#include "game/household/needs/MomPep.h"
#include "game/household/objects/BabyBottle.h"
#include "game/household/objects/CoffeeBag.h"
#include "game/household/objects/CoffeeCup.h"
#include "game/household/objects/Dirty.h"
#include "game/household/objects/Food.h"
#include "game/household/objects/Milkpot.h"
#include "game/household/objects/Teapot.h"
#include "game/household/objects/Vacuum.h"
#include "game/household/objects/Wood.h"
#include "game/household/objects/Woodpile.h"
#include "game/interface/hud/WorldToCanvas.h"
#include "game/player/interfaces/InterfaceProvider.h"
#include "game/player/interfaces/Switcher.h"

namespace qh {
namespace {

// Destroys the whole object that carries the T, not just the component. Callers let some frames
// pass before they look at the lesson, so that it can notice the loss.
template <class T>
void DestroyAll() {
    for (const Ref<T>& each : FindAll<T>()) {
        Destroy(each->Object());
    }
}

class DayLessons : public LessonFixture {
protected:
    void Begin(int day) {
        StartLesson(day);
        // On day 3 the wish for the pacifier comes before the bottle that the lesson is about, so
        // it is met first and the first marker is awaited after that.
        if (day == 3) {
            Satisfy(WishKinds::kPacifier);
        }
        AwaitFirstStep();
    }

    /// Stands in for a chore that the lesson does not lead through.
    void Satisfy(std::string_view kind) {
        // The wish must be the current one before its event is sent, so calls have to follow the
        // order in which the day asks: on day 4 the nappy, the pacifier, then the bottle. A failed
        // assertion leaves this helper alone, and the caller runs on.
        ASSERT_TRUE(run.StepUntil([kind] { return TaskManager::Instance().CurrentWish()->eventName == kind; }));
        run.Step(3);
        EventManager::Instance().TriggerEvent(Events::kBabyEvent, {kind, true});
    }

    /// Follows the finger to the end, and does by herself what a lesson only marks.
    void Complete(int day) {
        // The result goes unchecked, since on days 2, 4 and 13 something remains to be done for
        // which there is no finger to follow. The wait for IsOver at the end decides for all days.
        FollowHintsUntil([] { return Lesson().IsOver(); });
        if (day == 2) {
            EXPECT_TRUE(Marked()->Get<Pacifier>());
            Satisfy(WishKinds::kPacifier);
        } else if (day == 4) {
            EXPECT_EQ(Marked(), &Baby::instance->Object());
            // Cleared by hand, because the event sent next replaces the change of nappy and nobody
            // touches the baby.
            Baby::instance->wet = false;
            Satisfy(WishKinds::kPampers);
            Satisfy(WishKinds::kPacifier);
            // The marker has to move on to the bottle by itself once the first two wishes are met;
            // the third is met after that.
            EXPECT_TRUE(run.StepUntil([] { return Marked() && Marked()->Get<BabyBottle>(); }));
            Satisfy(WishKinds::kMilkBottle);
        } else if (day == 13) {
            // What is left on day 13 is a swipe, which no tap on a pointed button can make, so the
            // drags are sent directly.
            EXPECT_TRUE(Shown("SwipeFinger"));
            run.Drag({800, 50}, {800, 700}, 1);
            run.Drag({800, 50}, {800, 700}, 1);
        }
        EXPECT_TRUE(run.StepUntil([] { return Lesson().IsOver(); }));
        // Over and done are different things: a lesson that gave up is over too, so both are
        // checked. On failure the message names what was still marked and the finger's last words.
        EXPECT_TRUE(Lesson().IsDone()) << NameOf(Marked()) << ": " << Lessons().finger->text;
    }

    void PutDown() {
        Tap("PutButton");
        run.StepSeconds(2);
    }
};

/// What a pupil is told at each step: the thing marked, the marker's height above it, and the finger's words.
struct Told {
    std::string marked;
    float height;
    std::string note;

    // Heights are floats and get a tolerance of 0.0001, far below the smallest difference between
    // the heights in the table, such as 0.15 and 0.2.
    bool operator==(const Told& other) const {
        return marked == other.marked && std::abs(height - other.height) < 1e-4F && note == other.note;
    }
    // GoogleTest prints a mismatch through this operator, for example as "Tap at 0.3: Tap to turn
    // on the water".
    friend std::ostream& operator<<(std::ostream& out, const Told& told) {
        return out << told.marked << " at " << told.height << ": " << told.note;
    }
};

// Writes down the steps of a lesson as they are shown. The fixture calls OnHint just before it
// taps, so an entry holds what was on the screen when the step was taken.
class EveryLesson : public DayLessons, public testing::WithParamInterface<std::pair<int, std::vector<Told>>> {
protected:
    void OnHint() override {
        if (!Lessons().PointedButton()) {
            return;  // A panel to close.
        }
        const Ref<SceneObject> marked = Marked();
        // Stays at -1 when nothing is marked, or when no marker is aimed at the marked object. The
        // lines with "none" in the table below expect this value.
        float height = -1;
        for (const Ref<WorldToCanvas>& marker : Lessons().allMarkers) {
            if (marked && marker && marker->target == &marked->GetTransform()) {
                height = marker->shift.y;
            }
        }
        const Told now{std::string(NameOf(marked)), height, Lessons().finger->text};
        // Drops a repeat that comes directly after its like, but keeps a step that returns later:
        // on day 11 "Give the baby the toy" is listed twice, because taking the airplane lies
        // between.
        if (told.empty() || !(told.back() == now)) {
            told.push_back(now);
        }
    }

    std::vector<Told> told;
};

// The expected steps by day, in the order in which they must be shown, so a change to a lesson's
// wording, marker height or order has to be made here too. Wishes that Complete meets through
// Satisfy give no hint and are not listed: day 4 ends here with the doughnut, although the nappy,
// the pacifier and the bottle still follow.
INSTANTIATE_TEST_SUITE_P(
    Days, EveryLesson,
    testing::Values(
        std::pair(1, std::vector<Told>{{"Pacifier", 0.15F, "Tap to take the pacifier"},
                                       {"Tap", 0.3F, "Tap to turn on the water"},
                                       {"Water", 0.15F, "Tap to wash the pacifier"},
                                       {"Baby", 1.1F, "Tap to give it to the baby"},
                                       {"Baby", 1.1F, "Tap to pick the baby up"},
                                       {"Cot", 1.1F, "Tap to tuck the baby in"}}),
        std::pair(2, std::vector<Told>{{"Baby", 1.1F, "Tap to pick the baby up"},
                                       {"ChangingTable", 1.7F, "Lay the baby on the table"},
                                       {"WornNappy", 0.15F, "Take the dirty nappy off"},
                                       {"Bin", 0.95F, "Throw it into the bin"},
                                       {"Powder", 0.3F, "Take the baby powder"},
                                       {"Baby", 0.3F, "Powder the baby"},
                                       // The powder is still in her hand, and has to go first.
                                       {"none", -1, "Not needed now. Put it down"},
                                       {"FreshNappy", 0.2F, "Take a fresh nappy"},
                                       {"Baby", 0.3F, "Put the nappy on"}}),
        std::pair(3, std::vector<Told>{{"Bottle", 0.2F, "Take the bottle"},
                                       {"MilkPot", 0.4F, "Switch the milk pot on"},
                                       {"MilkPot", 0.4F, "Fill the bottle with milk"},
                                       {"Teat", 0, "Put the teat on the bottle"},
                                       {"Tap", 0.2F, "Turn on the water"},
                                       {"Water", 0.15F, "Rinse the bottle"},
                                       {"Baby", 1.1F, "Give the baby the bottle"}}),
        std::pair(4, std::vector<Told>{{"SuperDonut", 0.3F, "Tap to eat. Yum!"}}),
        std::pair(6, std::vector<Told>{{"Seated", 0.75F, "Lift the lid"}, {"Seated", 0.75F, "Sit down"}}),
        std::pair(8, std::vector<Told>{{"Tap", 0.5F, "Turn on the water"}, {"Tap", 0.5F, "Wash your hands"}}),
        std::pair(11, std::vector<Told>{{"ToyBear2", 0.35F, "Take the toy"},
                                        {"Baby", 1.1F, "Give the baby the toy"},
                                        {"Airplane", 0.35F, "Take the toy"},
                                        {"Baby", 1.1F, "Give the baby the toy"},
                                        {"Baby", 1.1F, "Pick the baby up"},
                                        {"Cot", 1.1F, "Tuck the baby in"}}),
        std::pair(13, std::vector<Told>{{"CoffeeBag", 0.15F, "Take a coffee bag"},
                                        {"Cup", 0.2F, "Put it into the cup"},
                                        {"Cup", 0.2F, "Take the cup"},
                                        {"Kettle", 0.3F, "Switch the kettle on"},
                                        {"Kettle", 0.3F, "Fill the cup"}}),
        std::pair(21,
                  std::vector<Told>{{"Woodpile", 0.5F, "Take a log"}, {"Fireplace", 0.5F, "Throw it into the fire"}}),
        std::pair(25, std::vector<Told>{{"CoffeeBag", 0.15F, "Take a coffee bag"},
                                        {"Cup", 0.2F, "Put it into the cup"},
                                        {"Cup", 0.2F, "Take the cup"},
                                        {"Kettle", 0.3F, "Switch the kettle on"},
                                        {"Kettle", 0.3F, "Fill the cup"},
                                        {"Husband", 1.5F, "Give him the coffee"}}),
        std::pair(31, std::vector<Told>{{"VacuumCleaner", 2, "Take the vacuum cleaner and run it over the dirt"}}),
        std::pair(32, std::vector<Told>{{"DogFood", 0.15F, "Take the dog food"}, {"DogDish", 0.25F, "Fill the dish"}}),
        std::pair(35, std::vector<Told>{{"VacuumCleaner", 2, "Take the vacuum cleaner"}}),
        std::pair(41, std::vector<Told>{{"DiningChair", 0.9F, "Sit down for a chat"}}),
        std::pair(44, std::vector<Told>{{"Telephone", 0.5F, "Stressed? Grab something to throw"},
                                        {"none", -1, "Throw it and feel better!"}}),
        std::pair(48, std::vector<Told>{{"Cake", 0.3F, "Take a cake"}, {"MainDish", 0.15F, "Put it on his dish"}})),
    [](const auto& info) { return "Day" + std::to_string(info.param.first); });

TEST_P(EveryLesson, SaysWhatToDoWhereAndLeavesNothingBehind) {
    const int day = GetParam().first;
    Begin(day);
    // Hidden cups are counted as well. A coffee lesson may leave a single cup in view while it
    // runs, and the count at the end, which leaves hidden ones out, must come to this full number
    // again.
    const size_t cups = FindAll<CoffeeCup>(Hidden::Include).size();
    Complete(day);

    // Order and number must both match, so an extra step fails the test as surely as a missing
    // one.
    EXPECT_THAT(told, testing::ElementsAreArray(GetParam().second));
    EXPECT_FALSE(Lessons().PointedButton());
    // Dirt is the one thing that may still be marked when the lesson is over.
    EXPECT_TRUE(!Marked() || Marked()->Get<Dirty>());
    EXPECT_FALSE(Shown("SwipeFinger") || Shown("ScaleHint"));
    EXPECT_EQ(FindAll<CoffeeCup>().size(), cups);
}

/// The start of a day, watched frame by frame.
template <class Param>
class StartOfTheDay : public DayLessons, public testing::WithParamInterface<std::pair<int, Param>> {
protected:
    // Begin would not do here: it lets a second and a half pass and closes the panels itself, and
    // the moments to be watched would be gone.
    void SetUp() override {
        // GetParam comes from a base class that depends on Param, so the compiler finds it only
        // through this.
        const int day = this->GetParam().first;
        StartLesson(day);
        if (day == 3) {
            Satisfy(WishKinds::kPacifier);
        }
    }

    /// One frame, after closing a panel that has come up.
    void StepTheStart() {
        // A button goes into `closed` once tapped, so a panel that is still shown on a later frame
        // is neither tapped nor waited for again.
        for (const std::string_view button : {"BtnGreeting", "BtnMessage"}) {
            if (Shown(button) && !std::ranges::count(closed, button)) {
                run.StepSeconds(1);  // Past the panel's cool-down, while the game stands still.
                Tap(button);
                closed.push_back(button);
            }
        }
        run.Step();
    }

    static bool IsTurning() { return Lessons().focus.IsTurning(); }

    // 1200 frames, which make 20 seconds at 60 frames a second. The bound lets a start that never
    // comes fail at the assertion after the loop, where it would otherwise run on for ever.
    static constexpr int kFrames = 60 * 20;
    std::vector<std::string_view> closed;
};

/// Whether the lesson marks its first thing before it turns the view there.
class TheFirstTurn : public StartOfTheDay<bool> {
protected:
    void SetUp() override {
        StartOfTheDay::SetUp();
        // Looks first and steps afterwards, so the flags cover the frames before the turn. A
        // marker that appears in the very frame in which the turn begins does not count as
        // earlier.
        for (int frame = 0; frame < kFrames && !IsTurning(); ++frame) {
            markedBefore = markedBefore || Marked();
            pointedBefore = pointedBefore || Lessons().PointedButton();
            StepTheStart();
        }
        ASSERT_TRUE(IsTurning());
    }

    bool markedBefore = false;
    bool pointedBefore = false;
};

TEST_P(TheFirstTurn, ComesAfterTheMarkerOfTheLessonsThatMarkFirstAndNeverAfterTheFinger) {
    EXPECT_EQ(markedBefore, GetParam().second);
    EXPECT_FALSE(pointedBefore);
}

// True stands for a marker that was seen before the view began to turn, false for one that came
// with the turn or after it.
INSTANTIATE_TEST_SUITE_P(Days, TheFirstTurn,
                         testing::Values(std::pair(3, false), std::pair(4, true), std::pair(6, true),
                                         std::pair(8, true), std::pair(11, false), std::pair(13, false),
                                         std::pair(25, false), std::pair(31, true), std::pair(32, false),
                                         std::pair(35, false), std::pair(41, true), std::pair(44, true),
                                         std::pair(48, false)),
                         [](const auto& info) { return "Day" + std::to_string(info.param.first); });

/// The seconds from the greeting's going to the lesson's first marker or turn of the view.
using AfterTheGreeting = StartOfTheDay<float>;

// Notes the time at which the greeting has gone, then runs on to the first marker or turn and
// compares the difference with the day's value, such as 0.5 seconds for day 25.
TEST_P(AfterTheGreeting, TheLessonWaitsItsTime) {
    double greeted = -1;
    for (int frame = 0; frame < kFrames && !(greeted >= 0 && (Marked() || IsTurning())); ++frame) {
        StepTheStart();
        // An inactive panel proves nothing by itself, since it is also inactive before it comes
        // up. After a tap it means that the greeting has gone. The test for a negative value keeps
        // the first such moment.
        if (greeted < 0 && !closed.empty() && !Lessons().greetingPanel->Object().IsActive()) {
            greeted = Time::Now();
        }
    }
    ASSERT_GE(greeted, 0);
    ASSERT_TRUE(Marked() || IsTurning());
    // The tolerance leaves room for two frames, about 0.033 seconds at 60 frames a second, as both
    // moments are noticed only after a whole step.
    EXPECT_NEAR(Time::Now() - greeted, GetParam().second, 0.04);
}

INSTANTIATE_TEST_SUITE_P(Days, AfterTheGreeting,
                         testing::Values(std::pair(21, 0.1F), std::pair(25, 0.5F), std::pair(32, 0.6F),
                                         std::pair(35, 0.5F), std::pair(41, 0.1F), std::pair(48, 0.5F)),
                         [](const auto& info) { return "Day" + std::to_string(info.param.first); });

TEST_F(DayLessons, OneDoughnutEndsTheHungerLessonOfASlowNewcomer) {
    Begin(4);
    ASSERT_TRUE(Shown("ScaleHint"));
    // She does nothing for a minute and a half, and a single doughnut must still be enough to end
    // the lesson's hint.
    run.StepSeconds(90);
    ASSERT_TRUE(FollowHint());
    EXPECT_TRUE(run.StepUntil([this] { return !Shown("ScaleHint"); }, 2));
}

TEST_F(DayLessons, APauseStopsTheLessonWithoutTakingItDown) {
    Begin(4);
    const Ref<SceneObject> dish = Marked();
    // The finger has to be up before the pause, or its absence during the pause would prove
    // nothing.
    ASSERT_TRUE(Face(dish, [] { return Lessons().PointedButton(); }));
    Tap("BtnPause");
    run.StepSeconds(1);
    // Makes sure that the game really stands still, as the checks below are about a paused lesson.
    ASSERT_EQ(Time::Scale(), 0);
    EXPECT_EQ(Marked(), dish);
    EXPECT_TRUE(Shown("ScaleHint"));
    EXPECT_FALSE(Shown("BoostersIcons"));
    EXPECT_FALSE(Lessons().PointedButton()) << "The finger would lie over the menu.";

    Tap("BtnResume");
    EXPECT_TRUE(run.StepUntil([] { return static_cast<bool>(Lessons().PointedButton()); }, 1));
}

TEST_F(DayLessons, TheFirstDayFallsBackButReportsEachStepOnce) {
    Begin(1);
    // The lesson keeps the baby busy from its start. The test without a pacifier checks that this
    // is undone when the lesson gives up.
    EXPECT_TRUE(Baby::instance->Get<Item>()->busy);
    ASSERT_TRUE(FollowHintsUntil([] { return NameOf(Marked()) == "Water"; }));
    // Shutting the water off takes away what the washing step rests on, so the marker must go back
    // to the tap.
    KitchenSink::Find().tap->Switch();
    run.Step(3);
    EXPECT_EQ(NameOf(Marked()), "Tap");

    const Ref<Pacifier> first = Held<Pacifier>();
    PutDown();
    EXPECT_EQ(Marked(), &first->Object());
    // With the first pacifier gone, the lesson has to choose another one and carry on.
    Destroy(first->Object());
    run.Step(3);
    EXPECT_TRUE(Marked()->Get<Pacifier>());

    Complete(1);
    // The tap and the pacifier have been asked for more than once by now, yet each of the reports
    // from Task1Step0 to Task1Step6 must have been sent exactly once.
    for (int step = 0; step <= 6; ++step) {
        EXPECT_EQ(Sent("Task1Step" + std::to_string(step)).size(), 1U) << step;
    }
}

TEST_F(DayLessons, TheNappyDayTurnsTheViewToTheTableOnlyOnTheWayThere) {
    Begin(2);
    ASSERT_TRUE(FollowHintsUntil([] { return NameOf(Marked()) == "WornNappy"; }));
    // Picks the baby up again from the table, so that the lesson has to fall back to laying the
    // baby down.
    ASSERT_TRUE(Face(Baby::instance->Object(), [] { return Offers<InterfaceCollect>(Baby::instance); }));
    Tap("ActButton");
    EXPECT_TRUE(run.StepUntil([] { return NameOf(Marked()) == "ChangingTable"; }, 3));
    // This wait is expected to run out: the table is marked again, but the view must stay where
    // she has it.
    EXPECT_FALSE(run.StepUntil([] { return Lessons().focus.IsTurning(); }, 2));
    Complete(2);
}

TEST_F(DayLessons, TheFingerShowsForTheMarkedNappyAlone) {
    Begin(2);
    ASSERT_TRUE(FollowHintsUntil([] { return NameOf(Marked()) == "FreshNappy"; }));
    const Ref<SceneObject> marked = Marked();
    // Looks for a place from which another nappy can be taken and the marked one cannot. The
    // comparison comes first, so she is not made to face the marked one here.
    const auto facesAnother = [&](Ref<Diaper> other) {
        return &other->Object() != marked && Face(&other->Object(), [&] {
            return Offers<InterfaceCollect>(other) && !Offers<InterfaceCollect>(marked);
        });
    };
    // Stops at the first nappy that can be faced alone and leaves her standing there, which the
    // next check relies on.
    ASSERT_TRUE(std::ranges::any_of(FindAll<Diaper>(), facesAnother));
    EXPECT_FALSE(Lessons().PointedButton());
    // The counterpart: in front of the marked nappy the finger has to come, so its absence before
    // was not a general one.
    ASSERT_TRUE(Face(marked, [] { return static_cast<bool>(Lessons().PointedButton()); }));
}

TEST_F(DayLessons, TheFingerShowsForTheWoodpileAndNotForALogPutDownBesideIt) {
    Begin(21);
    ASSERT_TRUE(FollowHint());
    const Ref<Wood> log = Held<Wood>();
    ASSERT_TRUE(log);
    PutDown();
    ASSERT_TRUE(run.StepUntil([] { return NameOf(Marked()) == "Woodpile"; }, 2));
    const Ref<Woodpile> pile = FindFirst<Woodpile>();
    // The log offers itself to be collected, while the pile provides logs, hence the two
    // interfaces. She must stand where the log is on offer and the pile is not.
    ASSERT_TRUE(
        Face(Thing(log).object, [&] { return Offers<InterfaceCollect>(log) && !Offers<InterfaceProvider>(pile); }));
    EXPECT_FALSE(Lessons().PointedButton());
    // Following the finger must lead back to the pile and put a log into her hands again.
    ASSERT_TRUE(FollowHint());
    EXPECT_TRUE(Holds<Wood>());
}

TEST_F(DayLessons, TheToyDayAsksForTheBearAndThenTheAirplane) {
    Begin(11);
    EXPECT_EQ(NameOf(Marked()), "ToyBear2");
    // Nothing is marked for a while between the two toys, and this gap is where the airplane is
    // taken.
    ASSERT_TRUE(FollowHintsUntil([] { return !Marked(); }));
    EXPECT_EQ(Sent("Task11Step2").size(), 1U);

    // She takes the airplane without waiting to be asked, so the lesson must go on to the baby.
    // The reports at the end show that its steps are still sent once.
    Take(Named<Toy>("Airplane"));
    EXPECT_TRUE(run.StepUntil([] { return Marked() == &Baby::instance->Object(); }));
    Complete(11);
    for (int step = 0; step <= 4; ++step) {
        EXPECT_EQ(Sent("Task11Step" + std::to_string(step)).size(), 1U) << step;
    }
}

TEST_F(DayLessons, WithoutAPacifierTheBabyAndTheThrowButtonComeBack) {
    Begin(1);
    DestroyAll<Pacifier>();
    run.StepSeconds(0.2F);
    // Over but not done is how a lesson ends that cannot go on. What it had changed must be given
    // back in this case too: the baby is free and the throw button is on.
    EXPECT_TRUE(Lesson().IsOver());
    EXPECT_FALSE(Lesson().IsDone());
    EXPECT_FALSE(Baby::instance->Get<Item>()->busy);
    EXPECT_TRUE(run.Object("ThrowButton").IsSwitchedOn());
}

TEST_F(DayLessons, WithoutFoodTheHungerMarkersAndTheBoosterIconsComeBack) {
    Begin(4);
    const Ref<MomHungry> hunger = TaskManager::Instance().GetNeed<MomHungry>();
    EXPECT_NEAR(hunger->level, 0.2F, 0.03F);
    // Checked before the food goes, so that the return of the markers and icons below is a real
    // change.
    EXPECT_FALSE(hunger->setMarkers || Shown("BoostersIcons"));
    DestroyAll<Food>();
    run.StepSeconds(0.2F);
    EXPECT_TRUE(Lesson().IsOver() && hunger->setMarkers && Shown("BoostersIcons"));
}

TEST_F(DayLessons, HerOwnCoffeeMovesOnToAnotherBagAndEndsWithTheLast) {
    Begin(13);
    // One cup is in view while the lesson runs. That there is more than one at the end shows that
    // the others have come back.
    EXPECT_EQ(FindAll<CoffeeCup>().size(), 1U);
    // The first thing marked on this day is a coffee bag, so this destroys the one she was sent
    // to, and the marker has to pass to another.
    Destroy(Marked());
    run.Step(3);
    EXPECT_TRUE(Marked()->Get<CoffeeBag>());

    DestroyAll<CoffeeBag>();
    run.StepSeconds(0.2F);
    EXPECT_TRUE(Lesson().IsOver() && TaskManager::Instance().GetNeed<MomPep>()->setMarkers);
    EXPECT_GT(FindAll<CoffeeCup>().size(), 1U);
}

TEST_F(DayLessons, TheHusbandsCoffeeNeverRunsOutOfBags) {
    Begin(25);
    // The same loss ends the lesson of day 13, but here it has to go on: Complete demands that the
    // lesson is done, and not just over.
    DestroyAll<CoffeeBag>();
    run.Step(3);
    Complete(25);
}

class CoffeeLessons : public DayLessons, public testing::WithParamInterface<int> {};

// Runs for her own coffee on day 13 and for the husband's on day 25, as both pass through the same
// steps with the cup and the kettle.
TEST_P(CoffeeLessons, TheCupPutDownBeforeTheKettleIsOnLeavesTheKettleMarked) {
    Begin(GetParam());
    const auto kettleMarked = [] { return NameOf(Marked()) == "Kettle"; };
    ASSERT_TRUE(FollowHintsUntil(kettleMarked));
    PutDown();
    EXPECT_TRUE(kettleMarked());
    // The kettle is switched on with empty hands, since the cup was put down. From there Complete
    // must still find the way to the end.
    ASSERT_TRUE(FollowHint());
    EXPECT_TRUE(FindFirst<Teapot>()->isOn);
    EXPECT_FALSE(Holds());
    Complete(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Days, CoffeeLessons, testing::Values(13, 25),
                         [](const auto& info) { return "Day" + std::to_string(info.param); });

TEST_F(DayLessons, TheBottleLessonKeepsTheBottleThatSheIsHolding) {
    // Begin is not used, because the bottle has to be in her hand before the first step is
    // awaited.
    StartLesson(3);
    Satisfy(WishKinds::kPacifier);
    // The last bottle found is taken, so a lesson that simply settled on the first in the list
    // would be caught when there are several.
    const Ref<BabyBottle> spare = FindAll<BabyBottle>().back();
    Take(spare);
    AwaitFirstStep();
    Complete(3);
    // Asks for exactly one bottle in view, and for the one she took.
    EXPECT_THAT(FindAll<BabyBottle>(), testing::ElementsAre(spare));
}

TEST_F(DayLessons, TheBottleLessonStartsAgainAtTheMilkPotAndEndsOnceTheBabyHoldsTheBottle) {
    Begin(3);
    const auto babyMarked = [] { return Marked() == &Baby::instance->Object(); };
    ASSERT_TRUE(FollowHintsUntil(babyMarked));

    const Ref<BabyBottle> bottle = Held<BabyBottle>();
    // Undoes the filling by hand while the baby is already marked, so the lesson has to go back to
    // the milk pot.
    FindFirst<Milkpot>()->isOn = false;
    bottle->withFood = false;
    run.Step(3);
    EXPECT_EQ(NameOf(Marked()), "MilkPot");

    // Filled by hand as well, after which the hints must lead her to the baby again.
    bottle->withFood = true;
    ASSERT_TRUE(FollowHintsUntil(babyMarked));
    ASSERT_TRUE(FollowHint());
    // The bottle becomes busy once the baby has it. The lesson has to be done at that point,
    // without waiting for the baby to finish.
    ASSERT_TRUE(run.StepUntil([bottle] { return bottle->Get<Item>()->busy; }));
    run.Step(3);
    // Still drinking.
    EXPECT_TRUE(bottle->Get<Item>()->busy);
    EXPECT_TRUE(Lesson().IsDone());
    EXPECT_FALSE(Marked());
}

TEST_F(DayLessons, TheDirtIsMarkedOnlyWhileSheHoldsTheVacuumCleaner) {
    Begin(31);
    Take(FindFirst<Vacuum>());
    // Taking the cleaner marks all the dirt at once, so the two numbers must agree. The check
    // after it rules out that both are zero.
    EXPECT_EQ(Lessons().HighlightedObjects().size(), FindAll<Dirty>().size());
    EXPECT_TRUE(Marked());
    PutDown();
    EXPECT_FALSE(Marked());
}

}  // namespace
}  // namespace qh
