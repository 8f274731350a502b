#pragma once

#include "engine/scene/Component.h"
#include "game/player/interfaces/IAppropriatanceProvider.h"

namespace qh {

class BabyFood;
class BottlePacifier;
class DirtyScript;
class Milk;
class MyAudioSource;

/// The feeding bottle. It takes formula, milk and a teat in any order, and spills when it is tipped over without one.
class BabyBottle : public Component, public IAppropriatanceProvider {
public:
    static void Describe(Description<BabyBottle>& bottle);

    void Frame() override;
    void Disabled() override { LeaveStream(); }
    void TriggerEntered(Ref<Collider> other) override;
    void TriggerLeft(Ref<Collider> other) override;

    /// Whether it is filled and closed, and both it and its teat are clean.
    bool IsAppropriateForUse() const;
    bool WithPacifier() const { return static_cast<bool>(pacifier); }
    /// The baby has drunk it.
    void Use();

    /// A teat or the formula.
    bool IsAppropriate(Ref<Item> item) const override;
    void ApplyItem(Ref<Item> item);
    /// Does nothing when it has a teat already.
    void PutOnPacifier(Ref<BottlePacifier> teat);
    /// Puts the teat back on its place.
    void FixPacifier() const;
    void PacifierRemoved() { pacifier = nullptr; }
    void Check() const;

    Ref<Transform> pacifierPlace;
    bool withFood = false;
    bool withWater = false;
    Ref<DirtyScript> ds;
    Ref<SceneObject> milkLevel;
    Ref<BottlePacifier> pacifier;  ///< The teat on it.

private:
    static constexpr float kSpillTime = 0.25F;  ///< Seconds.

    void TakeTeatFromHand(Ref<BottlePacifier> teat);
    void OnItemReleased();
    void ShakeIn(BabyFood& formula);
    void Fill(Ref<Milk> stream);
    void LeaveStream();
    void AnnounceIfReady(bool wasFit);

    float timer = kSpillTime;  ///< Seconds until it spills.
    Ref<Milk> milk;            ///< The stream that it is in.
    Ref<MyAudioSource> waterSound;
};

}  // namespace qh
