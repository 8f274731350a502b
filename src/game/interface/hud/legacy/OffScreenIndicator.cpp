/*
 * Moves the indicators of its listed targets after each frame, as a box where the target appears
 * or as an arrow near the screen's edge. `AddTarget` fills the list, and `AfterFrame` counts down
 * limited lifetimes, drops finished entries with their indicators and places the rest. Arrows rely
 * on the centre and bounds from `MeasureScreen`, taken at creation and again before each arrow if
 * `updateScreenBounds` is set.
 */
#include "game/interface/hud/legacy/OffScreenIndicator.h"

#include <limits>

#include "engine/data/Description.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/services/Platform.h"
#include "engine/services/Screen.h"
#include "engine/ui/Rect.h"
#include "game/interface/hud/legacy/Indicator.h"

namespace qh {
namespace {

Vec2 ScreenSize() {
    return Platform::Current().GetScreen().Size();
}

}  // namespace

REGISTER_COMPONENT(OffScreenIndicator);

void OffScreenIndicator::Describe(Description<OffScreenIndicator>& indicators) {
    indicators.Field("screenBoundOffset", &OffScreenIndicator::screenBoundOffset)
        .Field("updateScreenBounds", &OffScreenIndicator::updateScreenBounds)
        .Field("useParentRectForPosition", &OffScreenIndicator::useParentRectForPosition);
}

void OffScreenIndicator::AfterFrame() {
    mainCamera = mainCamera ? mainCamera : Camera::Main();
    // Runs backwards, so that erasing an entry shifts only those already handled.
    for (size_t i = Targets.size(); i-- > 0;) {
        ScreenTarget& target = Targets[i];
        if (target.secondsLeft) {
            *target.secondsLeft -= Time::Delta();
        }
        // An entry without `secondsLeft` has no time limit: it counts as 0, which is not below 0.
        if (!target.transform || target.secondsLeft.value_or(0) < 0) {
            Destroy(target.indicator);
            Targets.erase(Targets.begin() + static_cast<ptrdiff_t>(i));
        } else if (target.indicator && mainCamera) {
            Place(target);
        }
    }
}

void OffScreenIndicator::AddTarget(ScreenTarget& target, const SceneObject& indicatorTemplate,
                                   bool overrideSameTargetObj, bool reuseIndicator) {
    const auto same = std::ranges::find(Targets, target.transform, &ScreenTarget::transform);
    const bool replaces = overrideSameTargetObj && same != Targets.end();
    if (replaces && reuseIndicator) {
        target.indicator = same->indicator;
    } else if (replaces && same->indicator != target.indicator) {
        Destroy(same->indicator);
    }
    // Must come before the copy below, so that the listed entry has the indicator too.
    target.CreateIndicator(indicatorTemplate, Object());
    (replaces ? *same : Targets.emplace_back()) = target;
}

void OffScreenIndicator::MeasureScreen() {
    screenCentre = ScreenSize() / 2.0F;
    // On 1920 by 1080 with an offset of 0.9, the bounds are 864 and 486 pixels from the centre.
    screenBounds = screenCentre * screenBoundOffset;
}

void OffScreenIndicator::Place(const ScreenTarget& target) {
    const Vec3 projected = mainCamera->WorldToScreen(target.transform->Position());
    const bool visible = IsOnScreen(projected, ScreenSize());
    Indicator& indicator = *target.indicator->Get<Indicator>();
    Vec2 point(projected);
    // An indicator whose target does not want the shape that is due now keeps its last look and
    // rotation, but still moves.
    if (visible && target.wantsBox) {
        indicator.GetTransform().SetRotation(kNoRotation);
        indicator.SetIndicatorType(IndicatorType::BOX);
    } else if (!visible && target.wantsArrow) {
        if (updateScreenBounds) {
            MeasureScreen();
        }
        const EdgeArrow arrow = ArrowTowards(projected, screenCentre, screenBounds);
        point = arrow.position;
        indicator.GetTransform().SetRotation(Euler(0, 0, arrow.degrees));
        indicator.SetIndicatorType(IndicatorType::ARROW);
    }
    if (!visible && useParentRectForPosition) {
        const Box room = Object().GetInParents<Rect>()->WorldBox();
        point = glm::clamp(point, room.min, room.max);
    }
    indicator.Get<Rect>()->SetWorldPosition({point, 0});

    const float distance = glm::distance(target.transform->Position(), mainCamera->GetTransform().Position());
    // The lowest float cannot be a real distance, so it stands for none.
    indicator.SetDistanceText(target.wantsDistanceText ? distance : std::numeric_limits<float>::lowest());
    indicator.SetTextRotation(kNoRotation);
}

}  // namespace qh
