#pragma once

#include <string>
#include <vector>

#include "game/core/StepOrder.h"
#include "game/core/scene/MonoSingleton.h"
#include "game/days/EndPanels.h"
#include "game/days/GameState.h"
#include "game/days/LoadingScreen.h"
#include "game/days/rooms/Rooms.h"

namespace qh {

class AgeSettings;
class BabySettings;
class Booster;
class BoosterUI;
class ParticleEmitter;
class PlayerController;
class Shop;
class Task;
class Tutorial;

/// Turns the saved progress into the open house or a running day at each load of Main, and ends that day.
/// The Challenge scene has none: whatever also runs there asks `Existing`.
class GameController : public MonoSingleton<GameController> {
public:
    using DoorSettings = Rooms::DoorSettings;

    static constexpr int kStepOrder = StepOrder::kGameController;
    /// After the last template, the days repeat those from this index on.
    static constexpr int kFirstRepeatedTemplate = 41;

    static void Describe(Description<GameController>& controller);

    void Init() override;
    void FirstFrame() override;
    void Frame() override;
    void Destroyed() override;

    /// Builds what `GameState` asks for.
    void OnStart();
    void PlusDay();
    void MinuDay();

    /// The scene switches. Once one has begun, the others do nothing.
    void ShowStartGameMenu();
    void StartGame();
    void Exit();
    void Restart();
    void LoadScene(const std::string& sceneName);
    bool IsLoading() const { return loading.IsLoading(); }

    /// Counts the won day and shows the success panel.
    void TaskCompleted();
    void FinishLevel();
    /// Three times the reward, for a video.
    void GetX5();
    /// Shows the failure panel.
    void GameOver();
    void Continue();
    void Skip();
    /// Shows the end panel's way to decline the video.
    void ShowButton();

    /// Keeps a bought booster for the next day.
    void ApplyBooster(Ref<Booster> booster);
    void DoApplyBooster(Ref<Booster> booster);

    void OpenNewDoor() { rooms.AcknowledgeNewRoom(); }
    void RoomClosed(Ref<Switcher> sw) { rooms.ExplainLock(sw); }
    /// The days that are left until the next room opens.
    int GetNextDoorCount() const;
    int GetNextDoorInd() const { return rooms.nextDoor; }
    std::string GetNextDoorName() const { return rooms.NextName(); }

    std::vector<Ref<Task>> tasks;  ///< The day templates, in order.
    int baseReward = 50;           ///< Crystals.
    bool firstLaunch = false;      ///< For developers: forces the first lesson and the new-room panel.
    bool developerMode = false;    ///< Ads count as watched at once.

    Ref<SceneObject> openworldPanel;
    Ref<SceneObject> openworldPanel2;
    Ref<SceneObject> gameplayPanel;
    Ref<SceneObject> startGameMenu;
    std::vector<Ref<Label>> lblsDay;
    std::vector<Ref<Label>> lblsDayTitle;
    Ref<SceneObject> lblGreeting;  ///< Stands in for the booster cards on a day without any.
    std::vector<Ref<BoosterUI>> boosters;
    std::vector<Ref<Picture>> boostersIcons;  ///< Each is shown and hidden by its parent.
    Rooms rooms;
    EndPanels endPanels;
    LoadingScreen loading;

    Ref<Tutorial> firstLaunchTutorial;
    Ref<Tutorial> secondLaunchTutorial;
    Ref<AgeSettings> ageSettings;
    Ref<Shop> shop;
    std::vector<Ref<BabySettings>> babySettings;
    Ref<SceneObject> baby;
    Ref<PlayerController> player;
    Ref<ParticleEmitter> foodParticles;
    float particlesDist = 1;  ///< Metres.

    int currentTask = 0;        ///< Today's index into `tasks`.
    int addSeconds = 0;         ///< What a continue or the baby's booster adds to its mood.
    int reward = 0;             ///< Crystals earned today on top of `baseReward`.
    bool completed = false;     ///< The day is won, and the characters stop complaining.
    bool dirtyBooster = false;  ///< The cleaning booster is at work.

private:
    /// Empty when the templates do not reach today.
    Ref<Task> Today() const;
    void SwapFirstDays();
    void ChooseDay();
    void OfferBoosters();
    void ShowInterfaceOf(GameState::State state) const;
    void OpenHouse();
    void StartDay();
    void KeepOnlyUnusedBoosters() const;
    void ApplyBoughtBoosters();
    void MoveDay(int days);
    void Reload(GameState::State state);
    void ShowOpenHouseAd();

    /// Counts and pays a won day that was left, or quit, before its reward was in.
    void SettleInterruptedWin();
    void OnLastWishDone();
    bool CanCollect() const;
    /// Flies the coins into the wallet, and then leaves the day.
    Routine PayReward(int numCoins, int crystals);
    void OfferVideo(const std::string& eventName, const Callback<>& grant);
    void OfferDeclineLater();

    Ref<Task> t0;  ///< The first two templates as the scene has them.
    Ref<Task> t1;
    float adTimer = 0;  ///< Seconds.
    bool loaded = false;
    bool rewarding = false;  ///< Stays set until the reload, so that a day pays once.
};

}  // namespace qh
