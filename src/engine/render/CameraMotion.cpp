/*
 * Moves a camera by small effects: two are routines that run over time, and the stride bob
 * advances only by the distance it is given.
 */
#include "engine/render/CameraMotion.h"

#include "engine/data/Description.h"
#include "engine/render/Camera.h"
#include "engine/scene/Tween.h"

namespace qh {
namespace {

Routine ChangeAngle(Ref<Camera> camera, float angle, float seconds) {
    // Read at the call, so a kick that interrupts another goes on from the angle reached.
    const float start = camera->fieldOfView;
    return Tween({.seconds = seconds}, [=](float progress) { camera->fieldOfView = Lerp(start, angle, progress); });
}

}  // namespace

void FieldOfViewKick::Describe(Description<FieldOfViewKick>& kick) {
    kick.Field("increase", &FieldOfViewKick::increase)
        .Field("riseSeconds", &FieldOfViewKick::riseSeconds)
        .Field("fallSeconds", &FieldOfViewKick::fallSeconds);
}

Routine FieldOfViewKick::Up(Ref<Camera> camera, float restAngle) const {
    // Aims from the rest angle, so repeated kicks do not add up: 60 with an increase of 3 ends at
    // 63, even when started at 61.
    return ChangeAngle(camera, restAngle + increase, riseSeconds);
}

Routine FieldOfViewKick::Down(Ref<Camera> camera, float restAngle) const {
    return ChangeAngle(camera, restAngle, fallSeconds);
}

void StrideBob::Describe(Description<StrideBob>& bob) {
    bob.Field("range", &StrideBob::range).Field("stride", &StrideBob::stride).Field("shape", &StrideBob::shape);
}

Vec3 StrideBob::Advance(float distance) {
    // Only the fraction is kept: phase 0.75 plus 2 metres of a 4-metre stride gives 0.25. Without
    // a positive stride the phase stays 0.
    phase = stride > 0 ? glm::fract(phase + distance / stride) : 0;
    return {shape.At(phase) * range.x, shape.At(glm::fract(2 * phase)) * range.y, 0};
}

void LandingBob::Describe(Description<LandingBob>& bob) {
    bob.Field("depth", &LandingBob::depth).Field("seconds", &LandingBob::seconds);
}

// Writes `offset` through `this`, so the bob must outlive the routine.
Routine LandingBob::Dip() {
    const TweenSettings eachWay{.seconds = seconds, .ease = Ease::Linear};
    co_await Tween(eachWay, [this](float progress) { offset = depth * progress; });
    co_await Tween(eachWay, [this](float progress) { offset = depth * (1 - progress); });
}

}  // namespace qh
