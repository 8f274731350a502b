/*
 * `Execute` starts a routine that holds each button for `kPressTime`, releases it and waits before
 * the next. The handle in `running` keeps two sequences from overlapping.
 */
#include "game/core/debug/Test.h"

#include "engine/data/Description.h"
#include "game/core/input/InputManager.h"

namespace qh {
namespace {

constexpr float kPressTime = 0.1F;  ///< Seconds.

}  // namespace

REGISTER_COMPONENT(Test);

void Test::Describe(Description<Test>& test) {
    test.Field("buttons", &Test::buttons).Field("delays", &Test::delays).Method("Execute", &Test::Execute);
}

void Test::Execute() {
    if (!running) {
        running = StartRoutine(PressAll());
    }
}

Routine Test::PressAll() const {
    for (size_t i = 0; i < buttons.size(); ++i) {
        InputManager::Instance().SetButton(buttons[i], true);
        co_await Seconds(kPressTime);
        InputManager::Instance().SetButton(buttons[i], false);
        // Buttons beyond the end of `delays` follow with a wait of 0 s, so the list may be
        // shorter.
        co_await Seconds(i < delays.size() ? delays[i] : 0);
    }
}

}  // namespace qh
