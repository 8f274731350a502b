/*
 * Runs the dog's sleepiness as an endless cycle: wander until sleepTimer is out, wait beside the
 * carpet while fur lies on it, nap, and leave new fur behind. The shared fur reference decides
 * whether the dog has to wait, and it turns empty when the fur object is gone.
 */
#include "engine/data/Copy.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "game/household/characters/Dog.h"
#include "game/household/characters/DogCarpet.h"
#include "game/household/characters/Furs.h"
#include "game/household/needs/NeedForSleep.h"

namespace qh {
namespace {

constexpr float kTimeToSleepiness = 15;  ///< Seconds after a nap.
constexpr float kNapTime = 10;           ///< Seconds.
constexpr float kStretchTime = 1.5F;     ///< Seconds that it takes to get up and go to the clean carpet.

}  // namespace

Routine Dog::SleepLoop() {
    job = Job::Sleep;
    const Ref<NeedForSleep> need = FindFirst<NeedForSleep>();
    // With no carpet, or no fur on it, the first nap needs no cleaning.
    if (const Ref<DogCarpet> carpet = FindFirst<DogCarpet>(); carpet && carpet->furs) {
        fur = carpet->furs->Object();
    }
    while (true) {
        co_await Wander(sleepTimer);
        Log::Error("Here");
        co_await WalkTo(fur ? waitForSleepPoint : sleepingPoint);

        SetFlag(need, &NeedForSleep::active, true);
        if (fur) {
            SetFlag(need, &NeedForSleep::allRight, false);
            co_await LieAndWhine();
            co_await Until([this] { return !fur; });
            SetFlag(need, &NeedForSleep::allRight, true);
            co_await GetUpForCarpet();
        }
        co_await Nap();

        // Each nap soils the carpet again, so the next round starts with a wish unless this fur is
        // gone by then.
        fur = Copy(*furTemplate, GetTransform().Position(), GetTransform().Rotation());
        fur->SetActive(true);
        SetFlag(need, &NeedForSleep::active, false);
        Play(standUp);
        co_await Seconds(kPostureChange);
        // The timer has stayed at or below 0 through wish and nap, which is what let Settle act.
        // Setting it ends that and gives Wander its time.
        sleepTimer = kTimeToSleepiness;
        co_await NextFrame();
    }
}

Routine Dog::GetUpForCarpet() {
    StopWhining();
    // With its job it would glide to the carpet, still lying.
    job = Job::None;
    co_await Seconds(kPostureChange);
    Play(standUp);
    co_await Seconds(kStretchTime);
    canvasWants->SetActive(false);
    job = Job::Sleep;
}

Routine Dog::Nap() {
    // After a wait this is the walk onto the carpet; a dog that found it clean is already there
    // and arrives almost at once.
    co_await WalkTo(sleepingPoint);
    Play(lieDown);
    co_await Seconds(kPostureChange);
    Play(sleeping);
    co_await Seconds(kNapTime);
}

}  // namespace qh
