// The rules that the shipped days keep to. Their clocks are tested by playing them.
#include <algorithm>
#include <map>
#include <set>
#include <span>

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "engine/data/Assets.h"
#include "engine/data/Templates.h"
#include "game/core/localization/Localizer.h"
#include "game/days/GameController.h"
#include "game/household/baby/Diaper.h"
#include "game/household/characters/Cake.h"
#include "game/household/characters/Dog.h"
#include "game/household/characters/Guest.h"
#include "game/household/characters/Husband.h"
#include "game/household/characters/Husband1.h"
#include "game/household/needs/BabyMood.h"
#include "game/household/objects/CoffeeBag.h"
#include "game/household/objects/Dirty.h"
#include "game/household/objects/Food.h"
#include "game/household/tasks/Task.h"
#include "game/interface/economy/Booster.h"
#include "playtest/play/Days.h"
#include "playtest/play/OpenHouse.h"
#include "support/TestRun.h"

namespace qh {
namespace {

// The template index counts from 0 and the days here count from 1, hence the one added.
constexpr int kFirstRepeatedDay = GameController::kFirstRepeatedTemplate + 1;
constexpr int kFirstDayWithBoosters = 3;
constexpr int kFirstDayWithCriticalNeeds = 21;
constexpr int kVacuumLesson = 31;
constexpr int kSleepyDogLesson = 35;
constexpr int kDinnerLesson = 48;

struct WishRule {
    int taughtOn;
    float seconds;  ///< That a practised player takes over it, with the pause after it.
};

// The keys are the wishes' eventName. Each kind that a shipped day uses needs a line, or RuleOf
// fails the test.
const std::map<std::string, WishRule> kWishes{
    {"Pacifier", {1, 23}}, {"Sleep", {1, 10}}, {"Pampers", {2, 34}}, {"MilkBottle", {3, 33}}, {"Toy", {11, 22}},
};

struct NeedRule {
    int taughtOn;
    std::string booster;
    // Added to the need's remaining time in RunsOutUnattended, so a need with 0 falls from the
    // start of the day.
    float content = 0;  ///< Seconds before it starts to fall.
};

// The keys are the needs' descriptions. Several needs may share one booster, as Fire and Husband
// do.
const std::map<std::string, NeedRule> kNeeds{
    {"Baby", {1, "BoosterBaby"}},
    {"Hunger", {4, "BoosterHungry", 5}},
    {"Toilet", {6, "BoosterToilet"}},
    {"Hygiene", {8, "BoosterHygien"}},
    {"Energy", {13, "BoosterPep"}},
    {"Fire", {21, "BoosterHusband", 18}},
    {"Husband", {25, "BoosterHusband", 10}},
    {"DogFood", {32, "BoosterDog", 25}},
    {"DogSleep", {kSleepyDogLesson, "BoosterDog", 25}},
    {"Guest", {41, "BoosterGuest", 15}},
    {"Calm", {44, "BoosterStress"}},
};

/// A kind that the table lacks fails the test that asked, under the day's trace, and has the rule of none.
template <class Rule>
const Rule& RuleOf(const std::map<std::string, Rule>& rules, const std::string& kind) {
    // Static, because a reference to it is returned. Its taughtOn and seconds are 0, so the checks
    // that follow hold, and the missing line is reported as such and not as a wrong day.
    static const Rule none{};
    const auto found = rules.find(kind);
    if (found == rules.end()) {
        ADD_FAILURE() << kind << " has no line in the rules at the top of this file";
        return none;
    }
    return found->second;
}

// Null when the day has no such need. Callers use that as their test for its presence.
Ref<Need> NeedOf(const Task& day, std::string_view description) {
    const auto found = std::ranges::find(day.needs, description, [](const auto& need) { return need->description; });
    return found != day.needs.end() ? *found : nullptr;
}

// A float, since the count goes straight into sums with fractions.
float CountWishes(const Task& day, std::string_view kind) {
    return static_cast<float>(std::ranges::count(day.wishes, kind, [](const auto& wish) { return wish->eventName; }));
}

// Searches the children too, so one added object may give several of the kind, or none.
template <class T>
std::vector<Ref<T>> Added(const Task& day) {
    std::vector<Ref<T>> added;
    for (const Ref<SceneObject>& addition : day.toInstantiate) {
        std::ranges::copy(addition->GetAllInChildren<T>(), std::back_inserter(added));
    }
    return added;
}

/// Whether a player who only saw to the baby would feel the want of it before the day is won.
bool RunsOutUnattended(const Task& day, const Need& need) {
    // Hygiene falls with each dirty thing that she handles and not with the clock, so the wishes
    // are counted instead of the seconds.
    if (need.description == "Hygiene") {
        const float dirtyThings = CountWishes(day, WishKinds::kPacifier) + CountWishes(day, WishKinds::kMilkBottle);
        // With level 1 and speed 1, three dirty things leave 0.097, which is low enough to be
        // felt. Two leave 0.398, which is not.
        return need.level - dirtyThings * 0.301F * need.speed <= 0.1F;
    }
    if (need.description == "Calm") {
        // Each wish but the last costs `speed`, as the day is won with the last one. From level 1
        // at speed 0.25, four wishes leave 0.25 and count as running out; three leave 0.5 and do
        // not. The day must have at least one wish, since size() is unsigned.
        return need.level - static_cast<float>(day.wishes.size() - 1) * need.speed < 0.3F;
    }
    float seconds = 0;
    for (const Ref<Wish>& wish : day.wishes) {
        seconds += RuleOf(kWishes, wish->eventName).seconds;
    }
    // For example, Pacifier, Pampers and Sleep take 23 + 34 + 10 = 67 seconds. Hunger with 60
    // seconds left is content for 5 more, and 65 is less than 67, so it runs out.
    return RuleOf(kNeeds, need.description).content + need.RemainingTime() < seconds;
}

class Days : public testing::Test {
protected:
    void ForEachDay(const std::function<void(const Task&, int number)>& check) const {
        // The assertion leaves only this function, so a test that calls it goes on with its own
        // later checks.
        ASSERT_GT(std::ssize(days), kFirstRepeatedDay) << "the game would have no days to repeat";
        for (int number = 1; number <= std::ssize(days); ++number) {
            // Adds the day's number to each failure inside `check`, which is why the checks need
            // not name it.
            SCOPED_TRACE(testing::Message() << "day " << number);
            check(*days[static_cast<size_t>(number - 1)], number);
        }
    }

    // Declared before `days`, so that it exists when the templates are loaded and goes only after
    // them.
    TestRun run;
    const std::vector<Ref<Task>> days = playtest::DayTemplates();
};

TEST_F(Days, NameTheDayAndTheKindThatTheRulesLack) {
    // Index 1 is day 2, the number that the message has to show.
    days[1]->wishes[0]->eventName = "Kite";
    testing::TestPartResultArray failures;
    {
        // Catches the expected failures so that they don't fail this test. The inner block ends
        // its life before the checks below, whose own failures must be reported as usual.
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        // The first need is the baby's mood, which takes neither of the early returns, so the sum
        // looks up the rule of each wish and meets the unknown one.
        ForEachDay([](const Task& day, int /*number*/) { RunsOutUnattended(day, *day.needs[0]); });
    }
    ASSERT_GT(failures.size(), 0);
    EXPECT_THAT(failures.GetTestPartResult(0).message(),
                testing::AllOf(testing::HasSubstr("Kite"), testing::HasSubstr("day 2")));
}

TEST_F(Days, AreListedOnceEach) {
    // The order is free, but a day file that is left out or listed twice fails.
    EXPECT_THAT(playtest::DayFiles(), testing::UnorderedElementsAreArray(ListContent("days", ".yaml")));
}

TEST_F(Days, AllDifferAndGrowToWhatTheHudHolds) {
    // A multiset keeps how often each kind occurs but not in what order, so two days with the same
    // wishes and needs in another order are equal.
    std::set<std::multiset<std::string>> plans;
    ForEachDay([&plans](const Task& day, int number) {
        const bool repeats = number >= kFirstRepeatedDay;
        // With the line below, a repeated day has exactly six wishes and an earlier one two to
        // five.
        EXPECT_GE(day.wishes.size(), repeats ? 6U : 2U);
        EXPECT_LE(day.wishes.size(), repeats ? 6U : 5U);
        // A repeated day without a lesson has exactly five needs, as five is also the upper limit.
        EXPECT_GE(day.needs.size(), repeats && !day.tutor ? 5U : 1U);
        EXPECT_LE(day.needs.size(), 5U);
        // The day's list and its child objects have to agree, or a need would be there without
        // being listed.
        EXPECT_EQ(day.needs.size(), day.Object().GetAllInChildren<Need>().size());

        // Another order does not make another day.
        std::multiset<std::string> plan;
        for (const Ref<Wish>& wish : day.wishes) {
            // Compares addresses and not kinds, so a Sleep wish passes only in the last place. The
            // loop has to go by reference for this.
            EXPECT_TRUE(wish->eventName != WishKinds::kSleep || &wish == &day.wishes.back()) << "the baby would wake";
            EXPECT_GE(number, RuleOf(kWishes, wish->eventName).taughtOn) << wish->eventName;
            plan.insert(wish->eventName);
        }
        for (const Ref<Need>& need : day.needs) {
            plan.insert(need->description);
        }
        EXPECT_TRUE(plans.insert(plan).second) << "another day is just the same";
    });
}

TEST_F(Days, HaveOnlyNeedsThatWereTaughtAndThatMatter) {
    ForEachDay([](const Task& day, int number) {
        const Ref<BabyMood> mood = day.needs.at(0).As<BabyMood>();
        // Leaves only the lambda: the days after this one are still checked.
        ASSERT_TRUE(mood);
        EXPECT_TRUE(mood->critical);
        EXPECT_GE(mood->RemainingTime(), 80) << "a continue has to outweigh a pass-out";

        // Without the baby's mood, which comes first and was checked above.
        for (const Ref<Need>& need : std::span(day.needs).subspan(1)) {
            SCOPED_TRACE(need->description);
            EXPECT_GE(number, RuleOf(kNeeds, need->description).taughtOn);
            EXPECT_TRUE(!need->critical || (number >= kFirstDayWithCriticalNeeds && need->description != "Toilet"));
            // A need that lasts through the whole day unattended would give her nothing to do.
            // Days with a lesson are exempt.
            EXPECT_TRUE(day.tutor || RunsOutUnattended(day, *need));
        }
    });
}

TEST_F(Days, AddWhoeverTheirNeedsBelongToAndNobodyElse) {
    ForEachDay([](const Task& day, int number) {
        const auto count = [&day](std::string_view need) { return NeedOf(day, need) ? 1U : 0U; };
        EXPECT_EQ(Added<Husband>(day).size(), count("Husband"));
        EXPECT_EQ(Added<Husband1>(day).size(), count("Fire"));
        EXPECT_EQ(Added<Guest>(day).size(), count("Guest"));
        // A hungry dog and a sleepy one are two dogs, so a day with both needs must add two.
        EXPECT_EQ(Added<Dog>(day).size(), count("DogFood") + count("DogSleep"));
        // Husband and Husband1 are the same man, one for each need.
        EXPECT_LE(count("Husband") + count("Fire"), 1U) << "he cannot sit in two rooms";
        for (const Ref<Dog>& dog : Added<Dog>(day)) {
            EXPECT_TRUE(NeedOf(day, dog->behaviourType == 0 ? "DogFood" : "DogSleep"));
        }
        for (const Ref<Guest>& guest : Added<Guest>(day)) {
            EXPECT_TRUE(guest->behaviourType != 0 || number >= kDinnerLesson);
        }
        EXPECT_TRUE(Added<Dirty>(day).empty() || number >= kVacuumLesson);
    });
}

TEST_F(Days, OfferEveryBoosterButOnlyWhereItHelps) {
    std::set<std::string> everOffered;
    ForEachDay([&everOffered](const Task& day, int number) {
        // Compares two truths, so it checks both ways: no boosters before day 3, and at least one
        // from then on.
        EXPECT_EQ(day.boosters.empty(), number < kFirstDayWithBoosters);
        EXPECT_LE(day.boosters.size(), 3U);
        // What could help on this day. Each booster offered is taken out of it below.
        std::set<std::string> helpful;
        for (const Ref<Need>& need : day.needs) {
            helpful.insert(RuleOf(kNeeds, need->description).booster);
        }
        if (CountWishes(day, WishKinds::kPacifier) + CountWishes(day, WishKinds::kMilkBottle) > 0) {
            helpful.insert("BoosterClean");
        }
        for (const Ref<Booster>& booster : day.boosters) {
            // erase returns 1 only the first time, so this fails for a booster that helps nothing
            // and for one offered twice.
            EXPECT_EQ(helpful.erase(booster->Object().name), 1U) << booster->Object().name;
            everOffered.insert(booster->Object().name);
        }
    });
    // Over all the days together, each booster template has to turn up at least once.
    EXPECT_EQ(everOffered.size(), LoadTemplates<Booster>("templates/boosters").size());
}

TEST_F(Days, DoNotOutlastTheStock) {
    playtest::Pilot pilot(run);
    playtest::WriteProgress(1);
    // The house has to be loaded, because FindAll counts what stands in it. What a day brings
    // along is counted through the day itself.
    playtest::Launch(pilot);

    ForEachDay([](const Task& day, int /*number*/) {
        constexpr float kBoostedMood = 1.3F;
        constexpr float kBite = 0.3F;
        constexpr float kWishBonus = 20;      // Seconds.
        constexpr float kServedContent = 34;  // Seconds.
        // The longest that the day can last. A mood of 100 seconds and five wishes give 130 + 100
        // = 230 seconds.
        const float longest =
            day.needs[0]->RemainingTime() * kBoostedMood + kWishBonus * static_cast<float>(day.wishes.size());
        // She sees to a need whenever its bar begins to pulse.
        const auto helpings = [&](std::string_view description, float content) {
            const Ref<Need> need = NeedOf(day, description);
            // One round is the time that a helping lasts plus the fall from full to scaleFrom.
            // With scaleFrom 0.5, speed 0.02 and content 0 that is 25 seconds, so 230 seconds take
            // 9.2 helpings. A need that the day lacks takes none.
            return need ? longest / (content + (1 - need->scaleFrom) / need->speed) : 0;
        };
        const Ref<Need> hunger = NeedOf(day, "Hunger");
        const std::vector<Ref<Guest>> guests = Added<Guest>(day);

        EXPECT_GT(FindAll<Diaper>().size(), 2 * CountWishes(day, WishKinds::kPampers));
        // Her own coffee and her husband's come from the same bags, so the two are added.
        EXPECT_GT(FindAll<CoffeeBag>().size(), helpings("Energy", 0) + helpings("Husband", kServedContent));
        // Her food comes with her hunger.
        if (hunger) {
            // Her hunger over the whole day, divided by what one bite restores. At speed 0.02, 230
            // seconds take 4.6, which is 15.3 bites, so 16 pieces are enough.
            EXPECT_GT(hunger->Object().GetAllInChildren<Food>().size(), longest * hunger->speed / kBite);
        }
        // Only a guest of this behaviour is served cake.
        if (!guests.empty() && guests[0]->behaviourType == 0) {
            EXPECT_GT(Added<Cake>(day).size(), helpings("Guest", kServedContent));
        }
    });
}

TEST_F(Days, HaveAllTheirTextsInEveryLanguage) {
    for (const std::string& language : Localizer::GetLanguages()) {
        Localizer::Initialize(language);
        const auto expectText = [language](const std::string& key) {
            EXPECT_NE(Localizer::GetString(key, ""), "") << language << " lacks " << key;
        };
        // New for each language, so titles have to differ within a language but may be alike
        // across two.
        std::map<std::string, int> titles;
        ForEachDay([&](const Task& day, int number) {
            // Titles count from 0: day 1 has taskname0.
            const std::string key = "taskname" + std::to_string(number - 1);
            const std::string title = Localizer::GetString(key, "");
            if (title.empty()) {
                ADD_FAILURE() << language << " lacks " << key << ", its title";
            } else if (const auto [other, isNew] = titles.emplace(title, number); !isNew) {
                // emplace keeps the earlier entry when the title is taken, so `other` gives the
                // day that had it first.
                ADD_FAILURE() << language << " gives it the title \"" << title << "\" of day " << other->second
                              << ", a duplicate";
            }
            for (const Ref<Need>& need : day.needs) {
                expectText("scale" + need->description);
            }
            for (const Ref<Wish>& wish : day.wishes) {
                expectText("wish" + wish->eventName);
                // The steps count from 1: a Toy wish with two of them needs wishToySub1 and
                // wishToySub2.
                for (size_t line = 1; line <= wish->subTasks.size(); ++line) {
                    expectText("wish" + wish->eventName + "Sub" + std::to_string(line));
                }
            }
        });
    }
}

}  // namespace
}  // namespace qh
