/*
 * Compares the level of each watched need with a noted one in every frame and sends a row of coins
 * to its bar once it has risen by more than a tenth. The lists are rebuilt when the tasks start,
 * from those needs that the day has, so an index holds only until the next start.
 */
#include "game/interface/hud/FlyingSmiles.h"

#include "engine/data/Description.h"
#include "engine/scene/Log.h"
#include "game/core/events/EventManager.h"
#include "game/household/needs/GuestMood.h"
#include "game/household/needs/HusbandMood.h"
#include "game/household/needs/MomHungry.h"
#include "game/household/needs/MomPep.h"
#include "game/household/needs/MomStress.h"
#include "game/household/needs/NeedForDogFood.h"
#include "game/household/needs/NeedForFire.h"
#include "game/household/needs/NeedForPee.h"
#include "game/household/tasks/TaskManager.h"
#include "game/interface/hud/FlyingCoin.h"
#include "game/interface/hud/ProgressBar.h"

namespace qh {
namespace {

constexpr float kRisePerSmile = 0.1F;
constexpr float kInterval = 0.1F;  ///< Seconds.

}  // namespace

REGISTER_COMPONENT(FlyingSmiles);

void FlyingSmiles::Describe(Description<FlyingSmiles>& smiles) {
    smiles.Field("coinTemplate", &FlyingSmiles::coinTemplate);
}

void FlyingSmiles::Init() {
    MonoSingleton::Init();
    Listen(Events::kTaskStarted, this, &FlyingSmiles::OnTaskStarted);
}

void FlyingSmiles::Frame() {
    for (size_t i = 0; i < needs.size(); ++i) {
        const float level = needs[i]->level;
        const float rise = level - prevLevels[i];
        // Small rises add up, since the noted level stays until a flight: three steps of 0.04 make
        // 0.12 and send one smile. A rise of 0.36 at once rounds to four.
        if (rise > kRisePerSmile) {
            Run(static_cast<int>(std::lround(rise / kRisePerSmile)), targets[i]);
        }
        // A falling level takes the note down with it, so that the next refill counts from the
        // lowest point.
        if (rise < 0 || rise > kRisePerSmile) {
            prevLevels[i] = level;
        }
    }
}

void FlyingSmiles::Run(int count, Ref<Transform> target) {
    StartRoutine(Fly(count, target));
}

void FlyingSmiles::OnTaskStarted() {
    const TaskManager& day = TaskManager::Instance();
    needs.clear();
    prevLevels.clear();
    targets.clear();
    // The index is taken before `StartWatching` adds the need, so it is the place that the need is
    // about to get. Nothing may be added in between.
    if (const auto toilet = day.GetNeed<NeedForPee>()) {
        // The fresh start after an accident is nothing to smile about.
        const auto forgetFall = [this, toilet, index = needs.size()] {
            prevLevels[index] = toilet->level;
            Log::Info("Set prev level {} {}", index, toilet->level);
        };
        toilet->onOverflow.Add({this, forgetFall});
        StartWatching(toilet);
    }
    StartWatching(day.GetNeed<NeedForFire>());
    StartWatching(day.GetNeed<NeedForDogFood>());
    StartWatching(day.GetNeed<HusbandMood>());
    StartWatching(day.GetNeed<GuestMood>());
    StartWatching(day.GetNeed<MomHungry>());
    StartWatching(day.GetNeed<MomPep>());
    StartWatching(day.GetNeed<MomStress>());
}

void FlyingSmiles::StartWatching(Ref<Need> need) {
    if (need) {
        const Ref<ProgressBar> bar = TaskManager::Instance().BarOf(need);
        needs.push_back(need);
        // Counts as full at first. A lower level then reads as a fall in the next frame, which
        // notes the true level without a smile.
        prevLevels.push_back(1);
        // Without a bar the target is null, and a coin without a target ends in its first frame.
        targets.emplace_back(bar ? &bar->GetTransform() : nullptr);
    }
}

Routine FlyingSmiles::Fly(int count, Ref<Transform> target) {
    for (int i = 0; i < count; ++i) {
        coinTemplate->Launch()->target = target;
        co_await Seconds(kInterval);
    }
}

}  // namespace qh
