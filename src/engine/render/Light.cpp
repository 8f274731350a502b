/*
 * Writes one light into the frame's lighting whenever its visual is drawn. A sun or an ambient
 * light overwrites the values that all lights share, so the last one drawn wins, while point
 * lights join a pool from which the frame builder picks later.
 */
#include "engine/render/Light.h"

#include <cmath>

#include "engine/data/Description.h"
#include "engine/render/FrameBuilder.h"
#include "engine/scene/Time.h"

namespace qh {
namespace {

/// Radians per second; they have no common beat.
constexpr double kSlowWaver = 7.3;
constexpr double kQuickWaver = 17.9;

/// 0..1.
float Waver(double seconds) {
    // The two sines add up to -2..2, so the result runs from (2 - 2) / 4 = 0 to (2 + 2) / 4 = 1.
    return static_cast<float>(2 + std::sin(seconds * kSlowWaver) + std::sin(seconds * kQuickWaver)) / 4;
}

}  // namespace

REGISTER_COMPONENT(Light);

void Light::Describe(Description<Light>& light) {
    light.Field("kind", &Light::kind)
        .Field("color", &Light::color)
        .Field("groundColor", &Light::groundColor)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("flicker", &Light::flicker);
}

void Light::Draw(FrameBuilder& frame) {
    // Flicker only ever dims: at 0.3 the strength wavers between 70% and 100% of the intensity.
    const float strength = intensity * (1 - flicker * Waver(Time::Now()));
    Lighting& lighting = frame.List().lighting;
    switch (kind) {
        case LightKind::Sun:
            lighting.sun = color * strength;
            lighting.towardsSun = -GetTransform().Forward();
            break;
        case LightKind::Ambient:
            lighting.sky = color * strength;
            lighting.ground = groundColor * strength;
            break;
        case LightKind::Point: {
            // The range follows the object's x scale alone, so a stretch along y or z does not
            // change it.
            const PointLight light{GetTransform().Position(), range * GetTransform().WorldScale().x, color * strength};
            if (light.range > 0 && frame.Sees(Bounds::Around(light.position, Vec3(light.range)))) {
                frame.AddPointLight(light);
            }
            break;
        }
    }
}

}  // namespace qh
