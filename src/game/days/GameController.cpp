// The controller's life and its scene switches. Its other jobs have files of their own.
#include "game/days/GameController.h"

#include "engine/data/Description.h"
#include "engine/data/Scenes.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/core/audio/ButtonSound.h"
#include "game/core/events/EventManager.h"
#include "game/core/localization/Localizer.h"
#include "game/days/GameState.h"
#include "game/days/ProgressTracking.h"
#include "game/days/SavedProgress.h"
#include "game/days/tutorials/Tutorial.h"
#include "game/household/tasks/Task.h"
#include "game/interface/economy/BabySettings.h"
#include "game/interface/economy/BoosterUI.h"
#include "game/interface/economy/Shop.h"
#include "game/interface/services/AgeSettings.h"
#include "game/interface/services/ads/AdBreak.h"
#include "game/player/hands/PlayerController.h"

namespace qh {
namespace {

constexpr float kOpenHouseAdInterval = 120;  ///< Seconds.

}  // namespace

REGISTER_COMPONENT(GameController);

void GameController::Describe(Description<GameController>& controller) {
    controller.Field("tasks", &GameController::tasks)
        .Field("baseReward", &GameController::baseReward)
        .Field("firstLaunch", &GameController::firstLaunch)
        .Field("developerMode", &GameController::developerMode)
        .Field("openworldPanel", &GameController::openworldPanel)
        .Field("openworldPanel2", &GameController::openworldPanel2)
        .Field("gameplayPanel", &GameController::gameplayPanel)
        .Field("startGameMenu", &GameController::startGameMenu)
        .Field("lblsDay", &GameController::lblsDay)
        .Field("lblsDayTitle", &GameController::lblsDayTitle)
        .Field("lblGreeting", &GameController::lblGreeting)
        .Field("boosters", &GameController::boosters)
        .Field("boostersIcons", &GameController::boostersIcons)
        .Field("rooms", &GameController::rooms)
        .Field("endPanels", &GameController::endPanels)
        .Field("loading", &GameController::loading)
        .Field("firstLaunchTutorial", &GameController::firstLaunchTutorial)
        .Field("secondLaunchTutorial", &GameController::secondLaunchTutorial)
        .Field("ageSettings", &GameController::ageSettings)
        .Field("shop", &GameController::shop)
        .Field("babySettings", &GameController::babySettings)
        .Field("baby", &GameController::baby)
        .Field("player", &GameController::player)
        .Field("foodParticles", &GameController::foodParticles)
        .Field("particlesDist", &GameController::particlesDist);

    controller.Method("PlusDay", &GameController::PlusDay)
        .Method("MinuDay", &GameController::MinuDay)
        .Method("ShowStartGameMenu", &GameController::ShowStartGameMenu)
        .Method("StartGame", &GameController::StartGame)
        .Method("Exit", &GameController::Exit)
        .Method("Restart", &GameController::Restart)
        .Method("LoadScene", &GameController::LoadScene)
        .Method("FinishLevel", &GameController::FinishLevel)
        .Method("GetX5", &GameController::GetX5)
        .Method("Continue", &GameController::Continue)
        .Method("Skip", &GameController::Skip)
        .Method("ShowButton", &GameController::ShowButton)
        .Method("OpenNewDoor", &GameController::OpenNewDoor);
}

void GameController::Init() {
    // `GameState` carries values from one scene load to the next, as `Reload` relies on, so this
    // flag has to be cleared by hand.
    GameState::Instance().started = false;
    Rooms::Acknowledge(0);
    // The table is rebuilt with each new controller, which is how a language picked in `Settings`
    // takes effect after the reload.
    Localizer::Initialize(Localizer::SelectedLanguage());
    MonoSingleton::Init();
    Log::Error("GameController");
}

void GameController::FirstFrame() {
    ProgressTracking::TrackRetantion();
    // Taken before the first `OnStart`, while the list is still in the scene's order. With fewer
    // than two templates both stay empty.
    if (tasks.size() >= 2) {
        t0 = tasks[0];
        t1 = tasks[1];
    }
    // Comes before `OnStart`, so that the day is built from progress that already counts the win.
    SettleInterruptedWin();
    OnStart();
    // The callback only raises a flag; the rebuilding waits for the next `Frame`.
    Scenes::Current().onLoaded.Add({this, [this] { loaded = true; }});
}

void GameController::Frame() {
    // Reads and clears the flag in one step, so that one load leads to one `OnStart` here.
    if (std::exchange(loaded, false)) {
        OnStart();
    }
    loading.Advance();
    // The time also runs during a day. It starts from 0 with each controller, so no open-house ad
    // can come in the first 120 seconds after a load.
    adTimer += Time::Delta();
}

void GameController::Destroyed() {
    EventManager::Instance().Clear();
}

void GameController::PlusDay() {
    MoveDay(1);
}

void GameController::MinuDay() {
    MoveDay(-1);
}

void GameController::MoveDay(int days) {
    // Days do not go below 0: from day 0, a step of -1 gives max(-1, 0) = 0. The day is saved
    // first and `OnStart` then builds it in place, without a scene load.
    SavedProgress::SetDay(std::max(GameState::Instance().currentTask + days, 0));
    OnStart();
}

int GameController::GetNextDoorCount() const {
    // With the next door at 7 and the current day at 5, two days are left.
    return rooms.nextDoor - GameState::Instance().currentTask;
}

void GameController::ShowStartGameMenu() {
    // Without a template for today there is no day to start, so the tap gets neither a menu nor a
    // click.
    if (Today()) {
        PlayClickFeedback();
        startGameMenu->SetActive(true);
    }
}

void GameController::StartGame() {
    // `Reload` checks this as well; the check here also keeps the click from sounding while a load
    // is running.
    if (!IsLoading()) {
        PlayClickFeedback();
        Reload(GameState::State::Game);
    }
}

void GameController::Exit() {
    Reload(GameState::State::Menu);
}

void GameController::Restart() {
    Reload(GameState::State::Game);
}

// Loads the active scene again, with the state written beforehand because the next `OnStart`
// builds from it. While a load is running nothing is changed, so a second tap can neither start
// another load nor alter the state that the first one asked for.
void GameController::Reload(GameState::State state) {
    if (!IsLoading()) {
        GameState::Instance().state = state;
        loading.Cover(Scenes::Current().Load(Scenes::Current().ActiveIndex()));
    }
}

void GameController::LoadScene(const std::string& sceneName) {
    if (!IsLoading()) {
        // Unlike `Reload`, this leaves the state in `GameState` as it is.
        loading.Cover(Scenes::Current().Load(sceneName));
    }
}

void GameController::ShowOpenHouseAd() {
    if (adTimer < kOpenHouseAdInterval) {
        return;
    }
    // The timer restarts even if the check below then refuses the ad. A call at 130 seconds during
    // a day shows nothing, and the next chance comes 120 seconds later.
    adTimer = 0;
    if (!GameState::InDay() && !IsLoading()) {
        AdBreak::Show(AdType::skipablevideo, {this, [] { ProgressTracking::SendDayEvent("OpenWorldAd"); }});
    }
}

}  // namespace qh
