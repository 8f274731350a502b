/*
 * Registers the component and describes `onEvent` by name; the forwarding itself happens inline in
 * the header.
 */
#include "game/core/behaviours/AnimationEventListener.h"

#include "engine/data/Description.h"

namespace qh {

REGISTER_COMPONENT(AnimationEventListener);

void AnimationEventListener::Describe(Description<AnimationEventListener>& listener) {
    listener.Field("onEvent", &AnimationEventListener::onEvent);
}

}  // namespace qh
