/*
 * Runs the same two checks for five rooms of the house: that the room opens on its day and she can
 * carry the baby in and out, and that a thing thrown about inside ends up where she can still
 * reach it. Each plan gives the room's name, opening day and floor rectangle. The name also builds
 * the paths of the door and doorway objects, so it must match the scene.
 */
#include "engine/math/RandomStream.h"
#include "engine/physics/Body.h"
#include "engine/physics/Casts.h"
#include "engine/physics/Volume.h"
#include "game/household/HouseFixture.h"
#include "game/household/baby/Baby.h"
#include "game/player/interfaces/InteractableDoor.h"
#include "game/player/interfaces/Switcher.h"

namespace qh {
namespace {

struct RoomPlan {
    const char* name;
    // The lowest stored day on which the room can be opened; one day earlier its door is locked.
    int openLevel;
    Vec2 low;  ///< x and z.
    Vec2 high;
};

class RoomTest : public HouseFixture, public testing::WithParamInterface<RoomPlan> {
protected:
    /// Whether there is a place in the room where she fits and from which she has the item in her sights.
    static bool CanBeFetched(const Collider& item) {
        const Vec3 target = item.WorldVolume().center;
        std::vector<Ref<Collider>> inTheWay;
        // Tries a grid of 32 by 32 standing places. Dividing by 31 puts the first and last of each
        // row on the rectangle's edges: cell 31 gives 31 / 31 = 1, the high x.
        for (int cell = 0; cell < 32 * 32; ++cell) {
            const Vec2 place = glm::mix(GetParam().low, GetParam().high, Vec2(cell % 32, cell / 32) / 31.0F);
            const Vec3 eyes(place.x, 2.2F, place.y);
            // The capsule runs from 2.2 down to 0.5 with a radius of 0.35, so it ends 0.15 above
            // height zero and a floor there does not block her.
            FindOverlapping(Volume::Capsule(eyes, eyes - kUp * 1.7F, 0.35F), inTheWay, {.hitsTriggers = false});
            const auto hit = CastRay(eyes, target - eyes, 5, {.hitsTriggers = false});
            // The ray must meet the item first; anything solid before it hides the item from this
            // place.
            if (inTheWay.empty() && hit && hit->collider == &item) {
                return true;
            }
        }
        return false;
    }

    const std::string room = GetParam().name;
};

TEST_P(RoomTest, OpensOnItsDayAndLetsHerThroughWithTheBaby) {
    OpenHouse(GetParam().openLevel - 1);
    EXPECT_TRUE(run.Get<Switcher>(room + "Door/" + room)->locked);
    Store::SetInt("CurentTask", GetParam().openLevel);
    // The day was changed in the store while the game was running, so the game is started again
    // before the room is opened.
    Relaunch();
    Tap("BtnOpenRoom");

    // She takes the baby before the door, so the whole way in and out is done with her hands full.
    Use("Baby/Head");
    Enter(room);
    EXPECT_EQ(Hands().currentItem, Baby::instance->Get<Item>());
    // Shuts the door behind her, so that she has to open it from the inside by its handle.
    Use(room + "Door/" + room);
    EXPECT_TRUE(run.Get<InteractableDoor>(room + "Door")->closed);
    Use(room + "Door/DoorHandle");
    const Vec3 outside = run.Object(room + "Doorway").GetTransform().PointToWorld(kForward);
    WalkTo(outside.x, outside.z);
}

TEST_P(RoomTest, LosesNothingThatIsThrownInIt) {
    OpenHouse();
    const Ref<Body> body = run.Get<Body>("PacifierSpot1/Pacifier");
    const Vec2 middle = (GetParam().low + GetParam().high) / 2.0F;
    // The fixed seed repeats the throws from run to run, so a failing resting place can be looked
    // into again.
    RandomStream random(1);
    for (int attempt = 0; attempt < 80; ++attempt) {
        // The same pacifier is used for every throw, so both its place and its velocity are set
        // anew.
        body->GetTransform().SetPosition({middle.x, 2, middle.y});
        body->SetVelocity(Euler(random.Range(-40.0F, 50.0F), random.Range(0.0F, 360.0F), 0) * kForward *
                          random.Range(3.0F, 25.0F));
        run.Step(40, 0.1F);
        const Vec3 rest = body->GetTransform().Position();
        EXPECT_TRUE(CanBeFetched(*body->Get<Collider>())) << rest.x << ", " << rest.y << ", " << rest.z;
    }
}

// The last argument names each case after its room. GoogleTest accepts only letters, digits and
// underscores there, so a room name with a space would not do.
INSTANTIATE_TEST_SUITE_P(House, RoomTest,
                         testing::Values(RoomPlan{"Bathroom", 5, {6.3F, -7.3F}, {11.3F, -2.3F}},
                                         RoomPlan{"Playroom", 10, {-12.3F, -7.8F}, {-6.3F, -1.8F}},
                                         RoomPlan{"Lounge", 20, {-6, -11.8F}, {-0.3F, -5.3F}},
                                         RoomPlan{"Hall", 30, {0, -12.8F}, {6, -5.3F}},
                                         RoomPlan{"DiningRoom", 40, {6.3F, -2}, {12.8F, 4.5F}}),
                         [](const auto& each) { return each.param.name; });

}  // namespace
}  // namespace qh
