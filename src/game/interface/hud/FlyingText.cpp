/*
 * Lifts a label, takes its opacity from a curve over its lifetime, and at the end hides the object
 * and calls `onDisappear`.
 */
#include "game/interface/hud/FlyingText.h"

#include "engine/data/Description.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"

namespace qh {
namespace {

constexpr float kShortestLife = 0.1F;  ///< Seconds.

}  // namespace

REGISTER_COMPONENT(FlyingText);

void FlyingText::Describe(Description<FlyingText>& flying) {
    flying.Field("text", &FlyingText::text)
        .Field("speed", &FlyingText::speed)
        .Field("time", &FlyingText::time)
        .Field("scale", &FlyingText::scale)
        .Field("alphaCurve", &FlyingText::alphaCurve);
}

void FlyingText::FirstFrame() {
    // Keeps the division by `time` in `Frame` from dividing by zero when a scene sets no lifetime.
    time = std::max(time, kShortestLife);
    GetTransform().SetLocalScale(Vec3(1));
    // Unseen until the first `Frame` reads the curve.
    text->color.a = 0;
}

void FlyingText::Frame() {
    GetTransform().SetLocalPosition(GetTransform().LocalPosition() + kUp * (speed * Time::RealDelta()));
    timer += Time::Delta();
    text->color.a = Saturate(alphaCurve.At(timer / time));
    if (timer > time) {
        Object().SetActive(false);
        onDisappear();
    }
}

}  // namespace qh
