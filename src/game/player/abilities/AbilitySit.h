#pragma once

#include "game/player/abilities/Ability.h"

namespace qh {

class SitPoint;

/// Walks the player onto a seat, and off it again when she pushes the joystick. Every new sit starts from the step up.
class AbilitySit : public Ability {
public:
    static void Describe(Description<AbilitySit>& ability);

    void FirstFrame() override {}
    void Frame() override;
    bool StartInteraction() override { return StartOnLiveInterface(); }
    void OnInteractedWith(Ref<AbilityInterface> interface) override;

    /// Does nothing when she is standing, or getting up already.
    void Stand();
    /// From her first step towards a seat until she walks freely again.
    bool IsSeated() const { return phase != Phase::Free; }

private:
    enum class Phase { SteppingUp, Seated, SteppingBack, Free };

    /// Whether the step is over.
    bool StepToAccessPoint();
    void RestOnSeat();
    void Begin(Phase next);
    void SetWalking(bool allowed) const;

    Ref<SitPoint> sitPoint;
    Ref<Transform> point1;  ///< The access point.
    Ref<Transform> point2;  ///< The seat.
    Phase phase = Phase::Free;
    float timer = 0;   ///< Seconds in this phase.
    float timer2 = 0;  ///< Seconds for which the joystick has been pushed.
};

}  // namespace qh
