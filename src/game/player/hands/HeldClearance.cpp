#include "game/player/hands/HeldClearance.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace qh {
namespace {

constexpr float kLiftStep = 0.02F;  ///< Metres.
constexpr float kMostLift = 0.4F;   ///< Metres; deeper in, it is in a wall rather than on a top.
constexpr float kEasing = 0.08F;    ///< Seconds.

}  // namespace

void HeldClearance::Bind(Ref<Transform> handGoals) {
    goals = handGoals;
    restPos = goals->LocalPosition();
}

void HeldClearance::Keep(const SceneObject* held, const Ref<SceneObject>& her) {
    const float wanted = held != nullptr ? WantedLift(*held, her) : 0;
    lift = SpringTowards(lift, wanted, velocity, kEasing, Time::Delta());
    const Ref<Transform> parent = goals->Parent();
    const Vec3 up = parent ? parent->DirectionToLocal(kUp) : kUp;
    goals->SetLocalPosition(restPos + up * lift);
}

float HeldClearance::WantedLift(const SceneObject& held, const Ref<SceneObject>& her) {
    solids.Take(held);
    // As low as it may go: at rest, unless that is in something.
    for (float total = 0; total <= kMostLift; total += kLiftStep) {
        if (solids.AreClearOfFixedThings(kUp * (total - lift), her)) {
            return total;
        }
    }
    return 0;
}

}  // namespace qh
