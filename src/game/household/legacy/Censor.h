#pragma once

#include "engine/scene/Component.h"

namespace qh {

class Camera;
class Visual;

/// Keeps its object between the camera and a target, as a cover.
class Censor : public Component {
public:
    static void Describe(Description<Censor>& censor);

    void FirstFrame() override;
    void Frame() override;

    Ref<Transform> target;
    Ref<SceneObject> activator;  ///< No cover is needed while this is shown.
    Ref<Visual> rend;
    float dist = 0;  ///< Metres from the target towards the camera.

private:
    Ref<Camera> cam;
};

}  // namespace qh
