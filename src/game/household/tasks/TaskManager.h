#pragma once

#include "game/core/scene/MonoSingleton.h"
#include "game/household/tasks/Task.h"

namespace qh {

class DayProgress;
class ProgressBar;
class WishesProgress;

/// Plays a day's `Task`: advances its needs, keeps the HUD up to date and reports the outcome to the game controller.
/// In the open house it has no task, and its lookups find nothing.
class TaskManager : public MonoSingleton<TaskManager> {
public:
    static void Describe(Description<TaskManager>& manager);

    void Init() override;
    void Frame() override;

    void StartTask(Ref<Task> task);
    /// Resumes a failed day: the baby's mood gains the seconds, every other need its warning level.
    void Continue(int addSeconds);
    /// Ends the day as won. Only the first call counts.
    void Finish();
    void OnTaskComplete();
    void OnTaskFailed();

    /// Shows a box in the wish panel; with `removeLast`, in place of the last one.
    Ref<WishBox> AddWish(const std::string& text, bool removeLast = false,
                         const std::vector<std::string>& sublines = {});
    void CompleteCurrentWish() const;
    static void CompleteWish(Ref<WishBox> box);
    /// An index that the panel does not have is ignored.
    void CompleteWish(int index) const;
    void RemoveWish(Ref<WishBox> box) const;
    /// Puts the wish panel where it belongs, at once.
    void Apply() const;

    /// Empty when no day runs, and after its last wish.
    Ref<Wish> CurrentWish() const { return currentTask ? currentTask->currentWish : nullptr; }
    /// Empty for a need that has none.
    Ref<ProgressBar> BarOf(Ref<const Need> need) const;

    /// The day's first need of that kind, or none.
    template <class T>
    Ref<T> GetNeed() const {
        for (size_t i = 0; currentTask && i < currentTask->needs.size(); ++i) {
            if (const Ref<T> need = currentTask->needs[i].As<T>()) {
                return need;
            }
        }
        return nullptr;
    }

    template <class T>
    Ref<ProgressBar> GetBar() const {
        return BarOf(GetNeed<T>());
    }

    /// The day's wishes of that class, in order; an empty `eventName` stands for any.
    template <class T>
    std::vector<Ref<T>> GetWish(std::string_view eventName = {}) const {
        std::vector<Ref<T>> found;
        for (size_t i = 0; currentTask && i < currentTask->wishes.size(); ++i) {
            const Ref<T> wish = currentTask->wishes[i].As<T>();
            if (wish && (eventName.empty() || wish->eventName == eventName)) {
                found.push_back(wish);
            }
        }
        return found;
    }

    /// Stored as 1 for a won day, until the game controller has counted it.
    static constexpr std::string_view kCompletedKey = "CurrentTaskCompleted";

    Ref<Task> currentTask;
    std::vector<Ref<ProgressBar>> bars;  ///< Bar i shows need i. A need without a bar stands still.
    bool completed = false;              ///< The day is won or lost, so the needs stand still.
    Ref<DayProgress> dayProgress;
    bool displayWishes = true;  ///< Whether each new wish gets a box.
    Ref<WishesProgress> wishesProgress;
    Ref<SceneObject> plus20sec;
    Ref<WishBox> lastWish;

private:
    size_t ShownNeeds() const;
    void ClearHud() const;
    void OnNextWish(Ref<Wish> wish);
    void OnWishDone(Ref<Wish> wish);

    bool finished = false;
};

}  // namespace qh
