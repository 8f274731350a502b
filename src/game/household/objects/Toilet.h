#pragma once

#include "engine/scene/Component.h"

namespace qh {

class MyAudioSource;
class NeedForPee;
class SitPoint;
class Switcher;

/// Refills her toilet need while she sits on it, and then makes her get up.
class Toilet : public Component {
public:
    static void Describe(Description<Toilet>& toilet);

    void Frame() override;

    void OnSit();
    void OnStand();
    void PlaySound();

    Ref<Collider> col;  ///< Out of her way while she sits.
    Ref<Switcher> cap;  ///< On while the lid is open.
    Ref<SitPoint> potty;

private:
    /// Whether her time on the seat ends in this frame.
    bool AdvanceVisit();

    Ref<NeedForPee> need;  ///< Only while she sits.
    float timer = 0;       ///< Seconds left on the seat when there is no need.
    Ref<MyAudioSource> peeSound;
};

}  // namespace qh
