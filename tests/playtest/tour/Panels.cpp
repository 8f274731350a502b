/*
 * Brings up the game's panels one after another and pictures them, from the first launch to a lost
 * day without a connection. Each stop first sets the scene through the store, the day or the
 * simulated device, and then presses buttons as a player would. Savings and progress are written
 * before the game is launched. A panel is closed before the next step, since buttons are found by
 * name and one left open could be mistaken for the next.
 */
#include <algorithm>

#include "desktop/simulation/FullDisk.h"
#include "desktop/simulation/SimulatedPlatform.h"
#include "desktop/simulation/Simulation.h"
#include "engine/data/Scenes.h"
#include "engine/scene/World.h"
#include "engine/store/Store.h"
#include "game/days/GameController.h"
#include "game/interface/economy/Shop.h"
#include "game/player/interfaces/Switcher.h"
#include "playtest/play/DayPlay.h"
#include "playtest/play/LaunchLessons.h"
#include "playtest/play/OpenHouse.h"
#include "playtest/skills/Buttons.h"
#include "playtest/skills/Handling.h"
#include "playtest/skills/Looking.h"
#include "playtest/skills/Mother.h"
#include "playtest/tour/Tour.h"

namespace qh::playtest {
namespace {

constexpr const char* kSavings = "12345";  ///< Crystals and keys: more digits than anybody is likely to see.
constexpr int kBusyDay = 50;
constexpr int kDarkestSkin = 5;      ///< Its slot on the shop's first page. The drawn babies of the panels wear it too.
constexpr int kDayBeforeRating = 3;  ///< The open house asks for a rating once this day is won.
// The challenge stop goes on until it has seen this many different starting places.
constexpr int kKindsOfChallenge = 2;
constexpr int kMostDraws = 12;
constexpr float kLongestLoad = 20;  ///< Seconds.

// Callers do this before they launch the game or arrive at a day, so that the amounts are in place
// when the panels show them.
void WriteSavings() {
    Store::SetString("Wallet_crystals_", kSavings);
    Store::SetString("Wallet_keys_", kSavings);
}

void Open(Pilot& pilot, std::string_view button, std::string_view caption) {
    Press(pilot, button, kLongestLoad);
    SettledShot(pilot, caption);
}

void ShowShop(Pilot& pilot) {
    // The number of pages comes from the shop itself, so an added pack is visited without a change
    // here.
    for (int page = 0; page < std::ssize(GameController::Existing()->shop->packs); ++page) {
        VisitShop(pilot, page);
    }
    Open(pilot, "BtnCrystals", "crystals");
    Press(pilot, "BtnFreeCrystals");
    // Clears what the free crystals bring up, so that the shop's own close button can be pressed.
    DismissPanels(pilot);
    PressAway(pilot, "BtnCloseShop");
}

void WaitForScene(Pilot& pilot, std::string_view name) {
    pilot.Expect([name] { return Scenes::Current().ActiveName() == name; }, kLongestLoad, name);
}

void ExpectNotice(Pilot& pilot, std::string_view what) {
    // A notice is told by its "Dismiss" button. It stays open, so that the caller can picture it
    // and then press it away.
    pilot.Expect([] { return FindButton("Dismiss").has_value(); }, 1, what);
}

// She loses by playing idly. `lastButton` is the one whose appearance shows that the panel is
// ready for its picture.
void LoseDay(Pilot& pilot, std::string_view lastButton, std::string_view caption) {
    PlayDay(pilot, Effort::Idle);
    pilot.Expect([lastButton] { return FindButton(lastButton).has_value(); }, kLongestLoad, lastButton);
    SettledShot(pilot, caption);
}

}  // namespace

void ShowFirstLaunch(Pilot& pilot) {
    // No savings or progress are written beforehand, unlike at the stops that show a later day.
    Launch(pilot);
    LearnToMove(pilot);
    StartDay(pilot);
    {
        // The block ends the ban on pictures before the reward is collected.
        const WithoutShots playing(pilot);
        PlayDay(pilot);
    }
    CollectReward(pilot);
    VisitShop(pilot, 0);
}

void ShowLockedDoors(Pilot& pilot) {
    ArriveBefore(pilot, 1);
    for (const Ref<Switcher>& handle : FindAll<Switcher>()) {
        // The handle that faces the living room is named after the room behind it.
        const SceneObject& object = handle->Object();
        // A handle named X is tried only if its path contains "XDoor/", which keeps the one on the
        // other side of the same door out.
        if (object.Path().find(object.name + "Door/") != std::string::npos) {
            Use(pilot, "try the door of", *handle);
            pilot.Expect([] { return FindButton("BtnCloseLocked").has_value(); }, 1,
                         "the door to say why it is locked");
            // The panel has to go before the next handle can be tried.
            DismissPanels(pilot);
        }
    }
}

void ShowRating(Pilot& pilot) {
    WriteSavings();
    ArriveBefore(pilot, kDayBeforeRating);
    // The look is chosen before the day starts, as the shop is visited from outside the day.
    WearLook(pilot, 0, kDarkestSkin);
    {
        const WithoutShots playing(pilot);
        StartDay(pilot);
        PlayDay(pilot);
    }
    // The button marks the end of the day's closing scene; only then is the panel pictured, and
    // collecting the reward leads on to the rating.
    pilot.Expect([] { return FindButton("BtnCollect").has_value(); }, kLongestLoad, "the reward");
    SettledShot(pilot, "day won");
    Press(pilot, "BtnCollect", kLongestLoad);
    Open(pilot, "Star2", "two stars");
    Open(pilot, "BtnRateSubmit", "thanks");
    PressAway(pilot, "BtnRateClose");
}

void ShowNotices(Pilot& pilot) {
    ArriveBefore(pilot, 1);
    Press(pilot, "BtnSettings");
    // Switched off while the disk has room, and on again once it is full.
    Press(pilot, "MusicSetting");
    {
        // The disk is full only within this block. The second press changes the setting back, and
        // it is the save this causes that fails.
        const FullDisk full;
        Press(pilot, "MusicSetting");
        ExpectNotice(pilot, "to be told that the save failed");
    }
    SettledShot(pilot, "save failed");
    // Has to be gone before the next check, which would otherwise find this "Dismiss" button and
    // pass at once.
    PressAway(pilot, "Dismiss");

    // Set before the press, so that the website's link fails to open.
    pilot.Run().GetPlatform().GetDevice().linksOpen = false;
    Press(pilot, "BtnWebsite");
    ExpectNotice(pilot, "to be told that the link cannot be opened");
    SettledShot(pilot, "link failed");
    PressAway(pilot, "Dismiss");
}

void ShowMenus(Pilot& pilot) {
    WriteSavings();
    // Progress is written and the game launched in separate steps here, with the menus visited
    // before any day starts.
    WriteProgress(kDayOfAllRooms);
    Launch(pilot);
    Open(pilot, "BtnSettings", "settings");
    PressAway(pilot, "BtnCloseSettings");
    ShowShop(pilot);

    OpenStartPanel(pilot);
    Open(pilot, "BtnBoosterInfo", "booster explained");
    Press(pilot, "BtnBoosterVideo");
    DismissPanels(pilot);
    SettledShot(pilot, "booster taken");
    StartDay(pilot);
    // DismissPanel tells whether there was a panel to dismiss, so this waits for the first one and
    // closes it in the same step. Any that follow are cleared next.
    pilot.Expect([&pilot] { return DismissPanel(pilot); }, kLongestLoad, "the guest's greeting");
    DismissPanels(pilot);
    Open(pilot, "BtnPause", "pause");
}

void ShowChallenges(Pilot& pilot) {
    WriteSavings();
    ArriveBefore(pilot, kDayOfAllRooms);
    // Which one she gets is drawn by lot; she knows them by where she starts.
    std::vector<Vec3> starts;
    // Gives up after 12 draws. If both kinds were equally likely, the same one would come up 12
    // times in a row about once in 2048 runs.
    for (int draws = 0; std::ssize(starts) < kKindsOfChallenge; ++draws) {
        if (draws == kMostDraws) {
            pilot.Fail("she always gets the same challenge");
        }
        Open(pilot, "BtnChallenges", "challenges");
        Press(pilot, "BtnPlayChallenge");
        WaitForScene(pilot, "Challenge");
        // Starts are compared exactly, so a kind is recognized only if it puts her on the very
        // same spot each time. A repeated kind is left without a picture.
        if (const Vec3 start = Flattened(mother::Feet()); std::ranges::find(starts, start) == starts.end()) {
            starts.push_back(start);
            SettledShot(pilot, "challenge");
            // The constant serves as a point here, just above the world's origin, and not as a
            // direction.
            LookAt(pilot, kUp);
            pilot.Shot("challenge room");
        }
        Press(pilot, "BtnLeaveChallenge");
        // The button for the next draw is pressed in the main scene, so that scene has to be back
        // first.
        WaitForScene(pilot, "Main");
        DismissPanels(pilot);
    }
}

void ShowEndings(Pilot& pilot) {
    WriteSavings();
    ArriveBefore(pilot, kBusyDay);
    WearLook(pilot, 0, kDarkestSkin);
    StartDay(pilot);
    SettledShot(pilot, "busy day");
    LoseDay(pilot, "BtnNoThanks", "day lost");

    // No video loads after the one that is ready.
    SimulatedPlatform& platform = pilot.Run().GetPlatform();
    // Set after the first loss, so that the video already loaded can still play for "BtnContinue",
    // while the second loss finds none.
    platform.GetAdNetwork().failures.load = true;
    Press(pilot, "BtnContinue");
    DismissPanels(pilot);
    LoseDay(pilot, "BtnGiveUp", "day lost again");
    Open(pilot, "BtnSkipDay", "no video");
    pilot.Wait(kLongestLoad);
    // The same button is pressed twice, first online without a video and then offline, to picture
    // both answers. Going offline earlier would lose the first.
    platform.GetDevice().online = false;
    Open(pilot, "BtnSkipDay", "offline");
}

}  // namespace qh::playtest
