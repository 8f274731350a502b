/*
 * Eases a factor back and forth between 1 and `scale` in real time and multiplies the object's
 * first size by it, which is put back on disabling or deletion.
 */
#include "game/interface/hud/ScaleAnimation.h"

#include "engine/data/Description.h"
#include "engine/scene/Time.h"

namespace qh {
namespace {

constexpr float kRate = 5;  ///< Per second.
constexpr float kArrived = 0.01F;

}  // namespace

REGISTER_COMPONENT(ScaleAnimation);

void ScaleAnimation::Describe(Description<ScaleAnimation>& animation) {
    animation.Field("scale", &ScaleAnimation::scale).Method("Delete", &ScaleAnimation::Delete);
}

void ScaleAnimation::FirstFrame() {
    targetScale = scale;
    originalScale = GetTransform().LocalScale();
}

void ScaleAnimation::Frame() {
    s = Lerp(s, targetScale, kRate * Time::RealDelta());
    GetTransform().SetLocalScale(originalScale.value_or(Vec3(1)) * s);
    // Easing does not land exactly on its target, so being near counts: with 1.1 it turns back
    // above 1.09 and grows again below 1.01.
    if (std::abs(s - targetScale) < kArrived) {
        targetScale = targetScale == 1 ? scale : 1;
    }
}

void ScaleAnimation::Disabled() {
    RestoreScale();
}

void ScaleAnimation::Delete() {
    RestoreScale();
    Destroy(this);
}

void ScaleAnimation::RestoreScale() {
    // Empty if the component is disabled before its first frame; nothing has been scaled then.
    if (originalScale) {
        GetTransform().SetLocalScale(*originalScale);
    }
}

}  // namespace qh
