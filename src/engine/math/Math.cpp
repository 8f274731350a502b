/*
 * Does the vector, angle and rotation work behind the engine's maths header. Most of it rests on a
 * normalisation that returns zero for vectors too short to have a direction, and the rotation
 * builders test for that zero and fall back to a defined result instead of dividing by it.
 */
#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>

namespace qh {
namespace {

constexpr float kTinyLength = 1e-5F;

template <class Vector>
Vector NormalizedOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > kTinyLength ? vector / length : Vector(0);
}

template <class T>
T Damped(T from, T to, T& velocity, float smoothTime, float deltaTime) {
    // The floor keeps a smooth time of 0 from dividing by zero; such a spring all but jumps to its
    // target.
    const float stiffness = 2 / std::max(smoothTime, 1e-4F);
    const float decay = std::exp(-stiffness * deltaTime);
    const T offset = from - to;
    // This is the exact solution of a critically damped spring, so the step length does not change
    // the path. From 1 to 0 at rest, with smoothTime 0.5 and deltaTime 0.25, stiffness is 4, drift
    // is 1 and the result is 2 / e, about 0.74.
    const T drift = (velocity + offset * stiffness) * deltaTime;
    velocity = (velocity - drift * stiffness) * decay;
    return to + (offset + drift) * decay;
}

float PositiveDegrees(float radians) {
    const float degrees = Degrees(radians);
    // Turns -90 into 270, but rounding noise just below 0 becomes 0 and not nearly 360.
    return degrees < -1e-4F ? degrees + 360 : std::max(degrees, 0.0F);
}

Vec3 AnyPerpendicular(Vec3 direction) {
    // Takes another axis when the direction is close to vertical, where the cross product with up
    // would vanish.
    return Normalized(glm::cross(std::abs(direction.y) < 0.9F ? kUp : kForward, direction));
}

}  // namespace

float FractionBetween(float from, float to, float value) {
    // Also works for descending ends: from 10 to 0, the value 2 gives 0.8.
    return from == to ? 0 : Saturate((value - from) / (to - from));
}

bool NearlyEqual(float a, float b) {
    // The tolerance grows with the larger number; the fixed floor serves values near 0.
    return std::abs(a - b) <= std::max(1e-6F * std::max(std::abs(a), std::abs(b)), 1e-9F);
}

float StepTowards(float from, float to, float maxStep) {
    // Lands exactly on the target when it is within reach, so repeated steps do not swing around
    // it.
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

Vec3 StepTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float SpringTowards(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    return Damped(from, to, velocity, smoothTime, deltaTime);
}

Vec3 SpringTowards(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
    return Damped(from, to, velocity, smoothTime, deltaTime);
}

Vec2 Normalized(Vec2 vector) {
    return NormalizedOrZero(vector);
}

Vec3 Normalized(Vec3 vector) {
    return NormalizedOrZero(vector);
}

Vec2 ClampLength(Vec2 vector, float maxLength) {
    return glm::length(vector) > maxLength ? Normalized(vector) * maxLength : vector;
}

Vec3 AlongPlane(Vec3 vector, Vec3 normal) {
    const Vec3 unit = Normalized(normal);
    return vector - unit * glm::dot(vector, unit);
}

float Angle(Vec3 a, Vec3 b) {
    // Needs no unit vectors, and stays accurate near 0 and 180 degrees.
    return Degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

Quat Euler(Vec3 degrees) {
    // The rightmost factor acts first.
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Quat Euler(float x, float y, float z) {
    return Euler(Vec3(x, y, z));
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    // The horizontal length of the forward axis, which is the cosine of the pitch.
    const float level = std::hypot(axes[2].x, axes[2].z);
    const float pitch = PositiveDegrees(std::atan2(-axes[2].y, level));
    // Looking straight up or down, yaw and roll are the same turn; it all goes to the yaw.
    if (level < 1e-4F) {
        return {pitch, PositiveDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    }
    return {pitch, PositiveDegrees(std::atan2(axes[2].x, axes[2].z)),
            PositiveDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? kNoRotation : glm::angleAxis(Radians(degrees), unit);
}

Quat RotationFacing(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) {
        return kNoRotation;
    }
    const Vec3 x = Normalized(glm::cross(up, z));
    // Up is parallel to forward or zero, so it cannot settle the roll.
    if (x == Vec3(0)) {
        return RotationBetween(kForward, z);
    }
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat RotationBetween(Vec3 from, Vec3 to) {
    const Vec3 start = Normalized(from);
    const Vec3 end = Normalized(to);
    const float cosine = glm::dot(start, end);
    // For opposite directions both parts of the quaternion below vanish, so any perpendicular axis
    // serves for the half turn.
    if (cosine < -0.999999F) {
        return AngleAxis(180, AnyPerpendicular(start));
    }
    // Normalising this halves the angle: for 90 degrees both parts are 1, which is the quaternion
    // of a 90 degree turn.
    return glm::normalize(Quat(1 + cosine, glm::cross(start, end)));
}

Quat Lerp(const Quat& from, const Quat& to, float fraction) {
    const float share = Saturate(fraction);
    // A quaternion and its negative are the same rotation; the sign picks the nearer one.
    return glm::normalize(from * (1 - share) + to * (share * Sign(glm::dot(from, to))));
}

Quat Slerp(const Quat& from, const Quat& to, float fraction) {
    return glm::normalize(glm::slerp(from, to, Saturate(fraction)));
}

float Angle(Quat a, Quat b) {
    const Quat between = glm::conjugate(a) * b;
    // Dropping the sign of w keeps the result within 0..180.
    return Degrees(2 * std::atan2(glm::length(Vec3(between.x, between.y, between.z)), std::abs(between.w)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace qh
