#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace qh {

class Camera;
template <class T>
class Description;

/// Widens a camera's view for a sprint, and narrows it again.
struct FieldOfViewKick {
    static void Describe(Description<FieldOfViewKick>& kick);

    /// Both start from the camera's present angle. `restAngle` is its angle without a kick.
    Routine Up(Ref<Camera> camera, float restAngle) const;
    Routine Down(Ref<Camera> camera, float restAngle) const;

    float increase = 3;  ///< Degrees.
    float riseSeconds = 1;
    float fallSeconds = 1;
};

/// Sways a camera in step with a walk: once sideways and twice up and down to a stride.
struct StrideBob {
    static void Describe(Description<StrideBob>& bob);

    /// Walks on by `distance` metres and gives the camera's offset.
    Vec3 Advance(float distance);

    Vec2 range{0.05F, 0.05F};  ///< Metres sideways and up.
    float stride = 4;          ///< Metres.
    Curve shape{{{0, 0}, {0.25F, 1}, {0.75F, -1}, {1, 0}}};
    float phase = 0;  ///< 0..1.
};

/// Dips a camera and brings it back, as after a jump.
struct LandingBob {
    static void Describe(Description<LandingBob>& bob);

    Routine Dip();

    float depth = 0.1F;    ///< Metres.
    float seconds = 0.2F;  ///< Each way.
    float offset = 0;      ///< Metres down, at this moment.
};

}  // namespace qh
