#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "game/player/hands/Solids.h"

namespace qh {

class SceneObject;
class Transform;

/// Lifts her hands' goals, and so what she holds, out of the furniture that it would sink into as she looks down at
/// a counter or a table, and lowers them again once it is clear.
class HeldClearance {
public:
    /// The goals' present local position is their rest.
    void Bind(Ref<Transform> handGoals);
    /// Every frame. `held` is what hangs from her view, if anything; `her` is left out of the search.
    void Keep(const SceneObject* held, const Ref<SceneObject>& her);

private:
    /// Metres above their rest at which the goals hold it clear of everything fixed; 0 when no lift in reach does.
    float WantedLift(const SceneObject& held, const Ref<SceneObject>& her);

    Ref<Transform> goals;
    Vec3 restPos{0};
    float lift = 0;  ///< Metres.
    float velocity = 0;
    Solids solids;  ///< Of what she holds.
};

}  // namespace qh
