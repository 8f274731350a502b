// Whatever she throws, wherever and whichever way, she can take again. The test player does both by touch.
#include <array>

#include <gtest/gtest.h>

#include "engine/data/Copy.h"
#include "engine/data/Templates.h"
#include "engine/math/RandomStream.h"
#include "game/household/objects/Fire.h"
#include "game/household/objects/Food.h"
#include "game/household/objects/Plate.h"
#include "game/household/objects/Wood.h"
#include "game/household/tasks/TaskManager.h"
#include "playtest/play/OpenHouse.h"
#include "playtest/skills/Buttons.h"
#include "playtest/skills/Handling.h"
#include "playtest/skills/Looking.h"
#include "playtest/skills/Mother.h"
#include "playtest/skills/Walking.h"
#include "support/TestRun.h"

namespace qh::playtest {
namespace {

constexpr std::array kThings{
    "pacifier",    "bottle",     "teat",          "formula",  "cup",         "coffee-bag",      "powder",
    "fresh-nappy", "used-nappy", "telephone",     "poker",    "log",         "dog-food",        "cakes/strawberry",
    "plate",       "toys/ball",  "toys/airplane", "toys/car", "toys/rattle", "toys/teddy-bear",
};
constexpr int kThrowsOfEach = 15;
constexpr float kMoment = 0.2F;  ///< Seconds.

struct Room {
    const char* name;
    int day;        ///< One that fills it with people.
    Vec3 clearing;  ///< Where each thing is dropped for her.
    Vec2 low;       ///< x and z.
    Vec2 high;
};

class Throws : public testing::TestWithParam<Room> {
protected:
    /// A day that never ends, and in which nothing hampers her.
    void SetUp() override {
        WriteProgress(GetParam().day);
        Launch(pilot);
        StartDay(pilot);
        for (const Ref<Need>& need : TaskManager::Instance().currentTask->needs) {
            need->speed = 1e-6F;
        }
    }

    static bool IsInRoom(Vec3 place) {
        const Vec2 onFloor(place.x, place.z);
        return glm::clamp(onFloor, GetParam().low, GetParam().high) == onFloor;
    }

    /// From where she has fetched it, so that she gets all over the room.
    void ThrowAnyWay() {
        if (!IsInRoom(mother::Feet())) {
            WalkTo(pilot, GetParam().clearing);
        }
        const float right = random.Range(-180.0F, 180.0F);
        LookRound(pilot, right, random.Range(-45.0F, 45.0F));
        Throw(pilot);
        pilot.Wait(kMoment);
    }

    static bool IsBrokenOrBurning(const Ref<Item>& item) {
        const std::vector<Ref<Wood>>& burning = FindFirst<Fire>()->firewoods;
        const Ref<Plate> plate = item->Get<Plate>();
        // The vacuum cleaner may have had the splinters already.
        const bool isBroken = plate && (!plate->splinters || plate->splinters->IsActive());
        return isBroken || std::ranges::count(burning, item->Get<Wood>()) > 0;
    }

    /// False when it is gone for good. She may snatch at it too soon, while it still rolls.
    bool Fetch(const Ref<Item>& item) {
        constexpr int kMostTries = 3;
        // Food that comes down into her mouth is eaten, as any food there is.
        const bool isFood = item && item->Get<Food>();
        std::string trouble = "it has vanished";
        for (int tries = 0; tries < kMostTries && item; ++tries) {
            try {
                Take(pilot, *item);
                return true;
            } catch (const Setback& setback) {
                trouble = setback.what();
            }
            // A tap that missed may have tried a locked door, whose notice stops the game until it is closed.
            DismissPanels(pilot);
            if (item && IsBrokenOrBurning(item)) {
                return false;
            }
        }
        if (!item && isFood) {
            return false;
        }
        ADD_FAILURE() << trouble;
        return false;
    }

    void Discard(const Ref<Item>& item) {
        EmptyHands(pilot);
        if (item) {
            Destroy(item->Object());
        }
        pilot.Wait(kMoment);
    }

    /// `--gtest_shuffle` with `--gtest_repeat` tries other throws.
    const std::uint64_t seed = GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 1;
    TestRun run{SimulationSettings{.seed = seed, .frameSeconds = 1.0F / 20}};
    Pilot pilot{run};
    RandomStream random{seed};
};

TEST_P(Throws, EndWhereSheCanTakeTheThingAgain) {
    WalkTo(pilot, GetParam().clearing);
    for (const std::string thing : kThings) {
        SCOPED_TRACE(thing);
        const Ref<SceneObject> original = LoadTemplate("templates/items/" + thing + ".yaml");
        Ref<Item> item;
        for (int throws = 0; throws < kThrowsOfEach; ++throws) {
            if (!item) {
                item = Copy(*original, GetParam().clearing, Euler(0, 0, 0))->Get<Item>();
                pilot.Wait(kMoment);
                ASSERT_TRUE(Fetch(item));
            }
            ThrowAnyWay();
            if (!Fetch(item) || throws + 1 == kThrowsOfEach) {
                Discard(item);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ByTouch, Throws,
                         testing::Values(Room{"LivingRoom", 49, {-2.5F, 0.05F, 0}, {-6, -5}, {6, 5}},
                                         Room{"Bathroom", 50, {8.6F, 0.05F, -4.8F}, {6.3F, -7.3F}, {11.3F, -2.3F}},
                                         Room{"Playroom", 50, {-8.5F, 0.05F, -5.8F}, {-12.3F, -7.8F}, {-6.3F, -1.8F}},
                                         Room{"Lounge", 50, {-3.5F, 0.05F, -8.5F}, {-6, -11.8F}, {-0.3F, -5.3F}},
                                         Room{"Hall", 49, {3, 0.05F, -8.5F}, {0, -12.8F}, {6, -5.3F}},
                                         Room{"DiningRoom", 50, {11, 0.05F, -0.3F}, {6.3F, -2}, {12.8F, 4.5F}}),
                         [](const auto& each) { return each.param.name; });

}  // namespace
}  // namespace qh::playtest
