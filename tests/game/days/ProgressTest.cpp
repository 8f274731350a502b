/*
 * Plays days through the pilot, restarts the game and checks what has outlived the restart: the
 * day reached, the crystals and the news that a room has opened. What the screen says is read from
 * its labels, so a test judges by what the player would see. One group starts as a newcomer, in
 * either order of the first days, and another starts on the day before a room opens. The last test
 * checks that the switches meant for developers are off in the launched game.
 */
#include "engine/data/Scenes.h"
#include "engine/store/Store.h"
#include "engine/ui/Label.h"
#include "game/days/GameController.h"
#include "game/days/PilotFixture.h"
#include "game/interface/economy/AddCrystals.h"
#include "game/interface/economy/Wallet.h"
#include "game/interface/services/rating/RateUs.h"
#include "game/player/interfaces/Switcher.h"
#include "playtest/play/LaunchLessons.h"
#include "playtest/skills/Buttons.h"
#include "playtest/skills/Handling.h"

namespace qh::playtest {
namespace {

class Progress : public PilotFixture {
protected:
    /// Quits and starts again, and touches nothing: a question on the way would keep her from the open house.
    void Relaunch() {
        run.Restart();
        Scenes::Current().Load(0);
        pilot.Expect([] { return Scenes::Current().ActiveName() == "Main"; }, 10, "the open house");
        pilot.Wait(1);
    }

    std::string Text(std::string_view path) const { return run.Get<Label>(path)->text; }
};

/// The parameter is the order of the first two days.
class ANewPlayer : public Progress, public testing::WithParamInterface<int> {};

TEST_P(ANewPlayer, FindsHerDayAndHerCrystalsAgainAfterQuitting) {
    // Stored before the launch, so the game finds the order already chosen when it starts.
    Store::SetInt("DaysSequenceType", GetParam());
    Launch(pilot);
    LearnToMove(pilot);
    StartDay(pilot);
    WinWithItsLesson();
    CollectReward(pilot);
    const std::string crystals = Text("BtnCrystals/Balance");
    // Without this floor a reward that never came would still pass the comparison after the
    // restart, as 0 equals 0.
    EXPECT_GE(std::stoi(crystals), 50);

    Relaunch();
    EXPECT_EQ(Text("OpenHouseDay"), "Day 2");
    EXPECT_EQ(Text("BtnCrystals/Balance"), crystals);
    EXPECT_FALSE(run.Object("AgeGate").IsActive());

    // Playing on shows that the restored day works, and not merely that its number is displayed.
    VisitShop(pilot, 0);
    StartDay(pilot);
    WinWithItsLesson();
}

INSTANTIATE_TEST_SUITE_P(EitherDayFirst, ANewPlayer, testing::Values(0, 1));

// The name has to be one word, since it makes both the path to the door and the name of the test:
// DiningRoom gives "DiningRoomDoor/DiningRoom". The words for the screen are kept apart, as
// "dining room".
struct Room {
    std::string name;
    std::string inWords;
    int firstDay;  ///< From 1.
};

class EachRoom : public Progress, public testing::WithParamInterface<Room> {
protected:
    Switcher& Door() const { return *run.Get<Switcher>(GetParam().name + "Door/" + GetParam().name); }
};

// Starts one day early: for the bathroom, day 6, she launches at day 5, finds the door locked, and
// wins that day to get the announcement.
TEST_P(EachRoom, SaysWhenItOpensAndThenAnnouncesItselfOnce) {
    const Room& room = GetParam();
    LaunchAt(room.firstDay - 1);
    Use(pilot, "try", Door());
    EXPECT_FALSE(Door().isOn);
    EXPECT_EQ(Text("LockReason"), "The " + room.inWords + " opens on\nday " + std::to_string(room.firstDay));
    PressAway(pilot, "BtnCloseLocked");

    StartDay(pilot);
    ASSERT_EQ(PlayDay(pilot).result, DayOutcome::Result::Won);
    Press(pilot, "BtnCollect", 8);
    Press(pilot, "BtnOpenRoom", 8);
    EXPECT_STRCASEEQ(Text("RoomTitle").c_str(), room.inWords.c_str());

    Relaunch();
    // The news must not come twice, yet the door that stayed off before must now switch on.
    EXPECT_FALSE(run.Object("NewDoorMenu").IsActive());
    SwitchOn(pilot, Door());
}

INSTANTIATE_TEST_SUITE_P(House, EachRoom,
                         testing::Values(Room{"Bathroom", "bathroom", 6}, Room{"Playroom", "playroom", 11},
                                         Room{"Lounge", "lounge", 21}, Room{"Hall", "hall", 31},
                                         Room{"DiningRoom", "dining room", 41}),
                         [](const auto& room) { return room.param.name; });

TEST_F(Progress, CannotBeHadThroughADevelopersSwitch) {
    LaunchAt(1);
    EXPECT_FALSE(GameController::Instance().developerMode || GameController::Instance().firstLaunch);
    EXPECT_FALSE(RateUs::instance->test);
    // Hidden objects are searched too, so one that is merely out of sight would still fail the
    // test.
    EXPECT_TRUE(FindAll<AddCrystals>(Hidden::Include).empty());
    EXPECT_FALSE(run.Object("BtnFinishDay").IsSwitchedOn());
    for (const Ref<Wallet>& wallet : FindAll<Wallet>()) {
        EXPECT_FALSE(wallet->developerMode) << NameOf(wallet);
    }
}

}  // namespace
}  // namespace qh::playtest
