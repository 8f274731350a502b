/*
 * Takes the pilot through the screens around a day: the launch with its policy and age gate, the
 * start panel, and the reward or the surrender. The steps mostly wait for a button, let the panel
 * settle, take a picture and press. Launch, CollectReward and GiveUp all end by arriving in the
 * open house, from which StartDay can go on. WriteProgress prepares the saved values that Launch
 * reads, so it has to come first to have an effect.
 */
#include "playtest/play/OpenHouse.h"

#include "engine/data/Scenes.h"
#include "engine/store/Store.h"
#include "game/days/GameController.h"
#include "game/days/GameState.h"
#include "game/days/SavedProgress.h"
#include "game/interface/services/AgeRule.h"
#include "playtest/skills/Buttons.h"

namespace qh::playtest {
namespace {

constexpr int kGrownUp = 30;  ///< Years.

// Seconds.
constexpr float kLongestLoad = 20;
constexpr float kLongestPanelDelay = 8;
constexpr float kPanelMotion = 0.6F;

bool IsSetUp(GameState::State state) {
    const Ref<GameState> game = GameState::Existing();
    const Ref<GameController> controller = GameController::Existing();
    // The state alone is not enough: the game must also have started and the controller have
    // finished loading. Both objects may be missing while scenes change, hence the checks before
    // reading them.
    return game && controller && game->started && game->state == state && !controller->IsLoading();
}

void WaitForButton(Pilot& pilot, std::string_view name, std::string_view caption) {
    // If the button is not there, one panel is dismissed and the search repeated at once, so a
    // button hidden behind another panel is still reached.
    pilot.Expect([&] { return FindButton(name) || (DismissPanel(pilot) && FindButton(name)); }, kLongestPanelDelay,
                 name);
    pilot.Wait(kPanelMotion);
    pilot.Shot(caption);
}

void PassAgeGate(Pilot& pilot) {
    WaitForButton(pilot, "BtnYearEarlier", "age gate");
    Press(pilot, "BtnYearEarlier");
    pilot.Shot("year chosen");
    PressAway(pilot, "BtnAgeOk");
}

void ArriveInOpenHouse(Pilot& pilot) {
    pilot.Expect([] { return IsSetUp(GameState::State::Menu); }, kLongestLoad, "the open house");
    // What counts is whether an age is stored, not its value, so a save from WriteProgress skips
    // the gate.
    if (!Store::Has(kAgeKey)) {
        PassAgeGate(pilot);
    }
    DismissPanels(pilot);
    pilot.Shot("open house");
}

}  // namespace

void WriteProgress(int day) {
    Store::SetInt("isPolicyAgree", 1);
    Store::SetInt(kAgeKey, kGrownUp);
    Store::SetInt("DaysSequenceType", 0);
    SavedProgress::SetLaunchStage(SavedProgress::Launch::Done);
    // Days count from 1 for the caller and from 0 in the save: day 3 is stored as 2.
    SavedProgress::SetDay(day - 1);
}

void Launch(Pilot& pilot) {
    pilot.BeginStep("launch the game");
    Scenes::Current().Load(0);
    if (Store::GetInt("isPolicyAgree") != 1) {
        WaitForButton(pilot, "BtnAgree", "policy");
        PressAway(pilot, "BtnAgree");
        pilot.Wait(2 * kPanelMotion);
        pilot.Shot("logo");
    }
    ArriveInOpenHouse(pilot);
}

void OpenStartPanel(Pilot& pilot) {
    if (!FindButton("BtnStartDay")) {
        // Dismissing comes first, and closing a panel makes the condition fail for that check.
        // BtnStart is thus accepted only when there was no panel left to close.
        pilot.Expect([&pilot] { return !DismissPanel(pilot) && FindButton("BtnStart"); }, kLongestPanelDelay,
                     "BtnStart");
        Press(pilot, "BtnStart");
        WaitForButton(pilot, "BtnStartDay", "start panel");
    }
}

void StartDay(Pilot& pilot) {
    pilot.BeginStep("start the day");
    OpenStartPanel(pilot);
    Press(pilot, "BtnStartDay");
    pilot.Wait(kPanelMotion);
    pilot.Shot("loading");
    pilot.Expect([] { return IsSetUp(GameState::State::Game); }, kLongestLoad, "the day to start");
}

void CollectReward(Pilot& pilot, Reward reward) {
    pilot.BeginStep("collect the reward");
    // Both rewards wait for BtnCollect as the sign that the panel is up, even though the tripled
    // one presses another button and then clears the panels that follow.
    WaitForButton(pilot, "BtnCollect", "day won");
    if (reward == Reward::Tripled) {
        Press(pilot, "BtnTriple");
        DismissPanels(pilot);
    } else {
        Press(pilot, "BtnCollect");
    }
    ArriveInOpenHouse(pilot);
}

void GiveUp(Pilot& pilot) {
    pilot.BeginStep("give up the day");
    // The panel offers a different button when the day can be continued, so the same choice serves
    // both the wait and the press.
    const std::string_view button = SavedProgress::CanContinue() ? "BtnNoThanks" : "BtnGiveUp";
    WaitForButton(pilot, button, "day lost");
    Press(pilot, button);
    ArriveInOpenHouse(pilot);
}

}  // namespace qh::playtest
