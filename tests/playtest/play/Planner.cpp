/*
 * Picks one chore per call by weighing the seconds that the screen's bars leave against estimates
 * of what each chore takes, and carries it out through the pilot. An errand that cannot wait for
 * the current wish comes first, then one that fits into the spare time, then the wish. Each
 * estimate is a count of actions times a fixed cost plus the pilot's dawdling. Optional errands
 * and wishes run under an interrupt that asks the same estimates again, so that they give way to
 * something more urgent.
 */
#include "playtest/play/Planner.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/household/baby/Toy.h"
#include "game/household/needs/BabyMood.h"
#include "game/household/needs/MomStress.h"
#include "game/household/needs/NeedForHygien.h"
#include "game/household/tasks/TaskManager.h"
#include "game/household/wishes/Wish.h"
#include "playtest/chores/Choosing.h"
#include "playtest/chores/Chores.h"
#include "playtest/play/Errands.h"
#include "playtest/play/WhatIsWanted.h"
#include "playtest/skills/NeedBars.h"

namespace qh::playtest {
namespace {

// Seconds.
constexpr float kActionTime = 2.2F;  ///< Walking there, aiming and pressing.
constexpr float kWishPause = 5.5F;
constexpr float kWishBonus = 20;
constexpr float kSafetyMargin = 8;
constexpr float kGlance = 0.25F;
constexpr float kForever = std::numeric_limits<float>::max();

constexpr float kDayStretch = 1.3F;  ///< By which errands make a day longer than its wishes.

const TaskManager& Day() {
    return *TaskManager::Existing();
}

bool IsWishOpen() {
    return ShownOpenWish().has_value();
}

/// A wish that the screen does not name may be the longest.
int ActionsFor(std::string_view kind) {
    constexpr int kPacifierActions = 5;
    constexpr int kLongWishActions = 9;
    // With no dawdling the longest wish costs 9 * 2.2 = 19.8 s, sleep 6.6 s, and the others, toys
    // among them, 11 s.
    if (kind.empty() || kind == WishKinds::kMilkBottle || kind == WishKinds::kPampers) {
        return kLongWishActions;
    }
    return kind == WishKinds::kSleep ? 3 : kPacifierActions;
}

/// The kinds of the open wish and of those to come, as far as the screen tells them.
std::vector<std::string_view> OpenWishes() {
    std::vector<std::string_view> open;
    if (const std::optional<ShownWish> current = ShownOpenWish()) {
        open.push_back(current->kind);
    }
    // Adds an empty kind for each wish to come, which `ActionsFor` prices as the longest. The
    // current wish must stay first, since `SecondsToWin` relies on it.
    open.resize(open.size() + static_cast<size_t>(WishesToCome()));
    return open;
}

int CurrentActions() {
    const std::optional<ShownWish> current = ShownOpenWish();
    return current ? ActionsFor(current->kind) : 0;
}

/// As its bar shows them. Calm and hygiene fall by steps, not with time.
float SecondsLeft(const Ref<Need>& need) {
    if (!need || need.As<MomStress>() || need.As<NeedForHygien>()) {
        return kForever;
    }
    return ShownSecondsLeft(need).value_or(kForever);
}

/// Seconds, as the baby's bar shows them.
float BabysPatience() {
    return SecondsLeft(Day().GetNeed<BabyMood>());
}

/// Whether its need must not be left to run out today.
bool IsDuty(const Errand& errand) {
    const Ref<Need> need = errand.need();
    return need && (need->critical || errand.hampersHer);
}

}  // namespace

void Planner::DoNextChore(bool isLessonRunning) {
    const std::optional<ShownWish> wish = ShownOpenWish();
    // The count starts at -1, so the first call clears the set too. After that an errand is
    // welcome once until the count changes; a pressing one ignores the set.
    if (const int toCome = WishesToCome(); toCome != wishesToCome) {
        wishesToCome = toCome;
        doneSinceLastWish.clear();
    }
    // Asks what could not wait until the current wish is met, rather than what is urgent this
    // moment.
    if (const Errand* pressing = PressingErrand(SecondsFor(CurrentActions()))) {
        pressing->run(pilot);
    } else if (const Errand* welcome = WelcomeErrand(isLessonRunning ? kForever : Leisure())) {
        // Noted before it runs, because an interruption may leave the run halfway and the errand
        // must not be chosen again at once.
        doneSinceLastWish.insert(welcome);
        if (isLessonRunning || IsDuty(*welcome)) {
            welcome->run(pilot);
        } else {
            RunWhileThereIsTime(*welcome);
        }
    } else if (wish) {
        Fulfil(*wish);
    } else {
        pilot.Wait(kGlance);
    }
}

float Planner::SecondsFor(int actions) const {
    return static_cast<float>(actions) * (kActionTime + pilot.Dawdle());
}

float Planner::Leisure() const {
    const float fullMood = 1 / Day().GetNeed<BabyMood>()->speed;
    // Plays the wishes through in turn and keeps the lowest point of the mood. With 60 s left, a
    // full bar of 65 s, a pacifier (11 s) open and one unknown wish (19.8 s) to come: 49, then 69
    // capped to 65, less the pause 59.5, then 39.7, which is the least.
    float left = BabysPatience();
    float least = left;
    for (const std::string_view wish : OpenWishes()) {
        left -= SecondsFor(ActionsFor(wish));
        least = std::min(least, left);
        left = std::min(left + kWishBonus, fullMood) - kWishPause;
    }
    return least - SecondsOfDuties() - kSafetyMargin;
}

float Planner::SecondsOfDuties() const {
    const float dayLeft = SecondsToWin() * kDayStretch;
    float seconds = 0;
    for (const Errand& errand : Errands()) {
        if (IsDuty(errand) && SecondsLeft(errand.need()) < dayLeft) {
            // `speed` is the share of the bar lost per second. With 100 s to go, 30 s left and a
            // speed of 0.02, 70 * 0.02 = 1.4 gives one repeat, so the errand is paid for twice.
            const float repeats = std::floor((dayLeft - SecondsLeft(errand.need())) * errand.need()->speed);
            seconds += SecondsFor(errand.actions) * (1 + repeats);
        }
    }
    return seconds;
}

float Planner::SecondsToWin() const {
    const std::vector<std::string_view> open = OpenWishes();
    float seconds = 0;
    for (size_t i = 0; i < open.size(); ++i) {
        // No pause comes before a wish that is already open.
        const bool isCurrent = i == 0 && IsWishOpen();
        seconds += SecondsFor(ActionsFor(open[i])) + (isCurrent ? 0 : kWishPause);
    }
    return seconds;
}

const Errand* Planner::PressingErrand(float delay) const {
    const Errand* pressing = nullptr;
    float soonest = IsWishOpen() ? BabysPatience() : kForever;
    for (const Errand& errand : Errands()) {
        const float left = IsDuty(errand) ? SecondsLeft(errand.need()) : kForever;
        const bool cannotWait = left < delay + SecondsFor(errand.actions) + kSafetyMargin;
        // An errand that is no duty has `kForever` left and fails the first test. A need that
        // outlasts the day by more than the margin is left alone, and a tie goes to the baby or
        // the earlier errand.
        if (left < soonest && cannotWait && left < SecondsToWin() + kSafetyMargin && errand.isDue()) {
            pressing = &errand;
            soonest = left;
        }
    }
    return pressing;
}

const Errand* Planner::WelcomeErrand(float leisure) const {
    const Errand* welcome = nullptr;
    for (const Errand& errand : Errands()) {
        // The need that runs out soonest wins; among equals, such as needs without a time, the
        // first in the list does.
        const bool isSooner = welcome == nullptr || SecondsLeft(errand.need()) < SecondsLeft(welcome->need());
        if (isSooner && !doneSinceLastWish.contains(&errand) && SecondsFor(errand.actions) < leisure &&
            errand.isDue()) {
            welcome = &errand;
        }
    }
    return welcome;
}

void Planner::RunWhileThereIsTime(const Errand& errand) {
    const InterruptScope scope(pilot, [this] { return Leisure() < 0 || PressingErrand(0) != nullptr; });
    errand.run(pilot);
}

void Planner::Fulfil(ShownWish wish) {
    const InterruptScope scope(pilot, [this] { return PressingErrand(0) != nullptr; });
    // The wish box names a toy wish but not the toy, so she has to see the bubble first. If that
    // shows no toy, the last branch reports the failure.
    if (wish.kind == WishKinds::kToy && !wish.toy) {
        pilot.BeginStep("look at the bubble for the toy");
        LookAtBubble(pilot);
        wish = ShownOpenWish().value_or(wish);
    }
    if (wish.kind == WishKinds::kPacifier) {
        GivePacifier(pilot);
    } else if (wish.kind == WishKinds::kMilkBottle) {
        GiveBottle(pilot);
    } else if (wish.kind == WishKinds::kPampers) {
        ChangeNappy(pilot);
    } else if (wish.kind == WishKinds::kSleep) {
        PutBabyToBed(pilot);
    } else if (wish.kind == WishKinds::kToy && wish.toy) {
        GiveToy(pilot, *wish.toy);
    } else {
        LookAtBubble(pilot);
        pilot.Fail("she cannot tell from the bubble or the wish box what the baby wants", "wish");
    }
    const bool isStillWanted = pilot.WaitUntil([] { return !IsWishOpen(); }, kGlance);
    if (!isStillWanted) {
        pilot.Fail("the baby is not satisfied");
    }
}

}  // namespace qh::playtest
