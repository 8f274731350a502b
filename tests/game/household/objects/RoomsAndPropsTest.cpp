/*
 * Plays the fireplace, the toilet, the boom box and the doors of the house, mostly by having her
 * walk up to a thing and use it. The fire and toilet fixtures bring her to the place and share one
 * gesture each, throwing a log and sitting down. The outcome often depends on elapsed time, so
 * many checks come in pairs, one shortly before a change is due and one after it. The door test
 * builds a tiny scene of its own and moves the player object directly.
 */
#include "engine/audio/SoundSource.h"
#include "game/core/audio/MainTheme.h"
#include "game/household/HouseFixture.h"
#include "game/household/characters/Husband1.h"
#include "game/household/needs/NeedForFire.h"
#include "game/household/needs/NeedForPee.h"
#include "game/household/objects/BoomBox.h"
#include "game/household/objects/Door.h"
#include "game/household/objects/Fire.h"
#include "game/household/objects/Toilet.h"
#include "game/household/objects/Wood.h"
#include "game/player/abilities/AbilitySit.h"
#include "game/player/interfaces/InteractableDoor.h"

namespace qh {
namespace {

class FireTest : public HouseFixture {
protected:
    void SetUp() override {
        StartDayWith("FireplaceHusband");
        fire = FindFirst<Fire>();
        Enter("Lounge");
        WalkTo(-3.5F, -9);
    }

    void ThrowLog() {
        Use("Woodpile");
        LookAt(fire->fire->Position() + kUp * 0.6F);
        TapButton("ThrowButton", 1.5F);
    }

    Ref<Fire> fire;
};

TEST_F(FireTest, LogsFromThePileRelightItAndBurnOneAfterTheOther) {
    const Ref<Husband1> husband = FindFirst<Husband1>();
    const Ref<NeedForFire> warmth = NeedOfTheDay<NeedForFire>();
    ASSERT_TRUE(run.StepUntil([&] { return husband->angry; }, 19));
    // The husband has no calm time left once he is angry, so the whole fine of 20 comes off the
    // warmth and takes it from 1 to 0.8.
    husband->Fine(20);
    EXPECT_NEAR(warmth->level, 0.8F, 0.01F);

    ThrowLog();
    ASSERT_EQ(fire->firewoods.size(), 1);
    EXPECT_FALSE(husband->angry);
    ThrowLog();
    ThrowLog();
    ASSERT_EQ(fire->firewoods.size(), 3);

    // A log that she takes out again neither burns nor refills the pile.
    Use(fire->firewoods.back()->Object());
    EXPECT_EQ(fire->firewoods.size(), 2);
    // With two logs left, the first burns down within 20 s while the second waits its turn.
    ASSERT_TRUE(run.StepUntil([this] { return fire->firewoods.size() == 1; }, 20));
    // The last log keeps the fire at full size for 19.5 s. It is used up at about 20 s, and the 10
    // s that remain of the 30 halve the fire, which is 0.05 a second.
    run.StepSeconds(19.5F);
    EXPECT_EQ(fire->scale, 1);
    run.StepSeconds(10.5F);
    EXPECT_NEAR(fire->scale, 0.5F, 0.01F);
    // Hidden::Include counts inactive logs too, so a burnt one that was merely hidden would be
    // noticed.
    EXPECT_EQ(FindAll<Wood>(Hidden::Include).size(), 2);
}

TEST_F(FireTest, ThePokerStirsItUp) {
    Use("Poker");
    // The fire has to go out first; otherwise reaching full size again would prove nothing about
    // the poker.
    ASSERT_TRUE(run.StepUntil([this] { return fire->scale <= Fire::kOut; }, 19));
    LookAt(fire->fire->Position() + kUp * 0.4F);
    // The condition never holds, so this simply walks her on for one second with the poker aimed
    // at the fire.
    WalkUntil([] { return false; }, 1);
    EXPECT_TRUE(run.StepUntil([this] { return fire->scale >= 1; }, 3));
}

class ToiletTest : public HouseFixture {
protected:
    void SitDown() {
        Enter("Bathroom");
        // The point is given in the toilet's own space, so it stays on the same spot of it however
        // the room is turned.
        LookAt(run.Object("Toilet").GetTransform().PointToWorld({0, 0.2F, 0.6F}));
        Tap("ActButton");
        run.StepSeconds(0.5F);
        EXPECT_FALSE(Seated()) << "The lid is closed";
        // The lid is a separate object. Only after it is opened does the same use of the toilet
        // seat her.
        Use("Toilet/Lid");
        Use("Toilet");
        ASSERT_TRUE(Seated());
    }

    static bool Seated() { return Hands().Get<AbilitySit>()->IsSeated(); }
};

TEST_F(ToiletTest, KeepsHerUntilTheNeedIsFull) {
    OpenHouse();
    run.Load("- {template: templates/needs/toilet.yaml}");
    const Ref<NeedForPee> need = FindFirst<NeedForPee>();
    need->level = 0.5F;
    SitDown();
    run.StepSeconds(6);
    EXPECT_TRUE(need->onToilet);

    // Setting the level to full is what releases her; before that, six seconds were not enough.
    // The walk at the end shows that she can move again.
    need->level = 1;
    run.StepSeconds(0.6F);
    EXPECT_FALSE(Seated());
    EXPECT_FALSE(need->onToilet);
    WalkTo(7.5F, -3.6F);
}

TEST_F(ToiletTest, SendsHerOffAfterAWhileWithoutTheNeed) {
    OpenHouse();
    SitDown();
    // Without the need she still sits after 2.5 s and is sent off by 3.5 s.
    run.StepSeconds(2.5F);
    EXPECT_TRUE(Seated());
    run.StepSeconds(1);
    EXPECT_FALSE(Seated());
    // The collider must be on again, or the toilet could not be used a second time.
    EXPECT_TRUE(FindFirst<Toilet>()->col->IsEnabled());
}

using PropsTest = HouseFixture;

TEST_F(PropsTest, TheThemeGetsItsVolumeBackFromTheBoomBox) {
    OpenHouse();
    const Ref<BoomBox> box = FindFirst<BoomBox>();
    const Ref<SoundSource> theme = MainTheme::instance->Get<SoundSource>();
    // Remembered before the box fades the theme out, and compared exactly after each return.
    const float volume = theme->volume;
    WalkTo(-3.5F, -1.7F);
    Use("BoomBox");
    run.StepSeconds(3);
    EXPECT_LT(theme->volume, 0.01F);
    EXPECT_GT(box->myTheme->volume, 0.99F);

    // Three taps switch it off, on and off again within the fade. The volume half way through must
    // not be mistaken for the one to restore.
    for (int i = 0; i < 3; ++i) {
        Tap("ActButton");
    }
    run.StepSeconds(3);
    EXPECT_EQ(theme->volume, volume) << "It was switched on during its fade";
    EXPECT_EQ(box->myTheme->volume, 0);

    Use("BoomBox");
    // Leaves the house with the box still playing, so the reload has to restore the theme, which
    // outlives it.
    Controller().Exit();
    AwaitReload();
    EXPECT_EQ(theme->volume, volume) << "It was left on";
}

TEST_F(PropsTest, TheCupboardSlidesOpenForHerAndTheBedroomStaysLocked) {
    OpenHouse();
    const Transform& panel = run.Object("SlidingDoor").GetTransform();
    // This is a copy of the shut position, while panel keeps following the moving door.
    const Vec3 shut = panel.Position();
    Enter("Playroom");
    run.StepSeconds(1);
    EXPECT_NEAR(panel.Position().x, shut.x - 1.2F, 0.05F);
    WalkTo(-4.5F, -3.6F);
    run.StepSeconds(1);
    EXPECT_NEAR(panel.Position().x, shut.x, 0.001F);

    WalkTo(-4.2F, -0.5F);
    Use("BedroomDoor/Bedroom");
    EXPECT_TRUE(Shown("RoomClosedMenu"));
    EXPECT_TRUE(run.Get<InteractableDoor>("BedroomDoor")->closed);
}

/// The parameter is the length of a frame.
class DoorTest : public testing::TestWithParam<float> {};

TEST_P(DoorTest, OpensNearHerHoldsBetweenItsRangesAndCloses) {
    TestRun run(SimulationSettings{.frameSeconds = GetParam()});
    run.Load(R"(
    - {name: Her}
    - {name: Stop, position: [0, 2, 0]}
    - {name: Flap, components: {Door: {player: Her, type: HingeDown, openRange: 3, closeRange: 5, movementSpeed: 90}}}
    - name: Hatch
      components: {Door: {player: Her, type: MoveToWaypoint, waypoint: Stop, openRange: 3, closeRange: 5}}
)");
    // Places her at a distance, waits far longer than the one second that 90 degrees take at a
    // speed of 90, and checks both doors. The yaw is negated so that open reads as positive.
    const auto expectAt = [&run](float distance, float lowest, float highest, float height) {
        SCOPED_TRACE(distance);
        run.Object("Her").GetTransform().SetPosition(kRight * distance);
        run.StepSeconds(10);
        const float angle = -std::remainder(EulerAngles(run.Object("Flap").GetTransform().Rotation()).y, 360.0F);
        EXPECT_GE(angle, lowest);
        EXPECT_LE(angle, highest);
        EXPECT_EQ(run.Object("Hatch").GetTransform().Position().y, height);
    };
    // The distance of 4 lies between the ranges of 3 and 5, so it changes nothing: the doors stay
    // shut at first, but stay open once she has been at 2. Only at 6 do they close. The flap may
    // stop a few degrees off, while the hatch must arrive exactly.
    expectAt(4, 0, 0, 0);
    expectAt(2, 90, 98, 2);
    expectAt(4, 90, 98, 2);
    expectAt(6, 0, 5, 0);
    EXPECT_EQ(run.Get<Door>("Flap")->state, Door::State::Closed);
}

// With frames of a third of a second the flap turns 30 degrees at a time, a coarse step that must
// still come to rest within the limits.
INSTANTIATE_TEST_SUITE_P(Frames, DoorTest, testing::Values(1.0F / 60, 1.0F / 3));

}  // namespace
}  // namespace qh
