#pragma once

#include "engine/scene/Component.h"

namespace qh {

class AbilityInterface;
class Baby;
class InverseKinematics;

/// Lifts the baby with both hands and keeps it in her arms. This carry never ends.
class BabyTaker : public Component {
public:
    static void Describe(Description<BabyTaker>& taker);

    void Frame() override;

    /// Does nothing for anything but an `InterfaceTakeBaby`.
    void Take(Ref<AbilityInterface> babyInterface);

    Ref<Baby> baby;
    Ref<InverseKinematics> ikControl;
    Ref<Transform> leftHand;  ///< The solver's goals.
    Ref<Transform> rightHand;
    Ref<Transform> leftHandHandlePos;  ///< Where her hands are during the carry.
    Ref<Transform> rightHandHandlePos;
    Ref<Transform> babyPos;

private:
    Routine Carry(Ref<Transform> leftHandler, Ref<Transform> rightHandler);

    float targetWeight = 0;
    float currWeight = 0;
};

}  // namespace qh
