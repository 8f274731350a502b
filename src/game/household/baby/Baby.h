#pragma once

#include "engine/data/Assets.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "game/core/events/EventData.h"

namespace qh {

class Animator;
class AudioSource;
class BabyBottle;
class InterfaceProvider;
class Item;
class Pacifier;
class RagdollHelper;
class Toy;
struct AudioClip;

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

    Ref<AudioSource> audioSource;
    Asset<AudioClip> clipSad;
    Asset<AudioClip> clipHappy;
    Asset<AudioClip> clipCry;
    Asset<AudioClip> clipTalk;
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
    void OnNewWish(std::string_view name, const EventData& data);
    void OnWishSatisfied();
    void OnWishUnSatisfied();

    Ref<Animator> animator;
    Ref<RagdollHelper> ragdoll;
    Ref<SceneObject> currentCanvas;
    Ref<Item> currDiaperTemplate;
    Vec3 diaperScale{1};
    Ref<Pacifier> pacifier;
    Ref<BabyBottle> bottle;
    Ref<Toy> currToy;
    Vec3 toyScale{1};
    float toyTimer = 0;        ///< Seconds until it throws the toy away.
    float checkWishTimer = 0;  ///< Seconds until the next emotion; 0 for none.
    int emotionCounter = 0;
    bool btnThrowState = false;
    bool btnPutState = false;
};

}  // namespace qh
