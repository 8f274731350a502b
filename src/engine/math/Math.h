#pragma once

#include <glm/common.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

/// The world is left-handed: x right, y up, z forward. Lengths are metres and angles are degrees.
namespace qh {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979F;
inline constexpr float kGravity = 9.81F;  ///< Metres per second squared.
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}

constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}

constexpr float Clamp(float value, float low, float high) {
    if (value < low) {
        return low;
    }
    return value > high ? high : value;
}

constexpr float Saturate(float value) {
    return Clamp(value, 0, 1);
}

/// The sign of 0 is +1.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0F : -1.0F;
}

/// The fraction is clamped to 0..1, here and in every other interpolation.
template <class T>
constexpr T Lerp(const T& from, const T& to, float fraction) {
    return from + (to - from) * Saturate(fraction);
}

constexpr float Lerp(float from, float to, float fraction) {
    return from + (to - from) * Saturate(fraction);
}

/// Where `value` lies between the two ends, 0..1; 0 when they are equal.
float FractionBetween(float from, float to, float value);
bool NearlyEqual(float a, float b);
float StepTowards(float from, float to, float maxStep);
Vec3 StepTowards(Vec3 from, Vec3 to, float maxStep);

/// Critically damped approach that takes about `smoothTime` seconds. `velocity` carries the state between calls.
float SpringTowards(float from, float to, float& velocity, float smoothTime, float deltaTime);
Vec3 SpringTowards(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);

/// Zero stays zero.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
Vec2 ClampLength(Vec2 vector, float maxLength);
Vec3 AlongPlane(Vec3 vector, Vec3 normal);
float Angle(Vec3 a, Vec3 b);

/// The vector without its vertical part.
constexpr Vec3 Flattened(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

/// Applied z, then x, then y. A positive turn about y goes right; a positive turn about x looks down.
Quat Euler(Vec3 degrees);
Quat Euler(float x, float y, float z);
/// Each angle is in 0..360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns the z axis to `forward` and the y axis towards `up`; no rotation for a zero `forward`.
Quat RotationFacing(Vec3 forward, Vec3 up = kUp);
/// The shortest turn that takes one direction to the other.
Quat RotationBetween(Vec3 from, Vec3 to);
/// Normalised linear interpolation, the short way round.
Quat Lerp(const Quat& from, const Quat& to, float fraction);
Quat Slerp(const Quat& from, const Quat& to, float fraction);
/// Stays exact for tiny angles, where an arc cosine would read 0.
float Angle(Quat a, Quat b);

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace qh
