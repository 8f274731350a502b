/*
 * Runs a visitor's endless cycle of contentment, an open wish and its fulfilment. The task's start
 * fetches his mood and starts one of two routines, which switch `allRight`; `Frame` turns that
 * flag into a rising or falling mood, the wish canvas and the waiting pose. The routines also set
 * `timer` and wait for it, while `Frame` counts it down. Animation events reach `Eat` in a similar
 * way, as flags that it polls.
 */
#include "game/household/characters/Guest.h"

#include "engine/animation/Animator.h"
#include "engine/data/Description.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/core/audio/SFXLibrary.h"
#include "game/core/audio/SFXPlayer.h"
#include "game/core/events/EventManager.h"
#include "game/household/characters/Complaints.h"
#include "game/household/characters/DiningChair.h"
#include "game/household/characters/IKControl.h"
#include "game/household/characters/MainDish.h"
#include "game/household/needs/Fines.h"
#include "game/household/needs/GuestMood.h"
#include "game/household/tasks/TaskManager.h"

namespace qh {
namespace {

constexpr float kHeight = 0.17F;    ///< Metres above the floor.
constexpr float kContentTime = 15;  ///< Seconds. A met wish gives him two of these.
// How many times faster his mood rises while he is content than it falls while he waits: at a
// speed of 0.1 it gains 1 a second and loses 0.1.
constexpr float kCheerUpFactor = 10;
constexpr size_t kCakeHand = 1;  ///< Among the IK entries.
constexpr Vec3 kCakeInHand{-0.274F, 0.19F, -0.122F};
constexpr Vec3 kCakeTurn{-47, -231, 54};  ///< Euler degrees.

}  // namespace

REGISTER_COMPONENT(Guest);

void Guest::Describe(Description<Guest>& guest) {
    guest.Field("behaviourType", &Guest::behaviourType)
        .Field("allRight", &Guest::allRight)
        .Field("canvasWants", &Guest::canvasWants)
        .Field("anim", &Guest::anim)
        .Field("ikControl", &Guest::ikControl)
        .Field("log", &Guest::log)
        .Method("OnAnimationEvent", &Guest::OnAnimationEvent)
        .Method("Fine", &Guest::Fine);
}

void Guest::Created() {
    Listen(Events::kTaskStarted, this, &Guest::OnTaskStarted);
}

void Guest::FirstFrame() {
    GetTransform().SetPosition(Flattened(GetTransform().Position()) + kUp * kHeight);
}

void Guest::OnTaskStarted() {
    need = TaskManager::Instance().GetNeed<GuestMood>();
    Log::Error("Set {}", NameOf(need));
    Log::Error("Task started {}", NameOf(need));
    StartRoutine(behaviourType == 0 ? DinnerLoop() : ChatLoop());
}

void Guest::Frame() {
    // Without a mood, as before the task starts, the canvas and the animation stay as the scene
    // left them.
    if (!need) {
        return;
    }
    if (log) {
        Log::Error("Here {} {} {}", allRight, timer, need->level);
    }
    if (allRight) {
        need->Raise(kCheerUpFactor * need->speed * Time::Delta());
        // The timer stands still while a wish is open, so whoever waits for it must have set
        // `allRight` first.
        if (timer > 0) {
            timer -= Time::Delta();
        }
    } else if (need->level > 0) {
        need->level -= need->speed * Time::Delta();
    }
    canvasWants->SetActive(!allRight);
    anim->SetBool("Waiting", !allRight);
}

void Guest::OnAnimationEvent(const AnimationEvent& ev) {
    // A flag stays set once its event has come, so `Eat` can't miss an event between two of its
    // checks.
    takeFood = takeFood || ev.text == "TakeFood";
    eated = eated || ev.text == "Eated";
}

// Needs `allRight` to be true already, or `Frame` would not run the timer down. A fine that
// arrives meanwhile is charged against the time he has left.
Routine Guest::StayContent() {
    timer = kContentTime;
    while (timer > 0) {
        PayFine(fineTime, timer);
        co_await NextFrame();
    }
}

Routine Guest::AwaitNextWish() {
    allRight = true;
    co_await StayContent();
    allRight = false;
}

template <class Condition>
Routine Guest::WaitUntil(Condition served) {
    while (!served()) {
        // No timer runs while he waits for his wish, so a fine has to come out of his mood
        // instead.
        PayFineInMood(fineTime, *need);
        co_await NextFrame();
    }
    // Comes before the caller's `StayContent`, which depends on it.
    allRight = true;
    StopComplaining();
}

void Guest::StopComplaining() {
    StopAndForget(borredSound, SFXLibrary::instance->guestSad);
}

Routine Guest::DinnerLoop() {
    co_await NextFrame();
    const Ref<MainDish> dish = FindFirst<MainDish>();
    if (!need) {
        co_return;
    }
    while (true) {
        co_await AwaitNextWish();
        // A cake that is already there meets the wish before he voices it: no event, no complaint,
        // and the wait below ends at its first check.
        if (!dish->food) {
            EventManager::Instance().TriggerEvent(Events::kNewWish);
            borredSound = StartComplaining(SFXLibrary::instance->guestSad);
        }
        co_await WaitUntil([dish] { return static_cast<bool>(dish->food); });
        co_await Eat(dish->food);

        co_await StayContent();
        Destroy(dish->food);
    }
}

Routine Guest::Eat(Ref<SceneObject> cake) {
    anim->SetBool("Eating", true);
    ikControl->ikActive = false;
    // Clears what the previous meal left behind; otherwise both waits below would end at once and
    // the cake would vanish before he raised it.
    takeFood = false;
    eated = false;

    co_await Until([this] { return takeFood; });
    // `at` throws if the figure has fewer than two IK entries. The parent comes first because the
    // pose is relative to the hand's bone.
    cake->GetTransform().SetParent(ikControl->ikPrefs.at(kCakeHand).boneTransform);
    cake->GetTransform().SetLocalPose(kCakeInHand, Euler(kCakeTurn));

    co_await Until([this] { return eated; });
    Destroy(cake);
    anim->SetBool("Eating", false);
    ikControl->ikActive = true;
}

Routine Guest::ChatLoop() {
    Log::Error("Chat starts for {}", NameOf(need));
    co_await NextFrame();
    const Ref<DiningChair> chair = FindFirst<DiningChair>();
    Log::Error("Chat starts for {} at {}", NameOf(need), NameOf(chair));
    if (!need) {
        co_return;
    }
    while (true) {
        co_await AwaitNextWish();
        if (!chair->sitting) {
            EventManager::Instance().TriggerEvent(Events::kNewWish);
            borredSound = ComplainOnce(SFXLibrary::instance->guestSad);
        }
        // The chair counts only until this wait ends. After that he chats for 15 seconds and stays
        // content for 15 more in `AwaitNextWish`, whether or not it is still taken.
        co_await WaitUntil([chair] { return chair->sitting; });
        SFXPlayer::Instance().Play(SFXLibrary::instance->chatter);

        anim->SetBool("Chatting", true);
        co_await StayContent();
        anim->SetBool("Chatting", false);
    }
}

}  // namespace qh
