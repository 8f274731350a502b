/*
 * Swings its object along a sine around the position recorded in the first frame.
 */
#include "game/core/legacy/LevitateObject.h"

#include "engine/data/Description.h"
#include "engine/scene/Time.h"

namespace qh {

REGISTER_COMPONENT(LevitateObject);

void LevitateObject::Describe(Description<LevitateObject>& levitate) {
    levitate.Field("useLocal", &LevitateObject::useLocal)
        .Field("MovementSpeed", &LevitateObject::MovementSpeed)
        .Field("MaxXAxisMovement", &LevitateObject::MaxXAxisMovement)
        .Field("MaxYAxisMovement", &LevitateObject::MaxYAxisMovement)
        .Field("MaxZAxisMovement", &LevitateObject::MaxZAxisMovement);
}

void LevitateObject::FirstFrame() {
    const Vec3 start = useLocal ? GetTransform().LocalPosition() : GetTransform().Position();
    StartXTransform = start.x;
    StartYTransform = start.y;
    StartZTransform = start.z;
}

void LevitateObject::Frame() {
    // The phase comes from the shared clock, so objects of equal speed swing in step. At 0.5 a
    // full swing takes 2π / 0.5, about 12.6 seconds.
    const auto swing = static_cast<float>(std::sin(MovementSpeed * Time::Now()));
    // Computed from the start each time, not from the last position, so errors do not add up.
    const Vec3 position = Vec3(StartXTransform, StartYTransform, StartZTransform) +
                          Vec3(MaxXAxisMovement, MaxYAxisMovement, MaxZAxisMovement) * swing;
    // Must match the space in which FirstFrame recorded the start.
    if (useLocal) {
        GetTransform().SetLocalPosition(position);
    } else {
        GetTransform().SetPosition(position);
    }
}

}  // namespace qh
