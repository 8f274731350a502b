#pragma once

#include <optional>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace qh {
class Joystick2;
class SwipeLook;
}  // namespace qh

namespace qh::playtest {

/// The left thumb on the joystick and the right one in the look zone. Each is told anew for every frame, and leaves the
/// screen when it is not.
class Thumbs {
public:
    /// Right and forward, up to a length of 1.
    void Tilt(Vec2 tilt) { wantedTilt = tilt; }
    /// Degrees to the right and up.
    void Turn(Vec2 degrees) { wantedTurn = degrees; }

    /// Feeds the touches of the coming frame.
    void Touch();

    bool AreLifted() const { return !stickCentre && !stroke; }

private:
    /// One way of the right thumb across the glass.
    struct Stroke {
        Vec2 start;
        Vec2 position;
        bool underWay = false;
    };

    void TouchJoystick();
    void TouchLookZone();
    void BeginStroke(Vec2 direction);
    void EndStroke();

    std::optional<Vec2> wantedTilt;
    std::optional<Vec2> wantedTurn;
    Ref<Joystick2> joystick;
    Ref<SwipeLook> look;
    std::optional<Vec2> stickCentre;
    std::optional<Stroke> stroke;
};

}  // namespace qh::playtest
