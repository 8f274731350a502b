#pragma once

#include "engine/ui/ScreenTarget.h"
#include "game/core/StepOrder.h"

namespace qh {

class Camera;

/// Keeps a box over each of its targets that is in view, and an arrow at the screen's edge for each that is not.
class OffScreenIndicator : public Component {
public:
    static constexpr int kStepOrder = StepOrder::kMarkers;

    static void Describe(Description<OffScreenIndicator>& indicators);

    void Created() override { MeasureScreen(); }
    void AfterFrame() override;

    /// Gives `target` an indicator and lists it. With `overrideSameTargetObj` it replaces an entry for the same
    /// transform, and with `reuseIndicator` it then also takes over that entry's indicator.
    void AddTarget(ScreenTarget& target, const SceneObject& indicatorTemplate, bool overrideSameTargetObj,
                   bool reuseIndicator);

    float screenBoundOffset = 1;  ///< The share of half the screen that arrows may use.
    bool updateScreenBounds = false;
    bool useParentRectForPosition = true;
    std::vector<ScreenTarget> Targets;

private:
    void MeasureScreen();
    void Place(const ScreenTarget& target);

    Ref<Camera> mainCamera;
    Vec2 screenCentre;
    Vec2 screenBounds;
};

}  // namespace qh
