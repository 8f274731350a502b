/*
 * Groups three components whose described methods start a trial by hand. `Test` plays a timed
 * sequence of button presses as a routine, `Test1` lists the paths of rating panels in the log,
 * and `TimedTargetTest` hands a short-lived target to the off-screen indicator. They share no
 * state with each other.
 */
#include "game/core/debug/SceneTests.h"

#include "engine/data/Description.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "game/core/input/InputManager.h"
#include "game/interface/hud/indicators/OffScreenIndicator.h"
#include "game/interface/services/rating/Rate.h"

namespace qh {
namespace {

constexpr float kPressTime = 0.1F;  ///< Seconds.
constexpr float kTargetTime = 5;    ///< Seconds.

}  // namespace

REGISTER_COMPONENT(Test);
REGISTER_COMPONENT(Test1);
REGISTER_COMPONENT(TimedTargetTest);

void Test::Describe(Description<Test>& test) {
    test.Field("buttons", &Test::buttons).Field("delays", &Test::delays).Method("Execute", &Test::Execute);
}

void Test::Execute() {
    // The handle counts as empty once the routine has ended, so the sequence can then be started
    // again.
    if (!running) {
        running = StartRoutine(PressAll());
    }
}

Routine Test::PressAll() const {
    for (size_t i = 0; i < buttons.size(); ++i) {
        InputManager::Instance().SetButton(buttons[i], true);
        co_await Seconds(kPressTime);
        InputManager::Instance().SetButton(buttons[i], false);
        // A missing delay counts as 0: three buttons with the delays {1} wait 1 s after the first
        // release and 0 s after the others.
        co_await Seconds(i < delays.size() ? delays[i] : 0);
    }
}

void Test1::Describe(Description<Test1>& test) {
    test.Method("Test", &Test1::Test);
}

void Test1::Test() const {
    for (const Ref<SceneObject>& root : World::Current().Roots()) {
        // The search starts at every root and includes hidden objects, so a closed panel is found
        // as well.
        for (const Ref<Rate>& panel : root->GetAllInChildren<Rate>(Hidden::Include)) {
            Log::Info("{}", panel->Object().Path());
        }
    }
}

void TimedTargetTest::Describe(Description<TimedTargetTest>& test) {
    test.Field("target", &TimedTargetTest::target)
        .Field("indicatorTemplate", &TimedTargetTest::indicatorTemplate)
        .Method("Test", &TimedTargetTest::Test);
}

void TimedTargetTest::Test() const {
    ScreenTarget timed;
    timed.transform = target;
    timed.secondsLeft = kTargetTime;
    // Needs an `OffScreenIndicator` in the scene and a template that is set.
    FindFirst<OffScreenIndicator>()->AddTarget(timed, *indicatorTemplate, true, true);
}

}  // namespace qh
