#pragma once

#include <cstdint>

#include "engine/scene/RunLocal.h"

namespace qh {

/// The frame clock, in seconds. "Real" times ignore the time scale.
class Time {
public:
    static constexpr float kPhysicsStep = 0.02F;
    static constexpr float kLongestFrame = 1.0F / 3;

    /// The length of this frame; inside a physics step, the length of the step.
    static float Delta() { return Clock().inPhysicsStep ? kPhysicsStep : Clock().delta; }
    static float RealDelta() { return Clock().realDelta; }
    static double Now() { return Clock().now; }
    static double RealNow() { return Clock().realNow; }
    static int64_t FrameNumber() { return Clock().frameNumber; }

    /// 0 stops the game. A change shows in `Delta` from the next frame on.
    static float Scale() { return Clock().scale; }
    static void SetScale(float value) { Clock().scale = value; }

    /// How far this frame lies between the last physics step and the next, 0..1.
    static float PhysicsBlend() { return Clock().unsimulated / kPhysicsStep; }

private:
    friend class Engine;

    static Time& Clock() { return RunLocal<Time>(); }

    void BeginFrame(float seconds);
    /// Starts the next physics step if this frame has time left for one.
    bool BeginPhysicsStep();

    float scale = 1;
    float delta = 0;
    float realDelta = 0;
    float unsimulated = 0;
    double now = 0;
    double realNow = 0;
    int64_t frameNumber = 0;
    bool inPhysicsStep = false;
};

}  // namespace qh
