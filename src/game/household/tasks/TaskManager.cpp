/*
 * Drives a day and mirrors it on the HUD. StartTask copies the wishes, subscribes to the task and
 * starts it; Frame then advances the needs and the current wish until `completed` is set. The
 * outcome comes back from the Task as an event: a win leads to Finish after a delay, a loss to
 * GameOver, after which Continue can resume the day. Needs and bars are paired by index.
 */
#include "game/household/tasks/TaskManager.h"

#include "engine/data/Description.h"
#include "engine/data/Lists.h"
#include "engine/scene/Log.h"
#include "engine/store/Store.h"
#include "engine/ui/Label.h"
#include "game/core/events/EventManager.h"
#include "game/days/GameController.h"
#include "game/days/GameState.h"
#include "game/household/needs/BabyMood.h"
#include "game/household/tasks/NeedDisplay.h"
#include "game/household/wishes/DayProgress.h"
#include "game/household/wishes/WishBox.h"
#include "game/household/wishes/WishesProgress.h"
#include "game/interface/hud/ProgressBar.h"

namespace qh {
namespace {

constexpr float kFinishDelay = 1;  ///< Seconds from the last wish to the success panel.

}  // namespace

REGISTER_COMPONENT(TaskManager);

void TaskManager::Describe(Description<TaskManager>& manager) {
    manager.Field("bars", &TaskManager::bars)
        .Field("dayProgress", &TaskManager::dayProgress)
        .Field("displayWishes", &TaskManager::displayWishes)
        .Field("wishesProgress", &TaskManager::wishesProgress)
        .Field("plus20sec", &TaskManager::plus20sec)
        .Method("Finish", &TaskManager::Finish);
}

void TaskManager::Init() {
    if (GameState::InDay() && dayProgress) {
        ClearHud();
        Apply();
        inited = true;
    }
}

void TaskManager::Frame() {
    if (completed || !currentTask) {
        return;
    }
    for (size_t i = 0; i < ShownNeeds(); ++i) {
        currentTask->needs[i]->OnUpdate();
        ShowNeed(*currentTask->needs[i], *bars[i]);
    }
    if (ShownNeeds() > 0 && currentTask->currentWish) {
        currentTask->currentWish->OnUpdate();
    }
}

void TaskManager::StartTask(Ref<Task> task) {
    currentTask = task;
    finished = false;
    for (Ref<Wish>& wish : task->wishes) {
        // The day is played on copies, because playing marks a wish, for one with `done`.
        wish = Copy(wish, task->Object());
    }
    Listen(Events::kTaskCompleted, this, &TaskManager::OnTaskComplete);
    Listen(Events::kTaskFailed, this, &TaskManager::OnTaskFailed);
    // The listeners must be in place before task->StartTask below, which picks the first wish at
    // once and so calls onNextWish.
    task->onNextWish.Add({this, &TaskManager::OnNextWish});
    task->onWishDone.Add({this, &TaskManager::OnWishDone});

    ClearHud();
    for (size_t i = 0; i < ShownNeeds(); ++i) {
        Need& need = *task->needs[i];
        need.Init();
        bars[i]->Object().SetActive(true);
        bars[i]->SetName(need.description, need.icon);
        bars[i]->inverted = need.inverted;
    }
    wishesProgress->SetNumVisible(task->wishes.size());
    for (size_t i = 1; i < task->wishes.size(); ++i) {
        wishesProgress->SetState(i, WishesProgress::State::Unknown);
    }

    task->StartTask();
    EventManager::Instance().TriggerEvent(Events::kTaskStarted);
    completed = false;
}

void TaskManager::Continue(int addSeconds) {
    // Once Finish has run, the win stands and the day cannot be resumed.
    if (finished) {
        return;
    }
    completed = false;
    currentTask->failed = false;
    // Done in the same call that clears `failed`: a critical need still below 0 at the next
    // Task::Frame would lose the day again.
    for (const Ref<Need>& need : currentTask->needs) {
        if (need.As<BabyMood>()) {
            need->AddSeconds(static_cast<float>(addSeconds));
        } else {
            need->Raise(need->scaleFrom);
        }
    }
}

void TaskManager::Finish() {
    // Set before the calls below, so a second call does nothing, such as the delayed one after a
    // direct one.
    if (std::exchange(finished, true)) {
        return;
    }
    completed = true;
    if (currentTask) {
        // Finish may come before the last wish is met; closing keeps the Task from winning or
        // losing afterwards.
        currentTask->Close();
    }
    Store::SetInt(kCompletedKey, 1);
    GameController::Instance().TaskCompleted();
}

void TaskManager::OnTaskComplete() {
    CompleteCurrentWish();
    completed = true;
    // Stored already here, so that the win is on record during the delay before Finish.
    Store::SetInt(kCompletedKey, 1);
    CallLater("Finish", kFinishDelay);
}

// The task is not closed here, which leaves the day open to Continue.
void TaskManager::OnTaskFailed() {
    Log::Error("task failed");
    completed = true;
    GameController::Instance().GameOver();
}

void TaskManager::OnNextWish(Ref<Wish> wish) {
    EventManager::Instance().TriggerEvent(Events::kNewWish);
    EventManager::Instance().TriggerEvent(Events::kNewBabyWish, wish);
    // Must come before `lastWish` is replaced below, as it completes the box of the previous wish.
    CompleteCurrentWish();
    if (displayWishes) {
        lastWish = AddWish(wish->Title());
        lastWish->Apply(wish);
    }
    // A wish that is neither done nor current keeps its state, so those still ahead stay unknown.
    for (size_t i = 0; i < currentTask->wishes.size(); ++i) {
        if (currentTask->wishes[i]->done) {
            wishesProgress->SetState(i, WishesProgress::State::Done);
        } else if (currentTask->wishes[i] == wish) {
            wishesProgress->SetState(i, WishesProgress::State::Current);
        }
    }
    Apply();
}

void TaskManager::OnWishDone(Ref<Wish> wish) {
    const auto& wishes = currentTask->wishes;
    const auto index = static_cast<int>(IndexOf(wishes, wish));
    const auto count = static_cast<int>(wishes.size());
    wishesProgress->SetState(static_cast<size_t>(index), WishesProgress::State::Done);
    // With three wishes, plus20sec appears after index 0 and 1 but not after 2, the last.
    if (index + 1 < count) {
        plus20sec->SetActive(true);
    }
    EventManager::Instance().TriggerEvent(Events::kWishDone, {index, count});
}

Ref<WishBox> TaskManager::AddWish(const std::string& text, bool removeLast, const std::vector<std::string>& sublines) {
    // When no box is shown there is nothing to replace, so a free one is taken even with
    // `removeLast`.
    const Ref<WishBox> replaced = removeLast ? dayProgress->LastShownBox() : nullptr;
    const Ref<WishBox> box = replaced ? replaced : dayProgress->FreeBox();
    box->UnComplete();
    box->lblWish->text = text;
    box->Object().SetActive(true);
    box->Object().MoveAmongSiblings(dayProgress->lblWishes.size());
    for (size_t i = 0; i < sublines.size(); ++i) {
        box->SetSubline(static_cast<int>(i), sublines[i]);
    }
    // Also hides what a reused box showed before: with no sublines the count is 0.
    box->SetNumVisibleSublines(static_cast<int>(sublines.size()));
    Apply();
    return box;
}

// Runs more than once for the same box: when the wish is met, and again at the next wish or at the
// day's end. WishBox::Complete therefore has to bear repetition.
void TaskManager::CompleteCurrentWish() const {
    CompleteWish(lastWish);
}

void TaskManager::CompleteWish(Ref<WishBox> box) {
    // There is no box before the first wish, or while `displayWishes` is off.
    if (box) {
        box->Complete();
    }
}

void TaskManager::CompleteWish(int index) const {
    if (index >= 0 && index < std::ssize(dayProgress->lblWishes)) {
        CompleteWish(dayProgress->lblWishes[static_cast<size_t>(index)]);
    }
}

void TaskManager::RemoveWish(Ref<WishBox> box) const {
    box->Object().SetActive(false);
    Apply();
}

void TaskManager::Apply() const {
    dayProgress->Apply(true);
}

// GetBar passes an empty need on when GetNeed finds none; it matches no entry and yields no bar.
Ref<ProgressBar> TaskManager::BarOf(Ref<const Need> need) const {
    for (size_t i = 0; i < ShownNeeds(); ++i) {
        if (currentTask->needs[i] == need) {
            return bars[i];
        }
    }
    return nullptr;
}

size_t TaskManager::ShownNeeds() const {
    // Five needs and four bars give 4, and no task gives 0, so loops up to this count may index
    // both lists and use currentTask without further tests.
    return currentTask ? std::min(currentTask->needs.size(), bars.size()) : 0;
}

void TaskManager::ClearHud() const {
    dayProgress->HideBoxes();
    for (const Ref<ProgressBar>& bar : bars) {
        bar->Object().SetActive(false);
    }
}

}  // namespace qh
