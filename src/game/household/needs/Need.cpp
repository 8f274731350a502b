/*
 * Moves a level at multiples of `speed`: down by `Fall`, up by `Refill`, or towards `targetLevel`
 * while `animate` is set. A glide takes the place of the fall until it arrives. Derived needs
 * combine these steps in their own updates.
 */
#include "game/household/needs/Need.h"

#include "engine/data/Description.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"

namespace qh {
namespace {

constexpr float kGlideRate = 8;    ///< Times the need's speed.
constexpr float kRefillRate = 10;  ///< Times the need's speed.

}  // namespace

REGISTER_COMPONENT(Need);

void Need::Describe(Description<Need>& need) {
    need.Field("description", &Need::description)
        .Field("speed", &Need::speed)
        .Field("level", &Need::level)
        .Field("inverted", &Need::inverted)
        .Field("critical", &Need::critical)
        .Field("icon", &Need::icon)
        .Field("scaleFrom", &Need::scaleFrom);
}

void Need::OnUpdate() {
    if (!animate) {
        Fall();
    } else if (level > 0) {
        level = StepTowards(level, targetLevel, kGlideRate * speed * Time::Delta());
        animate = level != targetLevel;
    }
}

void Need::AddSeconds(float seconds) {
    Raise(speed * seconds);
}

void Need::AddSeconds(float seconds, bool glide) {
    if (glide) {
        // At speed 0.015, 20 seconds take a level of 0.5 to a target of 0.8.
        targetLevel = Saturate(level + speed * seconds);
        animate = true;
    } else {
        AddSeconds(seconds);
    }
}

void Need::Raise(float amount) {
    level = std::min(level + amount, 1.0F);
}

bool Need::Fall() {
    // A level that had already run out gives false, so callers can treat true as a single event.
    if (level <= 0) {
        return false;
    }
    level -= speed * Time::Delta();
    return level <= 0;
}

void Need::Refill() {
    AddSeconds(kRefillRate * Time::Delta());
}

}  // namespace qh
