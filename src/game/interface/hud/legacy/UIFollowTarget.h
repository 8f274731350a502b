#pragma once

#include "engine/scene/Component.h"

namespace qh {

class Camera;
class Rect;

/// An arrow, anchored at the middle of its canvas, that follows one target and stops short of the screen's edge.
class UIFollowTarget : public Component {
public:
    static void Describe(Description<UIFollowTarget>& arrow);

    void Created() override;
    void Frame() override;

    Ref<Transform> player;
    Ref<Transform> target;

private:
    /// Where the target's bearing on the floor meets the edge of the canvas, with straight ahead at the top.
    Vec2 EdgePoint(Vec2 canvasSize) const;
    void Point(Vec2 position, Vec2 limit) const;

    Ref<Camera> mainCamera;
    Ref<Rect> rt;
    float screeWidth = 0;  ///< Canvas units, as is the height.
    float screenHeight = 0;
};

}  // namespace qh
