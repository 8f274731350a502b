#pragma once

#include <vector>

#include "engine/data/Assets.h"
#include "engine/scene/Component.h"
#include "game/household/characters/DogSteering.h"

namespace qh {

struct AnimationClip;
class ClipPlayer;
class DogDish;
class MyAudioSource;

/// Wanders along its route, and now and then wants either food or a clean carpet to sleep on. Without a day it only
/// lies there.
class Dog : public Component {
public:
    static void Describe(Description<Dog>& dog);

    void Created() override;
    void PhysicsStep() override { steering.Probe(*nose); }
    void Frame() override;
    void Disabled() override { StopWhining(); }

    /// Her pass-out brings its wish forward, or sets its need back when it has the wish already.
    void Fine(float time);
    void Hungry() { hungryTimer = 0; }
    void Sleep() { sleepTimer = 0; }
    void Play(const Asset<AnimationClip>& clip) const;

    int behaviourType = 0;  ///< 0 wants food; anything else wants sleep.
    float speed = 1.2F;     ///< Metres per second.
    Ref<Transform> nose;    ///< The obstacle probes start from it.
    Ref<SceneObject> canvasWants;

    Ref<ClipPlayer> anim;
    Asset<AnimationClip> idle;
    Asset<AnimationClip> walk;
    Asset<AnimationClip> lieDown;
    Asset<AnimationClip> lieing;
    Asset<AnimationClip> sleeping;
    Asset<AnimationClip> standUp;
    Asset<AnimationClip> eating;
    Asset<AnimationClip> shitting;

    std::vector<Ref<Transform>> waypoints;
    Ref<Transform> waitingPoint;       ///< Beside the empty dish.
    Ref<Transform> feedingPoint;       ///< The dish's own, when there is a dish.
    Ref<Transform> waitForSleepPoint;  ///< Beside the carpet with fur on it.
    Ref<Transform> sleepingPoint;

    Ref<SceneObject> pooTemplate;
    Ref<SceneObject> peeTemplate;
    Ref<SceneObject> furTemplate;

    float hungryTimer = 20;  ///< Seconds.
    float sleepTimer = 20;   ///< Seconds.
    Ref<SceneObject> fur;    ///< What lies on the carpet, if anything.

private:
    enum class Job { None, Food, Sleep };

    static constexpr float kPostureChange = 0.5F;  ///< Seconds to lie down or to stand up.

    /// The loops also run on days without their need.
    template <class Kind>
    static void SetFlag(const Ref<Kind>& need, bool Kind::*flag, bool value) {
        if (need) {
            (*need).*flag = value;
        }
    }

    void OnTaskStarted();
    void Walk();
    void Settle();
    void TurnTowards(Quat rotation) const;
    void CountDown();
    void HeadFor(Ref<Transform> point);
    Routine WalkTo(Ref<Transform> point);
    /// Follows the route for as long as `timer`, one of its own, runs.
    Routine Wander(const float& timer);
    Routine StandAbout(const float& timer);
    Routine LieAndWhine();
    void StopWhining();

    Routine FoodLoop();
    bool IsDishFull() const;
    Routine WaitForFood();
    Routine Eat();
    Routine Relieve();

    Routine SleepLoop();
    Routine GetUpForCarpet();
    Routine Nap();

    Job job = Job::None;
    DogSteering steering;
    size_t ind = 0;  ///< Of the current waypoint.
    Ref<Transform> targetPoint;
    bool reached = false;
    Ref<DogDish> dish;
    float shitTimer = 0;  ///< Seconds until it has to relieve itself; 0 when nothing is pending.
    bool wannaShit = false;
    Ref<MyAudioSource> sadSound;
};

}  // namespace qh
