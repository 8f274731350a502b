#pragma once

#include "engine/data/Assets.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "game/core/events/EventData.h"

namespace qh {

class Animator;
class SoundSource;
class BabyBottle;
class BabyPowder;
class InterfaceProvider;
class Item;
class Pacifier;
class RagdollHelper;
class Toy;
struct SoundClip;

/// The baby. It takes what it is given, reports that as a "BabyEvent", and laughs or cries a moment later.
class Baby : public Component {
public:
    static void Describe(Description<Baby>& baby);

    void Created() override;
    void FirstFrame() override;
    void Frame() override;
    void AfterFrame() override;

    /// The stages of being carried, wired to its `Item`.
    void OnStartTake();
    void BeforeTake();
    void Taked();
    void Released();

    void Lie();
    void Sit();
    void Ragdoll();
    void SetPosition();
    /// Shuts its eyes until it is next laid down or seated.
    void FallAsleep();

    /// Always in the open house; during a day, only while a wish is open.
    bool ShouldPlayEmotion() const;
    void CheckWish();
    void Happy();
    void Cry();
    void Sad();
    void Talk();

    void ApplyItem(Ref<Item> item);
    void Spit();
    void SpitBottle();
    void TakeOfDiaper();
    void TakeOnDiaper();

    inline static Ref<Baby> instance;

    Ref<SoundSource> audioSource;
    Asset<SoundClip> clipSad;
    Asset<SoundClip> clipHappy;
    Asset<SoundClip> clipCry;
    Asset<SoundClip> clipTalk;
    Ref<SceneObject> myPacifier;  ///< Shown while it sucks one.
    Ref<Transform> bottlePlace;
    Ref<Transform> toyParent;
    Ref<SceneObject> diaper;  ///< Shown while it wears one.
    Ref<Item> usedDiaperTemplate;
    Ref<Item> freshDiaperTemplate;
    Ref<InterfaceProvider> diaperInterface;  ///< Through which she takes the worn nappy off.
    Ref<SceneObject> wishCanvas;
    Ref<SceneObject> wishCanvasLie;

    bool ragdolled = false;
    bool wet = false;
    bool happy = false;     ///< Set by a satisfied wish, until it has laughed.
    bool onHands = false;   ///< She is carrying it.
    Ref<Item> currItem;     ///< What it holds; she may not take that.
    Callback<> onReleased;  ///< The placement that a piece of furniture is waiting to carry out.

private:
    enum class Posture { Lying, Seated };  ///< The values of the animator's "StateMain".

    static constexpr float kReactionTime = 0.1F;  ///< Seconds from giving a thing back to laughing or crying.

    void OnNewWish(std::string_view name, const EventData& data);
    void OnWishSatisfied();
    void OnWishUnSatisfied();
    void TakePosture(Posture posture, Ref<SceneObject> canvas, Ref<SceneObject> otherCanvas);
    void FollowLimpBody();

    void ScheduleEmotion(float seconds);
    void ShowEmotion(const std::string& trigger, const Asset<SoundClip>& clip);
    /// Sends "BabyEvent". No task judges it in the open house, so there `pleased` decides.
    void Report(std::string_view kind, EventValue value, bool pleased);

    void ReleaseThen(Ref<Item> item, void (Baby::*step)(Ref<Item>));
    void Suck(Ref<Item> item);
    void Drink(Ref<Item> item);
    void PlayWith(Ref<Item> item);
    void AlignToy() const;
    void ThrowToy();
    void SpitOut(const Component& item) const;

    void GetWet();
    void OfferDiaper(Ref<Item> diaperTemplate);
    void BePowdered(BabyPowder& powder);

    Ref<Animator> animator;
    Ref<RagdollHelper> ragdoll;
    Ref<Transform> hips;
    Ref<SceneObject> currentCanvas;
    Ref<Item> currDiaperTemplate;  ///< What she gets when she takes the worn nappy off.
    Vec3 diaperScale{1};
    Ref<Pacifier> pacifier;
    Ref<BabyBottle> bottle;  ///< Only while it drinks.
    Ref<Toy> currToy;
    Vec3 toyScale{1};
    float toyTimer = 0;        ///< Seconds until it throws the toy away.
    float checkWishTimer = 0;  ///< Seconds until the next emotion; 0 for none.
    int emotionCounter = 0;
    bool btnThrowState = false;
    bool btnPutState = false;
};

}  // namespace qh
