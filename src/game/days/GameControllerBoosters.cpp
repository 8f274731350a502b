// Offering boosters in the open house, and what they do to the day.
#include <array>

#include "engine/animation/Animator.h"
#include "engine/data/Text.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/core/audio/ButtonSound.h"
#include "game/days/GameController.h"
#include "game/days/GameState.h"
#include "game/household/needs/BabyMood.h"
#include "game/household/needs/GuestMood.h"
#include "game/household/needs/HusbandMood.h"
#include "game/household/needs/MomHungry.h"
#include "game/household/needs/MomPep.h"
#include "game/household/needs/MomStress.h"
#include "game/household/needs/NeedForDogFood.h"
#include "game/household/needs/NeedForFire.h"
#include "game/household/needs/NeedForHygien.h"
#include "game/household/needs/NeedForPee.h"
#include "game/household/needs/NeedForSleep.h"
#include "game/household/tasks/TaskManager.h"
#include "game/interface/economy/Booster.h"
#include "game/interface/economy/BoosterUI.h"
#include "game/interface/hud/ProgressBar.h"

namespace qh {
namespace {

constexpr float kSlowedSpeed = 0.7F;  ///< As a share of the usual.

/// A bar's booster mark is the first thing on it that is animated.
void ShowMark(const SceneObject& searched) {
    if (const Ref<Animator> mark = searched.GetInChildren<Animator>(Hidden::Include)) {
        mark->Object().SetActive(true);
    }
}

// The need and its bar are looked up separately, so a kind that has only one of them still gets
// the part that applies. The factor multiplies whatever speed the need has now, so a second call
// for the same kind would leave 0.7 * 0.7 = 0.49 of the first speed.
template <class Kind>
void Slow() {
    if (const Ref<Need> need = TaskManager::Instance().GetNeed<Kind>()) {
        need->speed *= kSlowedSpeed;
    }
    if (const Ref<ProgressBar> bar = TaskManager::Instance().GetBar<Kind>()) {
        ShowMark(bar->Object());
    }
}

/// The mood starts full and cannot rise further, so the seconds come from a slower fall.
void LengthenBabyMood(int seconds) {
    if (const Ref<Need> mood = TaskManager::Instance().GetNeed<BabyMood>()) {
        // Takes 1 / speed as the seconds that a full mood lasts, adds the bonus and turns the sum
        // back into a speed. With a speed of 0.01 and 30 seconds, 100 + 30 = 130 seconds give
        // about 0.0077.
        mood->speed = 1 / (1 / mood->speed + static_cast<float>(seconds));
    }
    if (const Ref<ProgressBar> bar = TaskManager::Instance().GetBar<BabyMood>()) {
        // The search starts one level above the bar, unlike in Slow, so it also covers what stands
        // beside the bar.
        ShowMark(*bar->Object().Parent());
    }
}

struct Slowdown {
    std::string_view booster;
    void (*apply)();
};

// A booster may own several rows, and each matching row is run. BoosterClean has none, because it
// sets a flag instead of changing a speed.
constexpr auto kSlowdowns = std::to_array<Slowdown>({
    {"BoosterDog", Slow<NeedForDogFood>},
    {"BoosterDog", Slow<NeedForSleep>},
    {"BoosterGuest", Slow<GuestMood>},
    {"BoosterHungry", Slow<MomHungry>},
    {"BoosterHusband", Slow<HusbandMood>},
    {"BoosterHusband", Slow<NeedForFire>},
    {"BoosterHygien", Slow<NeedForHygien>},
    {"BoosterPep", Slow<MomPep>},
    {"BoosterStress", Slow<MomStress>},
    {"BoosterToilet", Slow<NeedForPee>},
});

}  // namespace

// Hides the cards first, then pairs cards and today's boosters by index. With 3 cards and 2
// boosters the last card stays hidden, and boosters beyond the last card are not shown. Without a
// task for today nothing is offered, and the greeting stays as it was.
void GameController::OfferBoosters() {
    for (const Ref<BoosterUI>& card : boosters) {
        card->Object().SetActive(false);
    }
    const Ref<Task> today = Today();
    if (!today) {
        return;
    }
    for (size_t i = 0; i < std::min(boosters.size(), today->boosters.size()); ++i) {
        BoosterUI& card = *boosters[i];
        card.Object().SetActive(true);
        card.SetBooster(today->boosters[i]);
        if (NameOf(today->boosters[i]) == Booster::kBabyBooster) {
            for (const Ref<Label>& label : {card.lblDescription, card.lblShortDescription}) {
                // Fills the placeholder in the text that the labels hold after SetBooster. The
                // seconds come from ChooseDay, which therefore has to run before the offer.
                label->text = Replaced(label->text, "%%", std::to_string(addSeconds));
            }
        }
    }
    if (lblGreeting) {
        lblGreeting->SetActive(today->boosters.empty());
    }
}

// Only notes the purchase. The effect comes from ApplyBoughtBoosters, once a day is running.
void GameController::ApplyBooster(Ref<Booster> booster) {
    std::vector<Ref<Booster>>& bought = GameState::Instance().appliedBoosters;
    // A booster bought twice keeps a single entry, so its slowdown is not multiplied in a second
    // time.
    if (std::ranges::find(bought, booster) == bought.end()) {
        bought.push_back(booster);
    }
    booster->SetWaiting(true);
    PlayClickFeedback();
}

// Rebuilds the list from today's boosters that are still waiting, which drops those of another day
// and those already used. The order becomes that of the task, and without a task the list ends up
// empty.
void GameController::KeepOnlyUnusedBoosters() const {
    std::vector<Ref<Booster>>& bought = GameState::Instance().appliedBoosters;
    bought.clear();
    if (const Ref<Task> today = Today()) {
        std::ranges::copy_if(today->boosters, std::back_inserter(bought),
                             [](const Ref<Booster>& booster) { return booster->IsWaiting(); });
    }
}

void GameController::ApplyBoughtBoosters() {
    const std::vector<Ref<Booster>>& bought = GameState::Instance().appliedBoosters;
    for (const Ref<Booster>& booster : bought) {
        DoApplyBooster(booster);
        // The booster stops waiting but stays in the list. A reload that starts the day again
        // therefore applies it again, while the next open house drops it.
        booster->SetWaiting(false);
    }
    for (size_t i = 0; i < boostersIcons.size(); ++i) {
        // Icon i stands for purchase i, so with 2 bought the icons from index 2 on are hidden.
        // Switching the parent takes along whatever surrounds the icon.
        boostersIcons[i]->Object().Parent()->SetActive(i < bought.size());
        if (i < bought.size()) {
            boostersIcons[i]->sprite = bought[i]->smallIcon;
        }
    }
}

void GameController::DoApplyBooster(Ref<Booster> booster) {
    const std::string_view name = NameOf(booster);
    if (name == Booster::kBabyBooster) {
        LengthenBabyMood(addSeconds);
    } else if (name == "BoosterClean") {
        dirtyBooster = true;
    }
    // Runs through the whole table instead of stopping at the first match, because BoosterDog and
    // BoosterHusband each have two rows. A name without a row changes no speed here.
    for (const Slowdown& slowdown : kSlowdowns) {
        if (slowdown.booster == name) {
            slowdown.apply();
        }
    }
}

}  // namespace qh
