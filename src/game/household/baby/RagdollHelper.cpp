/*
 * Moves a figure from animated to ragdolled to blendToAnim and back to animated. SetRagdolled
 * makes the first two changes, and AfterFrame makes the last once the get-up time has passed. The
 * animator and the physics bodies take turns: one is switched off whenever the other drives the
 * limbs.
 */
#include "game/household/baby/RagdollHelper.h"

#include "engine/animation/Animator.h"
#include "engine/data/Description.h"
#include "engine/physics/Body.h"
#include "engine/scene/Time.h"

namespace qh {

REGISTER_COMPONENT(RagdollHelper);

void RagdollHelper::Describe(Description<RagdollHelper>& helper) {
    helper.Field("ragdollToAnimationBlendTime", &RagdollHelper::ragdollToAnimationBlendTime)
        .Field("animationToGetUpTransitionTime", &RagdollHelper::animationToGetUpTransitionTime);
}

void RagdollHelper::FirstFrame() {
    anim = Get<Animator>();
    SetKinematic(true);
}

void RagdollHelper::AfterFrame() {
    const float returnTime = animationToGetUpTransitionTime + ragdollToAnimationBlendTime;
    // With the default times the state returns to animated 0.05 + 0.5 = 0.55 s after the ragdoll
    // ended.
    if (state == RagdollState::blendToAnim && Time::Now() - ragdollingEndTime >= returnTime) {
        state = RagdollState::animated;
    }
}

void RagdollHelper::SetRagdolled(bool value) {
    if (value && state == RagdollState::animated) {
        SetKinematic(false);
        anim->SetEnabled(false);
        state = RagdollState::ragdolled;
    } else if (!value && state == RagdollState::ragdolled) {
        // Read while the body still lies as it fell; once the animator is on again, it poses the
        // hips itself.
        const bool onItsBack = anim->Bone(HumanBone::Hips)->Forward().y > 0;
        SetKinematic(true);
        ragdollingEndTime = Time::Now();
        anim->SetEnabled(true);
        anim->SetBool(onItsBack ? "GetUpFromBack" : "GetUpFromBelly", true);
        state = RagdollState::blendToAnim;
    }
}

void RagdollHelper::SetKinematic(bool value) const {
    for (const Ref<Body>& body : Object().GetAllInChildren<Body>()) {
        body->SetKinematic(value);
        body->Halt();
    }
}

}  // namespace qh
