/*
 * Drops a fresh batch of paper scraps whenever the component is enabled, after destroying what an
 * earlier batch left behind. Each piece is a copy of the hidden scrap with a routine of its own,
 * which draws its speed, sway and spin once and destroys the piece below the screen.
 */
#include "game/interface/hud/Confetti.h"

#include <cmath>

#include "engine/data/Description.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Picture.h"

namespace qh {
namespace {

// In canvas units.
constexpr float kOffScreen = 40;
constexpr float kHighestStart = 900;
constexpr float kSway = 45;

constexpr Vec2 kFallSpeeds{380, 640};  ///< Canvas units per second.
constexpr Vec2 kSwayRates{2, 5};       ///< Radians per second.
constexpr float kFastestSpin = 6;      ///< Radians per second.

}  // namespace

REGISTER_COMPONENT(Confetti);

void Confetti::Describe(Description<Confetti>& confetti) {
    confetti.Field("scrap", &Confetti::scrap).Field("count", &Confetti::count).Field("colors", &Confetti::colors);
}

void Confetti::Enabled() {
    for (const Ref<SceneObject>& left : Object().Children()) {
        // The scrap may hang among the pieces and must survive, as the copies are made from it.
        if (left != &scrap->Object()) {
            Destroy(left);
        }
    }
    for (int i = 0; i < count; ++i) {
        const Ref<Picture> piece = Copy(scrap, Object());
        // The colours go round: with three of them, piece 4 gets colour 1. The list must not be
        // empty when there are pieces.
        piece->color = colors.at(i % colors.size());
        piece->Object().SetActive(true);
        StartRoutine(Flutter(piece->Get<Rect>()));
    }
}

Routine Confetti::Flutter(Ref<Rect> piece) {
    const float halfWidth = Get<Rect>()->Size().x / 2;
    const float x = random.Range(-halfWidth, halfWidth);
    const float fallSpeed = random.Range(kFallSpeeds.x, kFallSpeeds.y);
    const float swayRate = random.Range(kSwayRates.x, kSwayRates.y);
    const float spin = random.Range(-kFastestSpin, kFastestSpin);

    float y = random.Range(kOffScreen, kHighestStart);
    while (y > -Canvas::kHeight - kOffScreen) {
        // The time left until the piece reaches the top edge, negative below it. Sway and spin
        // thus follow from the height alone.
        const float seconds = y / fallSpeed;
        piece->SetPosition({x + kSway * std::sin(swayRate * seconds), y});
        piece->GetTransform().SetLocalRotation(glm::angleAxis(spin * seconds, kForward));
        co_await NextFrame();
        y -= fallSpeed * Time::RealDelta();
    }
    Destroy(piece->Object());
}

}  // namespace qh
