/*
 * Runs one day from its first wish to its outcome. StartTask listens for baby events and picks the
 * first enabled wish; OnBabyEvent tests events against the current wish and moves on when one
 * fits. Frame meanwhile watches for an empty critical need. The flags `failed`, `wishesDone` and
 * `closed` decide which outcome is still possible.
 */
#include "game/household/tasks/Task.h"

#include "engine/data/Description.h"
#include "engine/scene/Log.h"
#include "engine/store/Store.h"
#include "game/core/events/EventManager.h"
#include "game/days/tutorials/Tutorial.h"
#include "game/days/tutorials/TutorialManager.h"
#include "game/household/tasks/TaskManager.h"
#include "game/interface/economy/Booster.h"

namespace qh {
namespace {

constexpr float kPauseBetweenWishes = 5.5F;  ///< Seconds.

}  // namespace

REGISTER_COMPONENT(Task);

void Task::Describe(Description<Task>& task) {
    task.Field("taskName", &Task::taskName)
        .Field("wishes", &Task::wishes)
        .Field("needs", &Task::needs)
        .Field("toInstantiate", &Task::toInstantiate)
        .Field("tutor", &Task::tutor)
        .Field("boosters", &Task::boosters)
        .Method("PickNextWish", &Task::PickNextWish);
}

void Task::Frame() {
    if (failed || closed) {
        return;
    }
    // Reached when the wishes ran out while the day was failed: once TaskManager::Continue clears
    // `failed`, the win follows here.
    if (wishesDone) {
        Win();
    } else {
        FailOnEmptyNeed();
    }
}

void Task::StartTask() {
    for (const Ref<SceneObject>& addition : toInstantiate) {
        if (addition) {
            Copy(*addition);
        }
    }
    TutorialManager::Instance().SetTutorial(tutor);
    Listen(Events::kBabyEvent, this, &Task::OnBabyEvent);
    ind = 0;
    failed = false;
    PickNextWish();
}

void Task::PickNextWish() {
    currentWish = nullptr;
    while (ind < wishes.size() && !wishes[ind]->IsEnabled()) {
        ++ind;
    }
    if (ind == wishes.size()) {
        // The baby cannot take back what it was given, so a lost day keeps its last wish until it is continued.
        wishesDone = true;
        if (!failed && !closed) {
            Win();
        }
        return;
    }

    currentWish = wishes[ind];
    // The wish is reset before onNextWish, since TaskManager::OnNextWish reads `done` to mark the
    // progress.
    currentWish->Init();
    currentWish->done = false;
    onNextWish.Invoke(currentWish);
    ++ind;
}

void Task::OnBabyEvent(std::string_view name, const EventData& data) {
    // A met wish stays current during the pause, so events that arrive then are ignored instead of
    // reported as unsatisfying.
    if (!currentWish || currentWish->done) {
        return;
    }
    if (!currentWish->Check(name, data)) {
        EventManager::Instance().TriggerEvent(Events::kWishUnSatisfied, data);
        return;
    }

    EventManager::Instance().TriggerEvent(Events::kWishSatisfied, data);
    currentWish->done = true;
    onWishDone.Invoke(currentWish);
    TaskManager::Instance().CompleteCurrentWish();
    // `ind` already points past the current wish. With three enabled wishes, meeting the first
    // leaves 1 < 3 and waits 5.5 s; meeting the third leaves 3 and ends the day at once.
    if (ind < wishes.size()) {
        CallLater("PickNextWish", kPauseBetweenWishes);
    } else {
        PickNextWish();
    }
}

void Task::Win() {
    // Closing first keeps Frame, or a listener of the event below, from bringing about a second
    // outcome.
    Close();
    EventManager::Instance().TriggerEvent(Events::kTaskCompleted, taskName);
    Store::SetInt("SkipTutorial" + Object().name, 1);
}

void Task::FailOnEmptyNeed() {
    // A level of exactly 0 does not lose the day yet; it has to drop below.
    const auto empty =
        std::ranges::find_if(needs, [](const Ref<Need>& need) { return need->critical && need->level < 0; });
    if (empty != needs.end()) {
        failed = true;
        Log::Info("Failed because of {}", (*empty)->description);
        EventManager::Instance().TriggerEvent(Events::kTaskFailed, taskName);
    }
}

}  // namespace qh
