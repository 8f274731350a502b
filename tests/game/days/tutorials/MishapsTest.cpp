#include <algorithm>

#include "engine/scene/Time.h"
#include "engine/ui/Rect.h"
#include "game/days/PilotFixture.h"
#include "game/days/tutorials/Surroundings.h"
#include "game/days/tutorials/TutorialManager.h"
#include "game/household/baby/Pacifier.h"
#include "game/household/needs/Need.h"
#include "game/household/objects/BabyFood.h"
#include "game/household/tasks/TaskManager.h"
#include "game/player/interfaces/Switcher.h"
#include "playtest/play/Lessons.h"
#include "playtest/play/Planner.h"
#include "playtest/skills/Buttons.h"
#include "playtest/skills/Handling.h"
#include "playtest/skills/Mother.h"

namespace qh::playtest {
namespace {

/// The test player follows a lesson, and does something wrong on the way. She has to finish it all the same.
class Mishaps : public PilotFixture {
protected:
    void BeginDay(int day) {
        LaunchAt(day);
        StartDay(pilot);
    }

    /// Plays on until `occasion` holds. False when the lesson or the day ends first.
    bool PlayUntil(const std::function<bool()>& occasion) {
        const auto hasEnded = [] { return !IsLessonRunning() || TaskManager::Instance().completed; };
        Planner planner(pilot);
        while (!hasEnded() && !occasion()) {
            try {
                if (!DismissPanel(pilot)) {
                    const InterruptScope scope(pilot, [&] { return hasEnded() || occasion() || Time::Scale() == 0; });
                    if (!FollowLesson(pilot)) {
                        planner.DoNextChore(true);
                    }
                }
            } catch (const Interruption&) {
                pilot.Frame();
            }
        }
        return !hasEnded();
    }

    static TutorialManager& Lessons() { return TutorialManager::Instance(); }

    static Ref<SceneObject> Marked() {
        return Lessons().HighlightedObjects().empty() ? nullptr : Lessons().HighlightedObjects().front();
    }

    static bool IsTurning() { return Lessons().focus.IsTurning(); }
};

struct Lesson {
    int day;
    int askedToPutDown;  ///< The steps with empty hands at which a wrong item sends the finger to the put button.
    int items;           ///< The things that she holds before its end.
};

class EveryMishap : public Mishaps, public testing::WithParamInterface<Lesson> {
protected:
    /// She goes wrong at every step, which takes longer than any day allows.
    void SetUp() override {
        BeginDay(GetParam().day);
        for (const Ref<Need>& need : TaskManager::Instance().currentTask->needs) {
            need->speed /= need->critical ? 3 : 1;
        }
    }

    /// Calls `mishap` once for each object that `occasion` gives, and counts those.
    int AtEach(const std::function<Ref<SceneObject>()>& occasion, const std::function<void()>& mishap) {
        std::vector<std::string> seen;
        const auto isDue = [&] {
            return occasion() && mother::IsFree() && !std::ranges::count(seen, occasion()->name);
        };
        while (PlayUntil(isDue)) {
            // A marker outlasts its step by a frame or two.
            pilot.Wait(0.1F);
            if (isDue()) {
                seen.push_back(occasion()->name);
                mishap();
                pilot.Wait(1);
            }
        }
        return static_cast<int>(seen.size());
    }
};

TEST_P(EveryMishap, AWrongItemInPlaceOfEachMarkedThing) {
    int askedToPutDown = 0;
    const auto takeFormula = [&] {
        Take(pilot, *FindFirst<BabyFood>());
        pilot.Wait(0.5F);
        askedToPutDown += NameOf(Lessons().PointedButton()) == kPutButton ? 1 : 0;
        EmptyHands(pilot);
    };
    EXPECT_GT(AtEach([] { return Holds() ? nullptr : Marked(); }, takeFormula), 0);
    EXPECT_EQ(askedToPutDown, GetParam().askedToPutDown);
    WinWithItsLesson();
}

/// The baby cannot be dropped: she takes it back to its chair.
TEST_P(EveryMishap, EachItemDroppedAsSoonAsSheHasIt) {
    EXPECT_GE(AtEach([] { return Thing(Held()).object; }, [this] { EmptyHands(pilot); }), GetParam().items);
    WinWithItsLesson();
}

INSTANTIATE_TEST_SUITE_P(Lessons, EveryMishap,
                         testing::ValuesIn(std::vector<Lesson>{{1, 1, 2},
                                                               {2, 4, 4},
                                                               {3, 1, 1},
                                                               {4, 0, 2},
                                                               {6, 0, 0},
                                                               {8, 0, 0},
                                                               {11, 3, 3},
                                                               {13, 2, 2},
                                                               {21, 0, 1},
                                                               {25, 2, 2},
                                                               {31, 0, 0},
                                                               {32, 0, 1},
                                                               {35, 0, 1},
                                                               {41, 0, 0},
                                                               {44, 0, 1},
                                                               {48, 0, 1}}),
                         [](const auto& lesson) { return "Day" + std::to_string(lesson.param.day); });

using FirstDayMishap = Mishaps;

TEST_F(FirstDayMishap, TheWaterTurnedOffAgain) {
    BeginDay(1);
    const KitchenSink sink = KitchenSink::Find();
    ASSERT_TRUE(PlayUntil([&sink] { return sink.IsRunning() && mother::IsFree(); }));
    Use(pilot, "switch off", *sink.tap);
    EXPECT_FALSE(sink.IsRunning());
    EXPECT_EQ(Marked(), &sink.tap->Object());
    WinWithItsLesson();
}

/// The lesson turns her view twice: to the pacifier, and with it to the baby.
class DuringATurnOfTheView : public Mishaps, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        BeginDay(1);
        ASSERT_TRUE(PlayUntil([] { return IsTurning() && Holds<Pacifier>() == GetParam(); }));
    }
};

TEST_P(DuringATurnOfTheView, APause) {
    Press(pilot, "BtnPause");
    pilot.Wait(10);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(Lessons().PointedButton()) << "The finger would lie over the menu.";
    PressAway(pilot, "BtnResume");
    WinWithItsLesson();
}

TEST_P(DuringATurnOfTheView, TapsAllOverTheRoom) {
    for (const float x : {500, 640, 780, 920}) {
        pilot.Tap({x, 330});
    }
    WinWithItsLesson();
}

INSTANTIATE_TEST_SUITE_P(FirstDayMishap, DuringATurnOfTheView, testing::Bool(),
                         [](const auto& holding) { return holding.param ? "ToTheBaby" : "ToThePacifier"; });

}  // namespace
}  // namespace qh::playtest
