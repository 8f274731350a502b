/*
 * Plays short days made of chosen wishes and needs, and checks what the player would see and hear
 * of them. The day tests begin with Play, then feed the day with reports from the baby or set a
 * need's level, let simulated time pass, and read the heard events, the bubble, the bars and the
 * panel. Time matters, because a satisfied wish is followed by a pause of about five and a half
 * seconds before the day moves on. The last two tests need no day and load a small scene from
 * text.
 */
#include <gmock/gmock.h>

#include "engine/scene/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Rect.h"
#include "game/household/DayFixture.h"
#include "game/household/baby/Baby.h"
#include "game/household/needs/BabyMood.h"
#include "game/household/needs/MomHungry.h"
#include "game/household/objects/BabyBottle.h"
#include "game/household/objects/BottlePacifier.h"
#include "game/household/objects/DirtyScript.h"
#include "game/household/wishes/WishBox.h"
#include "game/household/wishes/WishChecker.h"
#include "game/household/wishes/WishDrawer.h"
#include "game/household/wishes/WishesProgress.h"
#include "game/interface/hud/ProgressBar.h"
#include "game/player/hands/PlayerController.h"

namespace qh {
namespace {

using testing::ElementsAre;

class DayTask : public DayFixture {
protected:
    /// A letter for each shown sub-line of the current box: "v" ticked, "x" undone again, "." still open.
    static std::string Marks() {
        const WishBox& box = *Day().lastWish;
        std::string marks;
        for (const Ref<Subline>& line : box.sublines) {
            if (line->Object().IsSwitchedOn() && line->image->sprite == box.uncompleted) {
                marks += '.';
            } else if (line->Object().IsSwitchedOn()) {
                // A sprite that is neither of the box's two counts as undone. Hidden sub-lines add
                // no letter, so the length of the string also tells how many are shown.
                marks += line->image->sprite == box.completed ? 'v' : 'x';
            }
        }
        return marks;
    }
};

TEST_F(DayTask, AnnouncesItsWishesInOrderAndIsWonOnceAfterTheLast) {
    Play({"pacifier", "sleep"});
    std::erase(events, Events::kGameStarted);
    EXPECT_THAT(events, ElementsAre("NewWish", "NewBabyWish", "TaskStarted"));
    const WishDrawer& bubble = *Baby::instance->wishCanvas->Get<WishDrawer>();
    EXPECT_TRUE(bubble.imgWish->Object().IsActive());

    BabyMood& mood = NeedOf<BabyMood>();
    const float secondsBefore = mood.RemainingTime();
    // A wrong report costs ten seconds of mood but leaves the wish open, so the right one can
    // still follow.
    BabyReports({"Pacifier", false});
    EXPECT_NEAR(mood.RemainingTime(), secondsBefore - 10, 0.01F);

    // The second report comes while the day still pauses after the first, so it must be dropped.
    // The sum of 2 is the wrong pacifier and the right one; a counted "Sleep" would make it 3.
    BabyReports({"Pacifier", true});
    BabyReports({"Sleep", true});
    EXPECT_EQ(Heard("WishSatisfied") + Heard("WishUnSatisfied"), 2) << "nothing counts between two wishes";
    EXPECT_TRUE(mood.animate);
    EXPECT_TRUE(Day().plus20sec->IsActive());
    EXPECT_FALSE(bubble.imgWish->Object().IsActive());

    // The two checks enclose the change of wish: after 5.4 seconds the finished wish is still the
    // current one, after 5.6 the bubble shows the next.
    run.StepSeconds(5.4F);
    EXPECT_TRUE(Day().CurrentWish()->done);
    EXPECT_FALSE(Day().plus20sec->IsActive());
    run.StepSeconds(0.2F);
    EXPECT_EQ(bubble.imgWish->sprite, Day().GetWish<Wish>("Sleep").at(0)->image);

    BabyReports({"Sleep", true});
    EXPECT_FALSE(Day().plus20sec->IsActive());
    // With the last wish satisfied the day can no longer be lost, even by a critical need far
    // below zero.
    mood.level = -1;
    run.StepSeconds(1.1F);
    // An extra call on top of what the steps have done. The stored number must still be 1 after
    // it, so that one day is not counted twice.
    Day().Finish();
    EXPECT_EQ(Heard("TaskFailed"), 0);
    EXPECT_EQ(Store::GetInt("CurentTask"), 1);
    EXPECT_EQ(Store::GetInt("SkipTutorialTestDay"), 1);
}

TEST_F(DayTask, SkipsDisabledWishes) {
    Play({"pacifier", "pampers", "sleep"});
    // Disabled only after the day has begun, so the skipping has to happen when the day looks for
    // its next wish. The pacifier thereby becomes the last wish, yet the win still waits for the
    // usual pause.
    Day().currentTask->wishes[1]->SetEnabled(false);
    Day().currentTask->wishes[2]->SetEnabled(false);
    BabyReports("Pacifier");
    EXPECT_EQ(Heard("TaskCompleted"), 0);
    run.StepSeconds(5.6F);
    EXPECT_EQ(Heard("TaskCompleted"), 1);
    EXPECT_EQ(Heard("NewBabyWish"), 1);
}

TEST_F(DayTask, IsLostOnlyBelowZeroOfACriticalNeedAndWonOnlyAfterAContinue) {
    Play({"sleep"}, {"hunger"});
    BabyMood& mood = NeedOf<BabyMood>();
    MomHungry& hunger = NeedOf<MomHungry>();
    // Hunger is below zero but not critical, and mood is critical but exactly at zero: neither
    // loses the day.
    hunger.level = -0.1F;
    mood.level = 0;
    run.Step(5);
    EXPECT_EQ(Heard("TaskFailed"), 0);

    mood.AddSeconds(-1);
    run.Step(5);
    // This would win the day had it not just been lost. The win is held back until the player
    // continues.
    BabyReports({"Sleep", true});
    run.StepSeconds(2);
    EXPECT_EQ(Heard("TaskFailed"), 1);
    EXPECT_EQ(Heard("TaskCompleted"), 0);

    // Continuing adds to what is left and does not replace it: mood stood at -1 second, and -1 +
    // 30 gives 29. Hunger likewise keeps its shortfall of 0.1, counted from scaleFrom.
    Day().Continue(30);
    EXPECT_NEAR(mood.RemainingTime(), 29, 0.01F);
    EXPECT_FLOAT_EQ(hunger.level, hunger.scaleFrom - 0.1F);
    run.Step();
    EXPECT_EQ(Heard("TaskCompleted"), 1) << "the baby is asleep, and could not be put to bed again";
}

TEST_F(DayTask, BarsShowTheirNeedsAndPulseWhileTheyAreLow) {
    Play({"sleep"}, {"hunger"});
    // Level divided by speed is the time left, so this is 83 seconds, which the label shows as
    // 01:23.
    NeedOf<BabyMood>().level = NeedOf<BabyMood>().speed * 83;
    MomHungry& hunger = NeedOf<MomHungry>();
    const ProgressBar& bar = *Day().GetBar<MomHungry>();
    // The order of the four calls below matters, since the same level, 0.05 above the warning,
    // gives two answers. A calm bar stays calm there, while one that already pulses goes on until
    // the need has risen clearly past the warning, here by 0.15.
    const auto pulsesAt = [&](float aboveWarning) {
        hunger.level = hunger.scaleFrom + aboveWarning;
        run.Step(3);
        return bar.GetTransform().LocalScale().x > 1;
    };
    EXPECT_FALSE(pulsesAt(0.05F));
    EXPECT_TRUE(pulsesAt(-0.05F));
    EXPECT_TRUE(pulsesAt(0.05F));
    EXPECT_FALSE(pulsesAt(0.15F));
    EXPECT_EQ(Day().GetBar<BabyMood>()->lblProgress->text, "01:23");
    EXPECT_FALSE(Day().bars.at(2)->Object().IsActive());

    // Takes away every bar but the first, and with them the one for hunger. The level is then
    // compared exactly, because it must not move at all.
    Day().bars.resize(1);
    const float level = hunger.level;
    run.StepSeconds(6);
    EXPECT_EQ(hunger.level, level) << "a need without a bar stands still";
    EXPECT_FALSE(Day().GetBar<MomHungry>());
}

TEST_F(DayTask, ABarShowsAtOnceWhereItsFillIsSlidingToAndHidesItOnceThere) {
    Play({"sleep"}, {"hunger"});
    MomHungry& hunger = NeedOf<MomHungry>();
    const ProgressBar& bar = *Day().GetBar<MomHungry>();
    const Picture& target = *bar.Object().GetInChildren<SuperPuperProgressBar>()->pb;
    const auto& row = bar.Object().Children();
    EXPECT_LT(std::ranges::find(row, &target.Object()), std::ranges::find(row, &bar.fill->Object()))
        << "drawn below the fill";
    // Lets the fill settle low first. The level then jumps by 0.7, so after a single frame a gap
    // of more than 0.5 must still be open.
    hunger.level = 0.2F;
    run.StepSeconds(3);

    hunger.level = 0.9F;
    run.Step();
    EXPECT_FLOAT_EQ(target.Fill(), bar.val);
    EXPECT_LT(bar.fill->Fill(), target.Fill() - 0.5F) << "the fill has only begun to rise";
    run.StepSeconds(3);
    EXPECT_GE(bar.fill->Fill(), target.Fill()) << "the settled fill covers it";
}

TEST_F(DayTask, SublinesFollowTheStepsOfTheCheckerAndOfALesson) {
    Play({"pampers"});
    Baby& baby = *Baby::instance;
    bool onTable = true;
    // Checker steps and sub-lines belong together by index. The added step goes in at 0, so its
    // sub-line must be inserted at 0 as well, which moves the old first text to 1.
    auto& steps = Day().CurrentWish()->checker->stepsCheckers;
    steps.insert(steps.begin(), [&onTable] { return onTable; });
    const std::string firstText = Day().lastWish->sublines[0]->text->text;
    Day().lastWish->InsertSubline(0, "Lay it down");
    EXPECT_EQ(Day().lastWish->sublines[1]->text->text, firstText);

    baby.diaper->SetActive(false);
    run.Step();
    EXPECT_EQ(Marks(), "vv..");
    baby.diaper->SetActive(true);
    onTable = false;
    run.Step();
    EXPECT_EQ(Marks(), "xx..");
    // The baby is now dry with its nappy on, which ticks all four lines although onTable is still
    // false: a later step that is met carries the earlier ones.
    baby.wet = false;
    run.Step();
    EXPECT_EQ(Marks(), "vvvv");
}

TEST_F(DayTask, TheBottleCheckerJudgesTheBottleThatSheHoldsNow) {
    Play({"milk-bottle"});
    const auto bottles = FindAll<BabyBottle>();
    const auto teats = FindAll<BottlePacifier>();
    // Updates the wish by hand instead of stepping the game, and empties her hand again, so each
    // call judges just the item it was given.
    const auto marksHolding = [](Ref<Item> item) {
        PlayerController::instance->currentItem = item;
        Day().CurrentWish()->OnUpdate();
        PlayerController::instance->currentItem = nullptr;
        return Marks();
    };
    bottles.at(0)->pacifier = teats.at(0);
    bottles.at(1)->pacifier = teats.at(1);
    bottles[1]->withFood = bottles[1]->withWater = true;
    bottles[1]->Get<DirtyScript>()->Clear();
    teats[1]->Get<DirtyScript>()->Clear();

    EXPECT_EQ(marksHolding(bottles[0]->Get<Item>()), "v....");
    // An "x" needs a line that was ticked before, so this check relies on the one above it.
    EXPECT_EQ(marksHolding(nullptr), "x....");
    EXPECT_EQ(marksHolding(bottles[1]->Get<Item>()), "vvvv.");
}

TEST_F(DayTask, ThePanelShowsOnlyTheCurrentWishUntilItIsTapped) {
    Play({"pacifier", "pampers"});
    const Ref<WishBox> first = Day().lastWish;
    const auto topOf = [](Ref<WishBox> box) { return box->rt->WorldBox().max.y; };
    const float windowTop = topOf(first);

    BabyReports("Pacifier");
    run.StepSeconds(6);
    EXPECT_EQ(Marks(), "...");
    EXPECT_NEAR(topOf(Day().lastWish), windowTop, 0.5F);

    // Until the tap the new box has taken the first one's place at the top of the window. Opened,
    // the panel lists both from the start, so the first is back there.
    run.Tap(run.Get<Rect>("WishPanelHeader")->WorldPosition());
    run.StepSeconds(1);
    EXPECT_NEAR(topOf(first), windowTop, 0.5F);
}

TEST(WishesProgress, MarksEachWishAndSpreadsOrFitsTheRowToItsIcons) {
    TestRun run;
    run.Load(R"(
        - name: Hud
          components: {Canvas: }
          children:
            - name: Row
              components:
                Rect: {size: [400, 64]}
                Layout: {align: Left}
                WishesProgress:
                  group: .
                  icons: [A/Mark, B/Mark, C/Mark]
                  done: sprites/marks/done.png
                  current: sprites/marks/current.png
                  unknown: sprites/marks/unknown.png
              children:
                - {name: A, components: {Rect: {size: [64, 64]}}, children: [{name: Mark, components: {Picture: }}]}
                - {name: B, components: {Rect: {size: [64, 64]}}, children: [{name: Mark, components: {Picture: }}]}
                - {name: C, components: {Rect: {size: [64, 64]}}, children: [{name: Mark, components: {Picture: }}]})");
    WishesProgress& row = *run.Get<WishesProgress>("Row");
    const auto sprite = [&run](std::string_view icon) { return run.Get<Picture>(std::string(icon) + "/Mark")->sprite; };
    // Where each shown icon's centre is, in canvas units from the row's left edge.
    const auto centres = [&run] {
        std::vector<float> found;
        const Box box = run.Get<Rect>("Row")->WorldBox();
        for (const char* icon : {"A", "B", "C"}) {
            if (run.Object(icon).IsActive()) {
                const float pixels = run.Get<Rect>(icon)->WorldBox().Centre().x - box.min.x;
                found.push_back(std::round(pixels / Canvas::ScaleFactor()));
            }
        }
        return found;
    };

    // Leaves B shown as well, while the same number leaves a single icon further down, where mode
    // is 1.
    row.SetNumVisible(1);
    row.SetState(2, WishesProgress::State::Current);
    row.SetState(0, WishesProgress::State::Done);
    // There are three icons, 0 to 2, so this index is past the end and must change nothing.
    row.SetState(3, WishesProgress::State::Done);
    EXPECT_TRUE(run.Object("B").IsActive());
    EXPECT_FALSE(run.Object("C").IsActive());
    EXPECT_EQ(sprite("A"), row.done);
    EXPECT_EQ(sprite("C"), row.current);
    row.SetState(2, WishesProgress::State::Unknown);
    EXPECT_EQ(sprite("C"), row.unknown);

    row.SetNumVisible(3);
    run.Step(2);
    // The centres are spread from edge to edge: 400 / (3 - 1) = 200 apart. Half of the first and
    // of the last icon therefore sticks out of the row.
    EXPECT_THAT(centres(), ElementsAre(0, 200, 400));

    row.mode = 1;
    run.Step(2);
    // In this mode the row fits itself to its icons: 32 plus 100 for each icon after the first.
    // One icon gives a width of 32, with its centre in the middle at 16.
    EXPECT_FLOAT_EQ(run.Get<Rect>("Row")->Size().x, 32 + 100 * 2);
    EXPECT_THAT(centres(), ElementsAre(32, 132, 232));
    row.SetNumVisible(1);
    run.Step(2);
    EXPECT_FLOAT_EQ(run.Get<Rect>("Row")->Size().x, 32);
    EXPECT_THAT(centres(), ElementsAre(16));
}

TEST(WishKind, OneThatNoWishHasIsAFaultOfItsFileAndTheGameGoesOn) {
    TestRun run;
    // Has to come before Load, which is what raises the fault. The nearest kind is only suggested:
    // eventName keeps the misspelling.
    run.ExpectFaults(1);
    run.Load("- {name: Misspelt, components: {Wish: {eventName: Pacifer}}}");
    EXPECT_THAT(Log::FirstFault(), testing::HasSubstr(R"(:1: unknown wish kind "Pacifer"; the nearest is "Pacifier")"));
    EXPECT_EQ(run.Get<Wish>("Misspelt")->eventName, "Pacifer");
    run.Step();
}

}  // namespace
}  // namespace qh
