#pragma once

#include "engine/scene/Component.h"

namespace qh {

class Camera;

/// Keeps a label in the world above its parent and turned to the camera.
class ToCameraViewer : public Component {
public:
    static void Describe(Description<ToCameraViewer>& viewer);

    void Created() override;
    void Frame() override;

    Ref<Camera> cam;             ///< The main camera, if not set.
    float height = 0;            ///< Metres above the parent.
    bool inverse = false;        ///< Faces away from the camera instead.
    bool scaleWithDist = false;  ///< Grows when it is far away, so that it stays readable.
    bool freezeXZ = false;       ///< Stays straight above the parent.

private:
    Vec3 originalScale{1};
};

}  // namespace qh
