/*
 * Builds a target that follows `target` with 5 seconds left and passes it to the first
 * `OffScreenIndicator` found, together with the template.
 */
#include "game/core/debug/TimedTargetTest.h"

#include "engine/data/Description.h"
#include "engine/scene/World.h"
#include "game/interface/hud/legacy/OffScreenIndicator.h"

namespace qh {
namespace {

constexpr float kTargetTime = 5;  ///< Seconds.

}  // namespace

REGISTER_COMPONENT(TimedTargetTest);

void TimedTargetTest::Describe(Description<TimedTargetTest>& test) {
    test.Field("target", &TimedTargetTest::target)
        .Field("indicatorTemplate", &TimedTargetTest::indicatorTemplate)
        .Method("Test", &TimedTargetTest::Test);
}

// Both the template and an indicator in the scene must exist when this is called. Each call adds
// another target.
void TimedTargetTest::Test() const {
    ScreenTarget timed;
    timed.transform = target;
    timed.secondsLeft = kTargetTime;
    FindFirst<OffScreenIndicator>()->AddTarget(timed, *indicatorTemplate, true, true);
}

}  // namespace qh
