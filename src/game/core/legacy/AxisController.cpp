/*
 * Polls its key pairs in every frame, feeds each to the ramp of RampedAxis and writes the result
 * once.
 */
#include "game/core/legacy/AxisController.h"

#include "engine/data/Description.h"
#include "engine/input/Input.h"

namespace qh {

REGISTER_COMPONENT(AxisController);

void AxisController::Describe(Description<AxisController>& controller) {
    controller.Base<RampedAxis>().Field("keys", &AxisController::keys);
}

void AxisController::Frame() {
    // All pairs move the same value, the first pair last. Within a pair the positive key wins when
    // both are held.
    for (std::size_t pair = keys.size() / 2; pair > 0; --pair) {
        if (Input::KeyHeld(keys[2 * pair - 2])) {
            Advance(sens);
        } else if (Input::KeyHeld(keys[2 * pair - 1])) {
            Advance(-sens);
        } else {
            Advance(std::nullopt);
        }
    }
    Write();
}

}  // namespace qh
