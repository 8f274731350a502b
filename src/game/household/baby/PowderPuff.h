#pragma once

#include "engine/data/Assets.h"
#include "engine/scene/Component.h"

namespace qh {

struct AnimationClip;

/// An item that is shaken out over something: it puffs when the hand's clip has tipped it.
class PowderPuff : public Component {
public:
    static void Describe(Description<PowderPuff>& puff);

    void Use();
    void DoUse();

    Asset<AnimationClip> clip;         ///< For her right hand. Whoever is powdered plays it.
    Ref<SceneObject> powderParticles;  ///< Hidden; copied for each puff.

private:
    Routine Puff();

    RoutineHandle use;  ///< Runs while a puff is due.
};

}  // namespace qh
