#pragma once

#include "engine/animation/AnimationEvent.h"
#include "engine/data/CallbackList.h"
#include "engine/scene/Component.h"

namespace qh {

/// Passes the events of its object's animation clips on to a callback list.
class AnimationEventListener : public Component, public AnimationEventReceiver {
public:
    static void Describe(Description<AnimationEventListener>& listener);

    void OnAnimationEvent(const AnimationEvent& ev) override { onEvent.Invoke(ev); }

    CallbackList<const AnimationEvent&> onEvent;
};

}  // namespace qh
