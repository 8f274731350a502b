#include "playtest/play/Planner.h"

#include <algorithm>
#include <limits>

#include "game/household/baby/Toy.h"
#include "game/household/needs/BabyMood.h"
#include "game/household/needs/MomStress.h"
#include "game/household/needs/NeedForHygien.h"
#include "game/household/tasks/TaskManager.h"
#include "game/household/wishes/ToyWish.h"
#include "playtest/chores/Choosing.h"
#include "playtest/chores/Chores.h"
#include "playtest/play/Errands.h"

namespace qh::playtest {
namespace {

// Seconds.
constexpr float kActionTime = 2.2F;  ///< Walking there, aiming and pressing.
constexpr float kWishPause = 5.5F;
constexpr float kWishBonus = 20;
constexpr float kSafetyMargin = 8;
constexpr float kGlance = 0.25F;
constexpr float kForever = std::numeric_limits<float>::max();

const TaskManager& Day() {
    return *TaskManager::Existing();
}

int ActionsFor(const Wish& wish) {
    constexpr int kPacifierActions = 5;
    constexpr int kLongWishActions = 9;
    if (wish.eventName == WishKinds::kMilkBottle || wish.eventName == WishKinds::kPampers) {
        return kLongWishActions;
    }
    return wish.eventName == WishKinds::kSleep ? 3 : kPacifierActions;
}

std::vector<Ref<Wish>> OpenWishes() {
    std::vector<Ref<Wish>> open = Day().currentTask->wishes;
    std::erase_if(open, [](const Ref<Wish>& wish) { return wish->done || !wish->IsEnabled(); });
    return open;
}

/// Calm and hygiene fall by steps, not with time.
float SecondsLeft(const Ref<Need>& need) {
    return !need || need.As<MomStress>() || need.As<NeedForHygien>() ? kForever : need->RemainingTime();
}

}  // namespace

void Planner::DoNextChore(bool isLessonRunning) {
    const Ref<Wish> wish = Day().CurrentWish();
    if (wish != lastWish) {
        lastWish = wish;
        doneSinceLastWish.clear();
    }
    const bool isWishOpen = wish && !wish->done;
    if (const Errand* pressing = PressingErrand(isWishOpen ? SecondsFor(ActionsFor(*wish)) : 0)) {
        Run(*pressing);
    } else if (const Errand* welcome = WelcomeErrand(isLessonRunning ? kForever : Leisure())) {
        doneSinceLastWish.insert(welcome);
        Run(*welcome);
    } else if (isWishOpen) {
        Fulfil(*wish);
    } else {
        pilot.Wait(kGlance);
    }
}

float Planner::SecondsFor(int actions) const {
    return static_cast<float>(actions) * (kActionTime + pilot.Dawdle());
}

float Planner::Leisure() const {
    const BabyMood& mood = *Day().GetNeed<BabyMood>();
    float left = (mood.animate ? mood.targetLevel : mood.level) / mood.speed;
    float least = left;
    for (const Ref<Wish>& wish : OpenWishes()) {
        left -= SecondsFor(ActionsFor(*wish));
        least = std::min(least, left);
        left += kWishBonus - kWishPause;
    }
    return least - kSafetyMargin;
}

float Planner::SecondsToWin() const {
    float seconds = 0;
    for (const Ref<Wish>& wish : OpenWishes()) {
        seconds += SecondsFor(ActionsFor(*wish)) + (wish == Day().CurrentWish() ? 0 : kWishPause);
    }
    return seconds;
}

const Errand* Planner::PressingErrand(float delay) const {
    const Errand* pressing = nullptr;
    float leastSpare = delay + kSafetyMargin;
    for (const Errand& errand : Errands()) {
        const Ref<Need> need = errand.need();
        if (!need || !(need->critical || errand.hampersHer)) {
            continue;
        }
        const float spare = SecondsLeft(need) - SecondsFor(errand.actions);
        if (spare < leastSpare && SecondsLeft(need) < SecondsToWin() + kSafetyMargin && errand.isDue()) {
            pressing = &errand;
            leastSpare = spare;
        }
    }
    return pressing;
}

const Errand* Planner::WelcomeErrand(float leisure) const {
    const Errand* welcome = nullptr;
    for (const Errand& errand : Errands()) {
        const bool isSooner = welcome == nullptr || SecondsLeft(errand.need()) < SecondsLeft(welcome->need());
        if (isSooner && !doneSinceLastWish.contains(&errand) && SecondsFor(errand.actions) < leisure && errand.isDue()) {
            welcome = &errand;
        }
    }
    return welcome;
}

void Planner::Run(const Errand& errand) {
    const Ref<Need> need = errand.need();
    const bool mayWait = !need || !(need->critical || errand.hampersHer);
    const InterruptScope scope(pilot, [this, mayWait] { return mayWait && PressingErrand(0) != nullptr; });
    errand.run(pilot);
}

void Planner::Fulfil(const Wish& wish) {
    const InterruptScope scope(pilot, [this] { return PressingErrand(0) != nullptr; });
    if (wish.eventName == WishKinds::kPacifier) {
        GivePacifier(pilot);
    } else if (wish.eventName == WishKinds::kMilkBottle) {
        GiveBottle(pilot);
    } else if (wish.eventName == WishKinds::kPampers) {
        ChangeNappy(pilot);
    } else if (wish.eventName == WishKinds::kSleep) {
        PutBabyToBed(pilot);
    } else {
        GiveToy(pilot, *Required(pilot, dynamic_cast<const ToyWish&>(wish).toy, "wished toy"));
    }
    if (!wish.done) {
        pilot.Fail("the baby is not satisfied");
    }
}

}  // namespace qh::playtest
