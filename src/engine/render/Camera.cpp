/*
 * Converts between world points, screen pixels and viewport positions by way of a `View` built
 * afresh for each question, so that changes to the transform, the lens or the screen size count at
 * once.
 */
#include "engine/render/Camera.h"

#include "engine/data/Description.h"
#include "engine/scene/World.h"
#include "engine/services/Platform.h"
#include "engine/services/Screen.h"

namespace qh {

REGISTER_COMPONENT(Camera);

void Camera::Describe(Description<Camera>& camera) {
    camera.Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearPlane", &Camera::nearPlane)
        .Field("farPlane", &Camera::farPlane)
        .Field("background", &Camera::background);
}

// Keeps its choice between calls, so a camera enabled later does not take over while the present
// one is running.
Ref<Camera> Camera::Main() {
    static Ref<Camera> main;
    if (main && main->IsRunning()) {
        return main;
    }
    main = nullptr;
    for (const Ref<Camera>& camera : FindAll<Camera>()) {
        if (camera->IsEnabled()) {
            main = camera;
            break;
        }
    }
    return main;
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const View view = CurrentView();
    return view.ToViewport(point) * Vec3(view.screenSize, 1);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    return CurrentView().ToViewport(point);
}

bool Camera::IsInView(Vec3 point) const {
    const Vec3 seen = WorldToViewport(point);
    // Equal to its saturated self means within 0..1, edges included.
    return seen.z > 0 && seen.x == Saturate(seen.x) && seen.y == Saturate(seen.y);
}

Ray Camera::RayThroughScreen(Vec2 pixel) const {
    // The lower bound of 1 avoids dividing by zero on a screen without size. On 1920 by 1080,
    // pixel (960, 270) becomes (0.5, 0.25).
    return RayThroughViewport(pixel / glm::max(CurrentView().screenSize, 1.0F));
}

Ray Camera::RayThroughViewport(Vec2 point) const {
    const View view = CurrentView();
    return {view.eye, view.DirectionThrough(point)};
}

View Camera::CurrentView() const {
    return {GetTransform().Position(),
            GetTransform().Rotation(),
            {fieldOfView, nearPlane, farPlane},
            Platform::Current().GetScreen().Size()};
}

View Camera::DrawnView(Vec2 screenSize) const {
    const Mat4 pose = GetTransform().DrawnMatrix();
    // Columns 3, 2 and 1 are the position, the z axis and the y axis.
    return {pose[3], RotationFacing(pose[2], pose[1]), {fieldOfView, nearPlane, farPlane}, screenSize};
}

}  // namespace qh
