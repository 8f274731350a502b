#pragma once

#include "engine/scene/Component.h"

namespace qh {

class Animator;

/// Switches a figure between its animation and a limp body.
class RagdollHelper : public Component {
public:
    enum class RagdollState { animated, ragdolled, blendToAnim };

    static void Describe(Description<RagdollHelper>& helper);

    void FirstFrame() override;
    void AfterFrame() override;

    /// Still true while the animation is taking over again.
    bool IsRagdolled() const { return state != RagdollState::animated; }
    /// While the animation is taking over, a request to go limp is ignored.
    void SetRagdolled(bool value);

    RagdollState state = RagdollState::animated;
    float ragdollToAnimationBlendTime = 0.5F;      ///< Seconds.
    float animationToGetUpTransitionTime = 0.05F;  ///< Seconds before the blend counts.

private:
    void SetKinematic(bool value) const;

    Ref<Animator> anim;
    double ragdollingEndTime = 0;
};

}  // namespace qh
