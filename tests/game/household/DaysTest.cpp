#include <set>

#include <gtest/gtest.h>

#include "engine/data/Templates.h"
#include "game/core/localization/Localizer.h"
#include "game/household/needs/BabyMood.h"
#include "game/household/needs/NeedForPee.h"
#include "game/household/tasks/Task.h"
#include "support/TestRun.h"

namespace qh {
namespace {

constexpr size_t kDays = 50;

TEST(Days, KeepToWhatTheHudAndTheContinueRelyOn) {
    TestRun run;
    const auto days = LoadTemplates<Task>("days");
    ASSERT_EQ(days.size(), kDays);

    std::set<std::multiset<std::string>> plans;
    for (const Ref<Task>& day : days) {
        SCOPED_TRACE(day->Object().name);
        EXPECT_LE(day->wishes.size(), 6U);
        EXPECT_LE(day->needs.size(), 6U);
        EXPECT_EQ(day->needs.size(), day->Object().GetAllInChildren<Need>().size());

        const auto mood = day->needs.at(0).As<BabyMood>();
        ASSERT_TRUE(mood);
        EXPECT_TRUE(mood->critical);
        EXPECT_GE(mood->RemainingTime(), 80);

        std::multiset<std::string> plan;
        for (size_t i = 0; i < day->wishes.size(); ++i) {
            const std::string& kind = day->wishes[i]->eventName;
            EXPECT_TRUE(kind != WishKinds::kSleep || i + 1 == day->wishes.size()) << "a sleeping baby stays in its cot";
            plan.insert(std::to_string(i) + kind);
        }
        for (const Ref<Need>& need : day->needs) {
            EXPECT_FALSE(need->critical && need.As<NeedForPee>());
            plan.insert(need->description);
        }
        EXPECT_TRUE(plans.insert(plan).second) << "another day is just the same";
    }
}

TEST(Days, HaveAllTheirTextsInEveryLanguage) {
    TestRun run;
    const auto days = LoadTemplates<Task>("days");
    for (const char* language : {"English", "Russian"}) {
        Localizer::Initialize(language);
        const auto expectText = [language](const std::string& key) {
            EXPECT_NE(Localizer::GetString(key, ""), "") << language << " lacks " << key;
        };
        for (size_t index = 0; index < days.size(); ++index) {
            expectText("taskname" + std::to_string(index));
            for (const Ref<Need>& need : days[index]->needs) {
                expectText("scale" + need->description);
            }
            for (const Ref<Wish>& wish : days[index]->wishes) {
                expectText("wish" + wish->eventName);
                for (size_t line = 1; line <= wish->subTasks.size(); ++line) {
                    expectText("wish" + wish->eventName + "Sub" + std::to_string(line));
                }
            }
        }
    }
}

}  // namespace
}  // namespace qh
