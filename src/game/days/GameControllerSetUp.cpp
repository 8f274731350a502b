// From the saved progress to the open house or a running day.
#include <fmt/core.h>

#include "engine/data/Copy.h"
#include "engine/scene/Log.h"
#include "engine/ui/Label.h"
#include "game/core/events/EventManager.h"
#include "game/core/localization/Localizer.h"
#include "game/days/GameController.h"
#include "game/days/GameState.h"
#include "game/days/ProgressTracking.h"
#include "game/days/SavedProgress.h"
#include "game/days/tutorials/TutorialManager.h"
#include "game/household/baby/Baby.h"
#include "game/household/needs/BabyMood.h"
#include "game/household/tasks/TaskManager.h"
#include "game/interface/economy/Shop.h"
#include "game/interface/services/AgeSettings.h"
#include "game/interface/services/ads/AdsController.h"

namespace qh {
namespace {

using SavedProgress::Launch;

/// A continue is worth this share of the time that the baby's mood lasts.
constexpr float kContinueShare = 0.3F;
constexpr float kRoundingAllowance = 0.001F;  ///< Seconds; keeps 30 from being cut down to 29.

// Days past the last template cycle through those from kFirstRepeated on. If there were 30
// templates and the first repeated one were 10, day 30 would give 10 + 20 % 20 = 10 and day 35
// would give 15. With too few templates to repeat, the day is returned unchanged, which also
// avoids a remainder by zero, and Today then finds no task if the index is past the end.
int TemplateIndex(int day, int templates) {
    constexpr int kFirstRepeated = GameController::kFirstRepeatedTemplate;
    if (day < templates || templates <= kFirstRepeated) {
        return day;
    }
    return kFirstRepeated + (day - kFirstRepeated) % (templates - kFirstRepeated);
}

Ref<Task> CopyTemplate(const Task& day) {
    return CopyAsTemplate(day.Object())->Get<Task>();
}

void SetTexts(const std::vector<Ref<Label>>& labels, const std::string& text) {
    for (const Ref<Label>& label : labels) {
        label->text = text;
    }
}

void ShowIfSet(Ref<SceneObject> object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

// The order matters. The swap has to precede ChooseDay, which reads the templates, and ChooseDay
// sets the index and the seconds that the boosters and the day need. ChooseDay may also turn the
// state to Menu, so InDay is asked only after it.
void GameController::OnStart() {
    if (!inited) {
        Init();
    }
    const int sequenceType = SavedProgress::DaysSequenceType();
    StartRoutine(ProgressTracking::SendDaySeuenceTypeEvent(sequenceType));
    if (sequenceType >= 1 && t0 && t1) {
        SwapFirstDays();
    }

    AdsController::Instance().debugMode = developerMode;
    if (shop) {
        shop->Init();
    }
    startGameMenu->SetActive(false);
    loading.loadingMenu->SetActive(false);
    if (!baby && Baby::instance) {
        baby = Baby::instance->Object();
    }

    ChooseDay();
    rooms.SetUp(GameState::Instance().currentTask);
    OfferBoosters();
    if (ageSettings) {
        ageSettings->Init();
    }

    if (GameState::InDay()) {
        StartDay();
    } else {
        OpenHouse();
    }
    // Set before the event, so that its listeners already find the scene marked as ready.
    GameState::Instance().started = true;
    EventManager::Instance().TriggerEvent(Events::kGameStarted);
}

// Null if t0 is not set or the index lies past the last template. StartDay can do without a check,
// because ChooseDay switches to the open house in that case.
Ref<Task> GameController::Today() const {
    return t0 && currentTask < std::ssize(tasks) ? tasks[currentTask] : nullptr;
}

void GameController::SwapFirstDays() {
    for (const Ref<Task>& day : {tasks[0], tasks[1]}) {
        // Spares t0 and t1, which are the sources of the two copies made below.
        if (day && day != t0 && day != t1) {
            Destroy(day->Object());
        }
    }
    tasks[0] = CopyTemplate(*t1);
    tasks[1] = CopyTemplate(*t0);

    // Whichever day comes first has to be the simple one.
    tasks[1]->boosters = std::exchange(tasks[0]->boosters, {});
    // Removes only the second wish from the new first day. A day with one wish or none keeps its
    // list.
    std::vector<Ref<Wish>>& wishes = tasks[0]->wishes;
    if (wishes.size() > 1) {
        wishes.erase(wishes.begin() + 1);
    }
}

// Sets two different numbers: GameState gets the real day, while the controller's own currentTask
// is the index of the template, and the two part once templates repeat. The label counts from 1,
// so day 0 is shown as 1.
void GameController::ChooseDay() {
    const int day = SavedProgress::Day();
    GameState::Instance().currentTask = day;
    currentTask = TemplateIndex(day, static_cast<int>(tasks.size()));
    SetTexts(lblsDay, fmt::format("{} {}", Localizer::GetString("day", "Day"), day + 1));

    const Ref<Task> today = Today();
    if (!today) {
        Log::Fault(fmt::format("The {} day templates are too few for day {}", tasks.size(), day + 1));
        GameState::Instance().state = GameState::State::Menu;
        return;
    }
    // The title is looked up by template, so a repeated day has the same title as the first time.
    // The task's own name is the fallback.
    SetTexts(lblsDayTitle, Localizer::GetString(fmt::format("taskname{}", currentTask), today->taskName));
    const Ref<BabyMood> mood = today->Object().GetInChildren<BabyMood>();
    // The cast drops the fraction, so a product of 29.9999 would lose a whole second without the
    // allowance, while 29.5 still becomes 29. Each day template needs a BabyMood below it, since
    // the seconds are derived from its time.
    addSeconds = static_cast<int>(kContinueShare * mood->RemainingTime() + kRoundingAllowance);
}

void GameController::ShowInterfaceOf(GameState::State state) const {
    ShowIfSet(openworldPanel, state == GameState::State::Menu);
    ShowIfSet(openworldPanel2, state == GameState::State::Menu);
    ShowIfSet(gameplayPanel, state == GameState::State::Game);
}

void GameController::OpenHouse() {
    // Has to come before AddListener, or it would drop the listener that is added next.
    EventManager::Instance().Clear();
    EventManager::Instance().AddListener({this, &GameController::ShowOpenHouseAd});
    ShowInterfaceOf(GameState::State::Menu);

    const Launch stage = SavedProgress::LaunchStage();
    // The firstLaunch setting wins over the saved stage. The second lesson needs both template 1
    // and the stage that StartDay saves when the first day begins.
    if (firstLaunch || stage == Launch::First) {
        TutorialManager::Instance().SetTutorial(firstLaunchTutorial);
    } else if (currentTask == 1 && stage == Launch::Second) {
        TutorialManager::Instance().SetTutorial(secondLaunchTutorial);
    }

    KeepOnlyUnusedBoosters();
    rooms.AnnounceNewRoom(GameState::Instance().currentTask, firstLaunch);
    SavedProgress::SetCanContinue(true);
}

void GameController::StartDay() {
    ProgressTracking::SendDayEvent("LevelStarted");
    ShowInterfaceOf(GameState::State::Game);
    // The day runs on a copy, so that play does not use up the template.
    TaskManager::Instance().StartTask(Copy(Today()));
    Listen(Events::kTaskCompleted, this, &GameController::OnLastWishDone);
    // Only now do the needs exist that boosters change.
    ApplyBoughtBoosters();
    endPanels.SetContinueSeconds(addSeconds);
    // Moves on from First only, so that later days leave the other stages as they are.
    if (SavedProgress::LaunchStage() == Launch::First) {
        SavedProgress::SetLaunchStage(Launch::Second);
    }
}

}  // namespace qh
