#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "game/core/StepOrder.h"

namespace qh {

class CameraController;
class MomStress;
class Picture;

/// Reddens the edges of the screen and shakes the view as her calm runs out.
class Shaker : public Component {
public:
    static constexpr int kStepOrder = StepOrder::kShaker;

    static void Describe(Description<Shaker>& shaker);

    void Created() override;
    void FirstFrame() override;
    void AfterFrame() override;

    Ref<Picture> red;
    std::vector<Ref<Picture>> veins;
    Color color;
    float level = -1;  ///< Stands in for the calm on a day without that need; only a positive one has an effect.
    float ampMult = 0.5F;

private:
    void OnTaskStarted();
    void Tint(float alpha);
    void Shake(float amplitude) const;
    void Settle() const;

    Ref<MomStress> stress;
    Ref<CameraController> cam;
    Vec3 camPos{0};  ///< The local pose of the camera's target at rest.
    Quat camRot = kNoRotation;
};

}  // namespace qh
