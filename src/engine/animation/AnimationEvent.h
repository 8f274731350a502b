#pragma once

#include <string>

#include "engine/scene/Ref.h"

namespace qh {

class SceneObject;

/// A note that a clip raises when it passes a certain time.
struct AnimationEvent {
    std::string text;
    float number = 0;
    int integer = 0;
    Ref<SceneObject> object;
};

/// Implemented by components that want the events of the clips playing on their own object.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;

    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

}  // namespace qh
