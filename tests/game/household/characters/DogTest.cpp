/*
 * Follows the two dogs of the house, a hungry one and a sleepy one, through wanting, being served
 * and wanting again. Adopt starts a day with one of them and must come first, since it finds the
 * dog and the dish that the other helpers use. The single tests serve the dog through the player
 * or directly, while the route test watches its whole walk frame by frame.
 */
#include "engine/physics/Casts.h"
#include "engine/physics/Volume.h"
#include "game/household/HouseFixture.h"
#include "game/household/characters/Dog.h"
#include "game/household/characters/DogCarpet.h"
#include "game/household/characters/DogDish.h"
#include "game/household/characters/DogFood.h"
#include "game/household/characters/Furs.h"
#include "game/household/needs/NeedForDogFood.h"
#include "game/household/needs/NeedForSleep.h"
#include "game/household/objects/Dirty.h"
#include "game/household/objects/Vacuum.h"

namespace qh {
namespace {

class DogTest : public HouseFixture {
protected:
    using HouseFixture::HouseFixture;

    void Adopt(std::string_view addition) {
        StartDayWith(addition);
        dog = FindFirst<Dog>();
        dish = FindFirst<DogDish>();
    }

    bool Wants() const { return dog->canvasWants->IsActive(); }
    // Fills the dish without her walking there or holding the food.
    void FillDish() const { dish->OnApply(FindFirst<DogFood>()->Get<Item>()); }

    Ref<Dog> dog;
    Ref<DogDish> dish;
};

TEST_F(DogTest, WhinesUntilSheFillsItsDishThenEatsAndLeavesAMess) {
    Adopt("HungryDog");
    const Ref<NeedForDogFood> hunger = NeedOfTheDay<NeedForDogFood>();
    EXPECT_FALSE(FindFirst<DogCarpet>()->furs);
    Enter("Hall");
    WalkTo(3, -7.8F);
    Use("HungryDog/DogFood");
    ASSERT_TRUE(run.StepUntil([&] { return hunger->level < 0.95F; }, 40));
    EXPECT_TRUE(Wants());
    const float level = hunger->level;
    dog->Fine(20);
    // A fine of 20 takes 0.2 off the level, one hundredth for each point.
    EXPECT_FLOAT_EQ(hunger->level, level - 0.2F);

    Use("DogDish");
    EXPECT_TRUE(dish->food);
    // Filling the dish does not use up the food she carries.
    EXPECT_TRUE(Hands().currentItem);
    ASSERT_TRUE(run.StepUntil([this] { return !dish->food; }, 6));
    EXPECT_FALSE(Wants());
    EXPECT_EQ(hunger->level, 1);

    const size_t messes = FindAll<Dirty>().size();
    run.StepSeconds(19.5F);
    EXPECT_EQ(FindAll<Dirty>().size(), messes + 1);
}

TEST_F(DogTest, GoesStraightToADishThatIsFullAlready) {
    Adopt("HungryDog");
    // Filled before the dog wants anything, so once the fine makes it hungry it eats without
    // announcing a wish.
    FillDish();
    dog->Fine(20);
    EXPECT_TRUE(run.StepUntil([this] { return !dish->food; }, 12));
    EXPECT_EQ(newWishes, 0);
}

TEST_F(DogTest, StaysWhereItIsWithoutWaypoints) {
    Adopt("HungryDog");
    dog->waypoints.clear();
    // Gives the dog time to come to rest before its place is noted, as the two places are compared
    // exactly.
    run.StepSeconds(4);
    const Vec3 place = dog->GetTransform().Position();
    run.StepSeconds(10);
    EXPECT_EQ(dog->GetTransform().Position(), place);
    EXPECT_TRUE(run.StepUntil([this] { return Wants(); }, 12));
}

TEST_F(DogTest, SleepsOnceSheHasVacuumedItsCarpetAndLeavesNewFur) {
    Adopt("SleepyDog");
    const Ref<NeedForSleep> sleep = NeedOfTheDay<NeedForSleep>();
    Enter("Hall");
    Use(FindFirst<Vacuum>()->Object());
    ASSERT_TRUE(run.StepUntil([&] { return sleep->level < 0.95F; }, 40));
    EXPECT_TRUE(Wants());

    WalkTo(3, -9.6F);
    // Goes through a copy, because tufts vanish while she vacuums and the list may change with
    // them. Looking at a tuft for a moment is enough, and one that went along with a neighbour is
    // skipped.
    for (const Ref<SceneObject>& tuft : std::vector(FindFirst<Furs>()->furs)) {
        if (tuft) {
            LookAt(tuft->GetTransform().Position());
            run.StepSeconds(0.3F);
        }
    }
    ASSERT_FALSE(dog->fur);
    WalkTo(4, -8);
    ASSERT_TRUE(run.StepUntil([this] { return static_cast<bool>(dog->fur); }, 16));
    EXPECT_EQ(sleep->level, 1);
    EXPECT_FALSE(Wants());
    EXPECT_TRUE(run.StepUntil([this] { return Wants(); }, 25));
}

/// The parameters are the dog and the seed.
class DogRouteTest : public DogTest, public testing::WithParamInterface<std::tuple<const char*, int>> {
protected:
    DogRouteTest() : DogTest({.seed = static_cast<uint64_t>(std::get<1>(GetParam())), .frameSeconds = 1.0F / 30}) {}
};

TEST_P(DogRouteTest, ReachesAllItsPointsInFiveMinutesAndTouchesNothing) {
    // Stored before the day starts, so that it is already there when the house is loaded.
    Store::SetInt("DoorStateHallDoor", 1);
    Adopt(std::get<0>(GetParam()));
    const bool hungry = dog->behaviourType == 0;
    std::vector<Ref<Transform>> points = dog->waypoints;
    points.push_back(hungry ? dog->waitingPoint : dog->waitForSleepPoint);
    points.push_back(hungry ? dish->feedingPoint : dog->sleepingPoint);

    const Transform& body = dog->GetTransform();
    std::vector<Ref<Collider>> touched;
    // Five minutes at the 30 frames a second set in the constructor, 9000 frames in all.
    for (int frame = 0; frame < 5 * 60 * 30; ++frame) {
        run.Step();
        // A point counts as reached within 0.06 and is struck off, so whatever remains at the end
        // was never visited.
        std::erase_if(points, [&](auto point) { return glm::distance(point->Position(), body.Position()) < 0.06F; });
        FindOverlapping(
            Volume::Capsule(body.PointToWorld({0, 0.5F, -0.3F}), body.PointToWorld({0, 0.5F, 0.55F}), 0.22F), touched,
            {.hitsTriggers = false});
        ASSERT_TRUE(touched.empty()) << touched.front()->Object().Path() << " in frame " << frame;
        if (Wants() && hungry) {
            FillDish();
        } else if (Wants()) {
            // Stands in for the vacuuming, as filling the dish does for the hungry dog, so that
            // the round starts again.
            Destroy(dog->fur);
        }
    }
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(points.empty()) << points.front()->Object().name;
    EXPECT_GE(newWishes, 8);
}

// Range leaves out its end, so the seeds are 1 to 4, which makes eight runs with the two dogs.
INSTANTIATE_TEST_SUITE_P(Seeds, DogRouteTest,
                         testing::Combine(testing::Values("HungryDog", "SleepyDog"), testing::Range(1, 5)));

}  // namespace
}  // namespace qh
