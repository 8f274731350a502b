/*
 * Moves the dog and holds the steps that its food and sleep routines share. The routines only
 * choose a target, a clip and a time to wait; Frame does the moving, through Walk until the target
 * is reached and through Settle afterwards, and then runs the timers down. The two sides meet in
 * fields such as reached, the timers, job and wannaShit, so a change to one of them on either side
 * affects the other.
 */
#include "game/household/characters/Dog.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/data/Description.h"
#include "engine/scene/Log.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "game/core/audio/MyAudioSource.h"
#include "game/core/audio/SFXLibrary.h"
#include "game/core/events/EventManager.h"
#include "game/household/characters/Complaints.h"
#include "game/household/needs/Fines.h"
#include "game/household/needs/NeedForDogFood.h"
#include "game/household/needs/NeedForSleep.h"
#include "game/household/tasks/TaskManager.h"

namespace qh {
namespace {

constexpr float kCrossFade = 0.5F;  ///< Seconds.
constexpr float kSettleRate = 3;    ///< Per second, of its turns and of its glide onto a point.
constexpr float kRestChance = 0.5F;
constexpr float kLongestRest = 2;      ///< Seconds.
constexpr float kLongestGlide = 0.5F;  ///< Metres; a longer one onto the carpet is worth a line in the log.

}  // namespace

REGISTER_COMPONENT(Dog);

void Dog::Describe(Description<Dog>& dog) {
    dog.Field("behaviourType", &Dog::behaviourType)
        .Field("speed", &Dog::speed)
        .Field("nose", &Dog::nose)
        .Field("canvasWants", &Dog::canvasWants)
        .Field("anim", &Dog::anim)
        .Field("idle", &Dog::idle)
        .Field("walk", &Dog::walk)
        .Field("lieDown", &Dog::lieDown)
        .Field("lieing", &Dog::lieing)
        .Field("sleeping", &Dog::sleeping)
        .Field("standUp", &Dog::standUp)
        .Field("eating", &Dog::eating)
        .Field("shitting", &Dog::shitting)
        .Field("waypoints", &Dog::waypoints)
        .Field("waitingPoint", &Dog::waitingPoint)
        .Field("feedingPoint", &Dog::feedingPoint)
        .Field("waitForSleepPoint", &Dog::waitForSleepPoint)
        .Field("sleepingPoint", &Dog::sleepingPoint)
        .Field("pooTemplate", &Dog::pooTemplate)
        .Field("peeTemplate", &Dog::peeTemplate)
        .Field("furTemplate", &Dog::furTemplate)
        .Field("hungryTimer", &Dog::hungryTimer)
        .Field("sleepTimer", &Dog::sleepTimer)
        .Method("Fine", &Dog::Fine)
        .Method("Hungry", &Dog::Hungry)
        .Method("Sleep", &Dog::Sleep)
        .Method("Play", &Dog::Play);
}

void Dog::Created() {
    // The dog lies there until kTaskStarted sets off one of the two loops.
    Play(lieing);
    Listen(Events::kTaskStarted, this, &Dog::OnTaskStarted);
}

void Dog::OnTaskStarted() {
    StartRoutine(behaviourType == 0 ? FoodLoop() : SleepLoop());
}

void Dog::Frame() {
    if (!reached && targetPoint) {
        Walk();
    } else {
        Settle();
    }
    CountDown();
}

// While the timer still runs, ending it makes the dog want its thing at once. A timer that has
// already run out means that the wish is there, so the need is set back instead.
void Dog::Fine(float /*time*/) {
    if (job == Job::Food && hungryTimer > 0) {
        hungryTimer = 0;
        // Cancels a pending relief. CountDown raises wannaShit only for a timer that it has itself
        // brought down from above 0.
        shitTimer = 0;
    } else if (job == Job::Food) {
        SetBack(TaskManager::Instance().GetNeed<NeedForDogFood>());
    } else if (sleepTimer > 0) {
        sleepTimer = 0;
    } else {
        SetBack(TaskManager::Instance().GetNeed<NeedForSleep>());
    }
}

void Dog::Play(const Asset<AnimationClip>& clip) const {
    if (!clip) {
        return;
    }
    Log::Error("Play {}", clip->name);
    // The fade picks the clip by its name, so the clip has to be added first.
    anim->Add(clip);
    anim->CrossFade(clip->name, kCrossFade);
}

void Dog::Walk() {
    Transform& self = GetTransform();
    // Height is left out, so a target above or below the dog can still be reached.
    const Vec3 way = Flattened(targetPoint->Position() - self.Position());
    const float distance = glm::length(way);
    const float step = speed * Time::Delta();
    // At 1.2 m/s and a frame of 0.05 s the step is 0.06 m, and the target counts as reached from
    // any nearer than that. The move below is cut to the distance left, so it is never longer than
    // the way to go.
    reached = distance < step;

    const Vec3 heading = steering.Heading(Normalized(way));
    self.SetPosition(self.Position() + heading * glm::min(step, distance));
    // A zero heading gives no direction to face, so the dog keeps its rotation.
    if (heading != Vec3(0)) {
        TurnTowards(RotationFacing(heading));
    }
}

// Runs when there is no walk to do, and acts only when the timer of the current job has run out.
// During rests on the route, and while job is None, it leaves the dog where it is.
void Dog::Settle() {
    if (job == Job::Sleep && sleepTimer <= 0) {
        if (fur) {
            TurnTowards(waitForSleepPoint->Rotation());
            return;
        }
        if (glm::distance(GetTransform().Position(), sleepingPoint->Position()) > kLongestGlide) {
            Log::Error("!!!");
        }
        // Each frame covers a share of what is left: at 0.02 s that is 3 * 0.02 = 6 percent, so
        // the dog slows down as it gets close.
        GetTransform().LerpTowards(*sleepingPoint, kSettleRate * Time::Delta());
    } else if (job == Job::Food && hungryTimer <= 0 && !wannaShit) {
        // Without the test of wannaShit, a dog that grows hungry while it relieves itself would
        // slide off to the dish.
        if (IsDishFull()) {
            // This glide is what brings the dog from the waiting point to a dish that has just
            // been filled; WaitForFood itself orders no walk.
            GetTransform().LerpTowards(*feedingPoint, kSettleRate * Time::Delta());
        } else {
            TurnTowards(waitingPoint->Rotation());
        }
    }
}

void Dog::TurnTowards(Quat rotation) const {
    GetTransform().SetRotation(Lerp(GetTransform().Rotation(), rotation, kSettleRate * Time::Delta()));
}

// A timer may end slightly below 0, which is why other code tests for `<= 0` rather than for 0.
void Dog::CountDown() {
    if (hungryTimer > 0) {
        hungryTimer -= Time::Delta();
    }
    if (sleepTimer > 0) {
        sleepTimer -= Time::Delta();
    }
    if (shitTimer > 0) {
        shitTimer -= Time::Delta();
        wannaShit = shitTimer <= 0;
    }
}

void Dog::HeadFor(Ref<Transform> point) {
    Play(walk);
    targetPoint = point;
    // Must be cleared for each new target, or a routine waiting for the arrival would go on at
    // once with the last walk's result.
    reached = false;
}

Routine Dog::WalkTo(Ref<Transform> point) {
    HeadFor(point);
    co_await Until([this] { return reached; });
}

// The timer is taken by reference because CountDown changes the field while this routine is
// suspended; a copy would never run out.
Routine Dog::Wander(const float& timer) {
    while (timer > 0) {
        // Also keeps the remainder below from dividing by zero.
        if (waypoints.empty()) {
            co_await StandAbout(timer);
            continue;
        }
        // Moves on before walking, so with four waypoints a fresh dog visits 1, 2, 3 and then 0.
        ind = (ind + 1) % waypoints.size();
        HeadFor(waypoints[ind]);
        // The timer is not part of this condition: a dog that grows hungry or sleepy on the way
        // finishes the leg first.
        co_await Until([this] { return reached || wannaShit; });
        if (wannaShit) {
            co_await Relieve();
            // Relieve has marked the target as reached to stop the dog, so the broken-off leg is
            // ordered again.
            co_await WalkTo(waypoints[ind]);
        }
        if (timer > 0 && Random::Value() < kRestChance) {
            Play(idle);
            // The rest never outlasts the timer: with 0.7 s left it takes 0.7 s, not 2.
            co_await Seconds(glm::min(timer, kLongestRest));
        }
        co_await NextFrame();
    }
}

Routine Dog::StandAbout(const float& timer) {
    Play(idle);
    // Either cause ends the wait; Wander then checks the timer and comes back here if there is
    // time left.
    co_await Until([this, &timer] { return timer <= 0 || wannaShit; });
    if (wannaShit) {
        co_await Relieve();
    }
}

// Returns with the sound and the wish display still on. The caller ends them, through StopWhining
// and by hiding canvasWants, once the wish is met.
Routine Dog::LieAndWhine() {
    canvasWants->SetActive(true);
    sadSound = StartComplaining(SFXLibrary::instance->dogSad);
    EventManager::Instance().TriggerEvent(Events::kNewWish);
    Play(lieDown);
    co_await Seconds(kPostureChange);
    Play(lieing);
}

// Also called from Disabled, so that the repeating sound does not outlast the dog's activity.
void Dog::StopWhining() {
    StopAndForget(sadSound, SFXLibrary::instance->dogSad);
}

}  // namespace qh
