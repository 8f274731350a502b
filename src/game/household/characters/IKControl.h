#pragma once

#include <vector>

#include "engine/animation/HumanBone.h"
#include "engine/animation/InverseKinematics.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"

namespace qh {

class Animator;

/// Eases the hands and feet of a figure onto their targets and off again. Its object also has the solver.
class IKControl : public Component {
public:
    struct IKPrefs {
        static void Describe(Description<IKPrefs>& prefs);

        Limb ikGoal = Limb::LeftFoot;
        HumanBone bone = HumanBone::Hips;  ///< The bone that should reach the target.
        Ref<Transform> target;
        Ref<Transform> boneTransform;  ///< That of `bone`, unless the scene names another object.
        bool active = false;
        float weight = 0;
    };

    static void Describe(Description<IKControl>& control);

    void FirstFrame() override;
    void Frame() override;
    void AfterFrame() override;

    /// Switches the first entry with that goal and returns it; null when there is none.
    IKPrefs* SetIKState(Limb goal, bool state);
    using Component::GetTransform;
    Ref<Transform> GetTransform(HumanBone bone) const;

    bool ikActive = true;
    std::vector<IKPrefs> ikPrefs;
    Callback<const IKPrefs&> onCanNotReach;

private:
    void Aim(const IKPrefs& prefs) const;

    Ref<Animator> animator;
    Ref<InverseKinematics> solver;
};

}  // namespace qh
