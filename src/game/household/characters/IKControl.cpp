/*
 * Blends the limbs of a figure between their animation and their IK targets. `Frame` eases each
 * entry's weight and `Aim` hands it to the solver, together with the target. `AfterFrame` then
 * measures how far each bone is from its target and reports those that fall short. An entry takes
 * hold only if both its own `active` and the common `ikActive` are set.
 */
#include "game/household/characters/IKControl.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/data/Description.h"
#include "engine/scene/Time.h"

namespace qh {
namespace {

constexpr float kFadeInRate = 3;       ///< Per second.
constexpr float kFadeOutRate = 10;     ///< Per second.
constexpr float kCloseEnough = 0.05F;  ///< Metres.

}  // namespace

REGISTER_COMPONENT(IKControl);

void IKControl::IKPrefs::Describe(Description<IKPrefs>& prefs) {
    prefs.Field("ikGoal", &IKPrefs::ikGoal)
        .Field("bone", &IKPrefs::bone)
        .Field("target", &IKPrefs::target)
        .Field("boneTransform", &IKPrefs::boneTransform)
        .Field("active", &IKPrefs::active)
        .Field("weight", &IKPrefs::weight);
}

void IKControl::Describe(Description<IKControl>& control) {
    control.Field("ikActive", &IKControl::ikActive).Field("ikPrefs", &IKControl::ikPrefs);
}

void IKControl::FirstFrame() {
    // Must come before the loop, because `GetTransform` looks the bones up through the animator.
    animator = Get<Animator>();
    solver = Get<InverseKinematics>();
    for (IKPrefs& prefs : ikPrefs) {
        if (!prefs.boneTransform) {
            prefs.boneTransform = GetTransform(prefs.bone);
        }
    }
}

void IKControl::Frame() {
    for (IKPrefs& prefs : ikPrefs) {
        const bool wanted = ikActive && prefs.active;
        // Letting go is faster than reaching: at 0.02 seconds a frame, a weight covers 0.06 of the
        // way up but 0.2 of the way down.
        prefs.weight = Lerp(prefs.weight, wanted ? 1.0F : 0.0F, (wanted ? kFadeInRate : kFadeOutRate) * Time::Delta());
        if (animator && solver) {
            Aim(prefs);
        }
    }
}

void IKControl::Aim(const IKPrefs& prefs) const {
    LimbGoal& goal = solver->Goal(prefs.ikGoal);
    goal.target = prefs.target;
    goal.positionWeight = prefs.weight;
    goal.rotationWeight = prefs.weight;
    if (!ikActive) {
        // The look is cut at once, while the limbs fade out. This class doesn't raise it again.
        solver->lookWeight = 0;
    }
}

void IKControl::AfterFrame() {
    if (!ikActive || !onCanNotReach) {
        return;
    }
    for (const IKPrefs& prefs : ikPrefs) {
        if (prefs.target && prefs.boneTransform &&
            glm::distance(prefs.target->Position(), prefs.boneTransform->Position()) > kCloseEnough) {
            // Neither `active` nor `weight` is tested, so a limb that is still on its way is
            // reported too, every frame. The handler must not add or remove entries, since the
            // loop is still going through them.
            onCanNotReach(prefs);
        }
    }
}

IKControl::IKPrefs* IKControl::SetIKState(Limb goal, bool state) {
    const auto found = std::ranges::find(ikPrefs, goal, &IKPrefs::ikGoal);
    if (found == ikPrefs.end()) {
        return nullptr;
    }
    found->active = state;
    // Points into the vector, so it must not be kept once entries are added or removed.
    return &*found;
}

Ref<Transform> IKControl::GetTransform(HumanBone bone) const {
    return animator ? animator->Bone(bone) : nullptr;
}

}  // namespace qh
