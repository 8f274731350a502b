/*
 * Measures after each frame how tall a world canvas looks through the main camera and shrinks it
 * when it exceeds its share of the screen. The scale found on the first frame is the upper limit.
 */
#include "game/interface/hud/CappedOnScreen.h"

#include <cmath>

#include "engine/data/Description.h"
#include "engine/render/Camera.h"
#include "engine/services/Platform.h"
#include "engine/services/Screen.h"
#include "engine/ui/Canvas.h"

namespace qh {

REGISTER_COMPONENT(CappedOnScreen);

void CappedOnScreen::Describe(Description<CappedOnScreen>& cap) {
    cap.Field("share", &CappedOnScreen::share);
}

void CappedOnScreen::FirstFrame() {
    rest = GetTransform().LocalScale();
}

void CappedOnScreen::AfterFrame() {
    // Measuring starts from the full scale, or the last shrinking would count and the size would
    // flicker.
    GetTransform().SetLocalScale(rest);
    const Ref<Camera> eye = Camera::Main();
    const Ref<Canvas> canvas = Get<Canvas>();
    if (!eye || !canvas) {
        return;
    }
    const Transform& view = eye->GetTransform();
    const float depth = glm::dot(GetTransform().Position() - view.Position(), view.Forward());
    // At or behind the near plane there is no sensible height to compute.
    if (depth <= eye->nearPlane) {
        return;
    }
    const float screenHeight = Platform::Current().GetScreen().Size().y;
    const float viewHeight = 2 * depth * std::tan(Radians(eye->fieldOfView) / 2);
    // At depth 2 with a 60 degree view, 2.31 units fill the height; a canvas 0.6 tall takes 260 of
    // 1000 pixels, and a cap of 170 scales it by 0.65.
    const float drawnHeight = canvas->LocalBox().Size().y * GetTransform().WorldScale().y / viewHeight * screenHeight;
    const float largest = share * screenHeight;
    if (drawnHeight > largest) {
        GetTransform().SetLocalScale(rest * (largest / drawnHeight));
    }
}

}  // namespace qh
