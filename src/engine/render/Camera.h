#pragma once

#include "engine/math/Color.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace qh {

struct Ray {
    Vec3 origin;
    Vec3 direction;  ///< Of length 1.
};

/// Looks along its object's z axis and fills the screen. It needs no graphics device.
class Camera : public Component {
public:
    static void Describe(Description<Camera>& camera);

    /// The camera that the picture comes from: the oldest that is shown, until it no longer is. May be empty.
    static Ref<Camera> Main();

    /// x and y are pixels from the lower left; z is the metres ahead, negative behind the camera.
    Vec3 WorldToScreen(Vec3 point) const;
    /// The same with x and y in 0..1.
    Vec3 WorldToViewport(Vec3 point) const;
    /// Whether the point is ahead of the camera and inside its picture, whatever may stand in front of it.
    bool IsInView(Vec3 point) const;
    Ray RayThroughScreen(Vec2 pixel) const;
    Ray RayThroughViewport(Vec2 point) const;

    /// As it stands now, on the platform's screen.
    View CurrentView() const;
    /// From where it is drawn, which on a moving body lies between two physics poses.
    View DrawnView(Vec2 screenSize) const;

    float fieldOfView = 60;   ///< Degrees from the bottom of the screen to its top.
    float nearPlane = 0.05F;  ///< Metres.
    float farPlane = 200;     ///< Metres.
    Color background{0.71F, 0.87F, 0.96F};
};

}  // namespace qh
