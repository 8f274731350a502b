/*
 * Checks the arithmetic and matching rules of needs and wishes on bare objects, without the house,
 * and two plain functions that need no scene. Needs are moved on by Advance, which pairs every
 * step of the run with a direct OnUpdate, so elapsed seconds translate into exact levels. Events
 * are handed straight to a wish's Check.
 */
#include <gmock/gmock.h>

#include "game/household/baby/Toy.h"
#include "game/household/needs/Clusters.h"
#include "game/household/needs/NeedForDogFood.h"
#include "game/household/needs/NeedForHygien.h"
#include "game/household/tasks/NeedDisplay.h"
#include "game/household/wishes/ToyWish.h"
#include "support/TestRun.h"

namespace qh {
namespace {

using testing::ElementsAre;

class Rules : public testing::Test {
protected:
    template <class T>
    T& Make() {
        return *SceneObject::Create("Subject")->Add<T>();
    }

    void Advance(Need& need, float seconds) {
        // Rounded, because a quotient that comes out just below a whole number would otherwise
        // lose a frame.
        for (long frame = std::lround(seconds / TestRun::kFrame); frame > 0; --frame) {
            run.Step();
            need.OnUpdate();
        }
    }

    TestRun run;
};

TEST_F(Rules, ANeedFallsUntilItHasRunOutAndThenStays) {
    auto& need = Make<Need>();
    need.level = 0.3F;
    // A level of 0.3 lasting 20 s means a fall of 0.015 per second, the rate behind the numbers in
    // the next test too.
    EXPECT_FLOAT_EQ(need.RemainingTime(), 20);
    Advance(need, 30);
    EXPECT_LE(need.level, 0);
    // Ten seconds more at that rate would have reached -0.15. The need stops in the frame that
    // takes it to zero or just past it.
    EXPECT_GT(need.level, -0.001F);

    need.AddSeconds(20, true);
    Advance(need, 1);
    EXPECT_LE(need.level, 0) << "a glide cannot lift it either";
}

TEST_F(Rules, SecondsAreAddedWithoutAFloorOrGlideWithinBounds) {
    auto& need = Make<Need>();
    need.level = 0.1F;
    // Ten seconds are 0.15, so 0.1 becomes -0.05 with no floor at zero. The hundred seconds after
    // it would add 1.5 and are cut off at 1.
    need.AddSeconds(-10);
    EXPECT_NEAR(need.level, -0.05F, 1e-6F);
    need.AddSeconds(100);
    EXPECT_EQ(need.level, 1);

    need.level = 0.5F;
    // The glide goes from 0.5 to 0.8 and is still under way at 2.4 s. By 3.5 s it has been over
    // for one second, which costs one speed.
    need.AddSeconds(20, true);
    Advance(need, 2.4F);
    EXPECT_TRUE(need.animate);
    Advance(need, 1.1F);
    EXPECT_NEAR(need.level, 0.8F - need.speed, 0.001F) << "it arrived after 2.5 s, and has fallen since";

    // Unlike the immediate change, a glide stops at exactly zero.
    need.AddSeconds(-100, true);
    Advance(need, 10);
    EXPECT_EQ(need.level, 0);
}

TEST_F(Rules, HygieneOverflowsOnlyBelowZero) {
    auto& hygiene = Make<NeedForHygien>();
    int overflows = 0;
    hygiene.onOverflow.Add({hygiene, [&overflows] { ++overflows; }});
    hygiene.speed = 0.5F;
    // Two at 0.5 each use up a full level and land on zero, which is not yet an overflow. One more
    // goes below, fires the event once and leaves the level at zero.
    hygiene.AddDirty(2);
    EXPECT_EQ(overflows, 0);
    hygiene.AddDirty(1);
    EXPECT_EQ(overflows, 1);
    EXPECT_EQ(hygiene.level, 0);
}

TEST_F(Rules, TheDogsNeedFollowsItsFlagsAndFreezesOnceItHasRunOut) {
    auto& food = Make<NeedForDogFood>();
    food.level = 0.5F;
    Advance(food, 1);
    EXPECT_EQ(food.level, 0.5F);
    food.active = true;
    Advance(food, 1);
    EXPECT_NEAR(food.level, 0.65F, 0.001F);
    food.foodIsHere = false;
    // Long enough to run out. After that the returning food no longer raises the level, though it
    // rose by 0.15 in a second before.
    Advance(food, 50);
    food.foodIsHere = true;
    Advance(food, 1);
    EXPECT_LE(food.level, 0);
}

TEST_F(Rules, AWishTakesItsKindAloneOrPairedWithTrue) {
    auto& wish = Make<Wish>();
    wish.eventName = "Pacifier";
    EXPECT_TRUE(wish.Check("", "Pacifier"));
    EXPECT_TRUE(wish.Check("", {"Pacifier", true}));
    // The first argument is the expected kind here and empty above, so only the event data can
    // decide the result.
    for (const EventData& wrong : {EventData("Pacifier", false), EventData("Pacifier", 1), EventData("Sleep", true),
                                   EventData(true), EventData()}) {
        EXPECT_FALSE(wish.Check("Pacifier", wrong));
    }
}

TEST_F(Rules, AToyWishTakesOnlyTheToyThatItPicked) {
    auto& wish = Make<ToyWish>();
    wish.eventName = "Toy";
    wish.description = "Play";
    wish.Init();
    EXPECT_EQ(wish.description, "Play");
    // No toy exists yet, so none was picked; an empty Ref must not count as a match for that.
    EXPECT_FALSE(wish.Check("", {"Toy", Ref<Toy>()}));

    auto& bear = Make<Toy>();
    bear.toyName = "Bear";
    wish.Init();
    EXPECT_EQ(wish.description, "Toy Bear");
    EXPECT_TRUE(wish.Check("", {"Toy", &bear}));
    // This second toy is made after Init, so the bear was the only one to pick.
    EXPECT_FALSE(wish.Check("", {"Toy", &Make<Toy>()}));
    EXPECT_FALSE(wish.Check("", "Toy"));
}

TEST(Clusters, GatherAroundTheFirstPointAndJoinNeighbours) {
    const auto centresOf = [](std::initializer_list<float> places) {
        std::vector<Vec3> points;
        for (const float x : places) {
            points.emplace_back(x, 0, 0);
        }
        std::vector<float> centres;
        for (const Vec3& centre : ClusterCentres(points, 2.5F)) {
            centres.push_back(centre.x);
        }
        return centres;
    };
    EXPECT_THAT(centresOf({0, 10, 1, 11, 2}), ElementsAre(1, 10.5F));
    // 4 lies within 2.5 of 2 but not of 0, the first point, so it stays apart, and the centres 1
    // and 4 are too far from each other to join.
    EXPECT_THAT(centresOf({0, 2, 4}), ElementsAre(1, 4));
    EXPECT_THAT(centresOf({2, 0, 4}), ElementsAre(2));
    // 0 takes in 2.5, as the radius is inclusive, with centre 1.25. That is 2.25 from 3.5, so the
    // two join, and the result is the mean of all three points, 2, not of the two centres, 2.375.
    EXPECT_THAT(centresOf({0, 2.5F, 3.5F}), ElementsAre(2));
    EXPECT_THAT(centresOf({}), ElementsAre());
}

TEST(TimeLeft, RoundsToSecondsAndStopsAtZero) {
    EXPECT_EQ(TimeLeftText(59.4F), "00:59");
    // Rounding comes before the split into minutes, or this would read 00:60. Minutes run on past
    // 59, as there are no hours.
    EXPECT_EQ(TimeLeftText(59.6F), "01:00");
    EXPECT_EQ(TimeLeftText(605), "10:05");
    EXPECT_EQ(TimeLeftText(3599.6F), "60:00");
    EXPECT_EQ(TimeLeftText(-7), "00:00");
}

}  // namespace
}  // namespace qh
