#pragma once

#include "engine/animation/AnimationEvent.h"
#include "engine/scene/Component.h"

namespace qh {

class Animator;
class GuestMood;
class IKControl;
class MainDish;
class MyAudioSource;

/// A visitor at the dining table who wants cake, or her company, again and again. He moves his mood's level himself.
class Guest : public Component, public AnimationEventReceiver {
public:
    static void Describe(Description<Guest>& guest);

    void Created() override;
    void FirstFrame() override;
    void Frame() override;
    void Disabled() override { StopComplaining(); }

    void OnAnimationEvent(const AnimationEvent& ev) override;
    void Fine(float time) { fineTime = time; }

    int behaviourType = 0;  ///< 0 wants dinner; anything else wants a chat.
    Ref<SceneObject> canvasWants;
    Ref<Animator> anim;
    Ref<IKControl> ikControl;  ///< The cake hangs from the bone of its second entry.
    bool log = false;

    float timer = 0;        ///< Seconds for which he stays content.
    bool allRight = false;  ///< His wish is met.
    float fineTime = 0;     ///< Seconds that her pass-out has yet to cost him.

private:
    void OnTaskStarted();
    Routine DinnerLoop();
    Routine Eat(Ref<SceneObject> cake);
    Routine ChatLoop();
    Routine StayContent();
    Routine AwaitNextWish();
    template <class Condition>
    Routine WaitUntil(Condition served);
    void StopComplaining();

    Ref<GuestMood> need;
    Ref<MyAudioSource> borredSound;
    bool takeFood = false;
    bool eated = false;
};

}  // namespace qh
