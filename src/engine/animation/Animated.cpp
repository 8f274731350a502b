/*
 * Carries out the part of a frame that animation components share: advance the clips, write the
 * pose, then raise the events passed on the way. `Animate` and `CatchUp` both go through `Run`,
 * the latter with no time. The derived `Advance` feeds the mixer and calls `Pass`, which only
 * queues events in `dueEvents` until the mixer has written.
 */
#include "engine/animation/Animated.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/data/Description.h"
#include "engine/scene/Time.h"

namespace qh {

void Animated::Describe(Description<Animated>& animated) {
    animated.Field("speed", &Animated::speed).Field("unscaledTime", &Animated::unscaledTime);
}

void Animated::Enabled() {
    animation::Enlist(*this);
}

void Animated::Disabled() {
    // Makes the next `Advance` see no pose, and lets `CatchUp` act again after the next enabling.
    posed = false;
    mixer.Reset();
}

void Animated::Animate() {
    // A negative speed counts as 0, because `Pass` finds events only when time moves forwards.
    Run(std::max(speed, 0.0F) * (unscaledTime ? Time::RealDelta() : Time::Delta()));
}

void Animated::CatchUp() {
    if (!posed) {
        Run(0);
    }
}

void Animated::Pass(const AnimationClip& clip, double from, double to) {
    // However fast a clip runs, a frame raises the events of its last few rounds only.
    constexpr int kMostRounds = 16;
    const double lastRound = clip.loop ? std::floor(to) : 0;
    for (int back = kMostRounds - 1; back >= 0; --back) {
        const double round = lastRound - back;
        if (round < 0 || round + 1 < from) {
            continue;
        }
        for (const ClipEvent& event : clip.events) {
            // An event at 0.5 s of a 2 s clip lies at 0.25 of each round. Going from 0.9 to 1.3 in
            // a loop checks 0.25 and 1.25, and queues the second.
            const double at = round + static_cast<double>(event.time / clip.length);
            // The end is left out, so an event exactly between two frames is raised once, by the
            // later one.
            if (from <= at && at < to) {
                dueEvents.push_back(&event);
            }
        }
    }
}

// Events wait until the pose is written, because their receivers may stop the clip or hide the object.
void Animated::Run(float seconds) {
    dueEvents.clear();
    Advance(seconds);
    posed = true;
    mixer.Write();
    for (const ClipEvent* event : dueEvents) {
        Raise(*event);
    }
}

void Animated::Raise(const ClipEvent& event) {
    const Ref<SceneObject> named = event.object.empty() ? nullptr : animation::FindAnimated(Object(), event.object);
    const AnimationEvent raised{event.text, event.number, event.integer, named};
    const std::size_t count = Object().Components().size();
    for (std::size_t i = 0; i < count && !IsEnding(); ++i) {
        Component& component = *Object().Components()[i];
        auto* receiver = dynamic_cast<AnimationEventReceiver*>(&component);
        if (event.method != nullptr && event.component->includes(component)) {
            Guarded(component, [&] { event.method->Call(component, nullptr); });
        } else if (event.method == nullptr && receiver != nullptr) {
            Guarded(component, [&] { receiver->OnAnimationEvent(raised); });
        }
    }
}

}  // namespace qh
