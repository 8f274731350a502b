#pragma once

#include "game/household/objects/DirtyScript.h"
#include "game/player/interfaces/IAppropriatanceProvider.h"

namespace qh {

class Coffee;
class CoffeeBag;
class MyAudioSource;

/// A cup. The kettle fills it, a bag turns its water into coffee, and tipping it far over is drinking it.
class CoffeeCup : public Component, public IAppropriatanceProvider {
public:
    static void Describe(Description<CoffeeCup>& cup);

    void FirstFrame() override;
    void PhysicsStep() override;
    void Frame() override;
    void Disabled() override;
    void TriggerEntered(Ref<Collider> other) override;
    void TriggerStayed(Ref<Collider> other) override;
    void TriggerLeft(Ref<Collider> other) override;

    bool IsClean() const { return qh::IsClean(ds); }
    /// A bag, while it has none.
    bool IsAppropriate(Ref<Item> item) const override;
    /// Takes the bag, out of her hand if it is there.
    void Apply(Ref<Item> item);
    void DoApply(Ref<CoffeeBag> bag);

    Ref<CoffeeBag> myBag;
    Ref<Transform> targetPoint;  ///< The bag's pose; a child of the cup.
    Ref<Coffee> coffee;
    Ref<DirtyScript> ds;

private:
    void PlaceBag() const;
    void DissolveSoakedBag();
    void Drink();
    void StopFillingSound();
    void StopDrinkingSound();

    Ref<Collider> waterCollider;  ///< The kettle's stream, while the cup is in it.
    Ref<MyAudioSource> waterSound;
    Ref<MyAudioSource> drinkingSound;
    bool applied = false;  ///< This drink has counted against the toilet need.
};

}  // namespace qh
