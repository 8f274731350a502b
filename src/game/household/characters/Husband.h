#pragma once

#include "engine/scene/Component.h"
#include "game/player/interfaces/IAppropriatanceProvider.h"

namespace qh {

class AbilityInterfaceApplyItem;
class Animator;
class SoundSource;
class CoffeeCup;
class HusbandMood;
class InverseKinematics;
class MyAudioSource;

/// The husband at the desk. He types until he runs out of patience, and only a cup of coffee calms him.
class Husband : public Component, public IAppropriatanceProvider {
public:
    static void Describe(Description<Husband>& husband);

    void Created() override;
    void FirstFrame() override;
    void Frame() override;
    void Disabled() override;

    /// Any cup will do, whatever is in it.
    bool IsAppropriate(Ref<Item> item) const override;
    void TakeItem(Ref<Item> item);
    void OnItemReleased();
    void Fine(float time) { fineTime = time; }
    void ContinueTyping() const;

    Ref<Animator> anim;
    Ref<InverseKinematics> ikController;
    Ref<Transform> ikTarget;  ///< His left hand follows it.
    Vec3 shift{0};            ///< From the cup to `ikTarget`, in the world's axes.
    Ref<Transform> mouth;     ///< The cup's pose while he drinks.
    Ref<AbilityInterfaceApplyItem> applyInterface;
    Ref<SceneObject> canvasWants;
    Ref<SoundSource> typing;

    float calmTimer = 10;  ///< Seconds.
    float fineTime = 0;    ///< Seconds that her pass-out has yet to cost him.
    bool angry = false;
    Ref<CoffeeCup> currCup;

private:
    void OnTaskStarted();
    void SetAngry(bool value);
    void Drink();
    void ThrowCup();
    void LosePatience();
    void Rage();

    Ref<HusbandMood> need;
    float targetWeight = 0;
    float weight = 0;      ///< Of his left hand's goal.
    bool hold = false;     ///< She has let go of the cup, and he is drinking.
    float holdTimer = 0;   ///< Seconds until he throws the cup.
    float angryTimer = 0;  ///< Seconds until the next outburst.
    Ref<MyAudioSource> angrySound;
    Ref<MyAudioSource> drinkingSound;
};

}  // namespace qh
