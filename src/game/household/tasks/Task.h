#pragma once

#include "engine/data/CallbackList.h"
#include "game/household/needs/Need.h"
#include "game/household/wishes/Wish.h"

namespace qh {

class Booster;
class Tutorial;

/// One day: the baby's wishes in order, the needs that run meanwhile and what the day adds to the house. It is won with
/// the last wish and lost when a critical need runs out.
class Task : public Component {
public:
    static void Describe(Description<Task>& task);

    void Frame() override;

    void StartTask();
    /// Makes the next enabled wish current, or wins the day.
    void PickNextWish();
    void OnBabyEvent(std::string_view name, const EventData& data);
    /// The day has its outcome: from now on it is neither won nor lost again.
    void Close() { closed = true; }

    std::string taskName;
    Ref<Wish> currentWish;  ///< A satisfied wish stays current, and `done`, until the next. Empty after the last.
    std::vector<Ref<Wish>> wishes;
    std::vector<Ref<Need>> needs;  ///< In the order of the bars.
    std::vector<Ref<SceneObject>> toInstantiate;
    bool failed = false;
    CallbackList<Ref<Wish>> onNextWish;
    CallbackList<Ref<Wish>> onWishDone;
    Ref<Tutorial> tutor;
    std::vector<Ref<Booster>> boosters;  ///< Offered in the open house before this day.

private:
    void Win();
    void FailOnEmptyNeed();

    size_t ind = 0;  ///< The next wish to consider.
    bool wishesDone = false;
    bool closed = false;
};

}  // namespace qh
