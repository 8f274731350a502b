/*
 * Runs the dog's hunger as an endless cycle: wander until hungryTimer is out, walk to the dish or
 * beside it, whine until there is food, eat, then set the timers for the next round. Frame moves
 * the dog and counts the timers down in the meantime. Relieve belongs to the wandering part and is
 * called from there.
 */
#include "engine/data/Copy.h"
#include "engine/scene/Log.h"
#include "engine/scene/Random.h"
#include "engine/scene/World.h"
#include "game/core/audio/SFXLibrary.h"
#include "game/core/audio/SFXPlayer.h"
#include "game/household/characters/Dog.h"
#include "game/household/characters/DogDish.h"
#include "game/household/needs/NeedForDogFood.h"

namespace qh {
namespace {

constexpr float kTimeToHunger = 20;   ///< Seconds.
constexpr float kSniffTime = 2;       ///< Seconds at the dish before the first bite is heard.
constexpr float kChewTime = 3;        ///< Seconds.
constexpr float kEarliestRelief = 5;  ///< Seconds after a meal.
constexpr float kLatestRelief = 15;   ///< Seconds after a meal.
constexpr float kSquatTime = 2;       ///< Seconds.
constexpr float kPooChance = 0.999F;

}  // namespace

Routine Dog::FoodLoop() {
    job = Job::Food;
    const Ref<NeedForDogFood> need = FindFirst<NeedForDogFood>();
    dish = FindFirst<DogDish>();
    if (dish) {
        feedingPoint = dish->feedingPoint;
    }
    while (true) {
        co_await Wander(hungryTimer);
        Log::Error("Here");
        co_await WalkTo(IsDishFull() ? feedingPoint : waitingPoint);

        SetFlag(need, &NeedForDogFood::active, true);
        // Asked again, because the dish may have been filled during the walk to the waiting point.
        // Settle then draws the dog over while Eat begins.
        if (!IsDishFull()) {
            SetFlag(need, &NeedForDogFood::foodIsHere, false);
            co_await WaitForFood();
        }
        SetFlag(need, &NeedForDogFood::foodIsHere, true);
        co_await Eat();

        // At most 15 s against 20 s of hunger puts the relief inside the next round's wandering.
        // After a draw of 12, for example, 8 s are left on hungryTimer when it falls due.
        shitTimer = Random::Range(kEarliestRelief, kLatestRelief);
        hungryTimer = kTimeToHunger;
        SetFlag(need, &NeedForDogFood::active, false);
        co_await NextFrame();
    }
}

bool Dog::IsDishFull() const {
    return dish && dish->food;
}

Routine Dog::WaitForFood() {
    co_await LieAndWhine();
    co_await Until([this] { return IsDishFull(); });
    StopWhining();
    Play(standUp);
    co_await Seconds(kPostureChange);
    canvasWants->SetActive(false);
}

Routine Dog::Eat() {
    Play(eating);
    co_await Seconds(kSniffTime);
    SFXPlayer::Instance().Play(SFXLibrary::instance->dogEat);
    co_await Seconds(kChewTime);
    // Empties the dish as well, since IsDishFull looks at this reference.
    Destroy(dish->food);
}

Routine Dog::Relieve() {
    // Stops Walk, which would otherwise carry the squatting dog on towards its target.
    reached = true;
    Play(shitting);
    co_await Seconds(kSquatTime);
    const Ref<SceneObject> mess = Random::Value() < kPooChance ? pooTemplate : peeTemplate;
    Copy(*mess, GetTransform().Position(), GetTransform().Rotation())->SetActive(true);
    SFXPlayer::Instance().Play(SFXLibrary::instance->dogFart, /*repeat=*/false, /*samePlayer=*/true);
    // Cleared last, because the flag keeps Settle from pulling a hungry dog away before it is
    // done.
    wannaShit = false;
}

}  // namespace qh
