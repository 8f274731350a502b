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
    for (Watch& watch : watches) {
        const float level = watch.need->level;
        const float rise = level - watch.prevLevel;
        if (rise > kRisePerSmile) {
            Run(static_cast<int>(std::lround(rise / kRisePerSmile)), watch.target);
        }
        if (rise < 0 || rise > kRisePerSmile) {
            watch.prevLevel = level;
        }
    }
}

void FlyingSmiles::Run(int count, Ref<Transform> target) {
    StartRoutine(Fly(count, target));
}

void FlyingSmiles::OnTaskStarted() {
    const TaskManager& day = TaskManager::Instance();
    watches.clear();
    if (const auto toilet = day.GetNeed<NeedForPee>()) {
        // The fresh start after an accident is nothing to smile about.
        toilet->onOverflow.Add({this, [this, toilet, index = watches.size()] {
                                    watches[index].prevLevel = toilet->level;
                                    Log::Info("Set prev level {} {}", index, toilet->level);
                                }});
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
        watches.push_back({need, bar ? &bar->GetTransform() : nullptr});
    }
}

Routine FlyingSmiles::Fly(int count, Ref<Transform> target) {
    for (int i = 0; i < count; ++i) {
        coinTemplate->Launch()->target = target;
        co_await Seconds(kInterval);
    }
}

}  // namespace qh
