/*
 * Keeps a clamped value that derived classes move with Advance and then publish with Write.
 */
#include "game/core/legacy/RampedAxis.h"

#include "engine/data/Description.h"
#include "engine/scene/Time.h"

namespace qh {

void RampedAxis::Describe(Description<RampedAxis>& ramp) {
    ramp.Field("axisName", &RampedAxis::axisName)
        .Field("range", &RampedAxis::range)
        .Field("sens", &RampedAxis::sens)
        .Field("grav", &RampedAxis::grav)
        .Field("val", &RampedAxis::val);
}

void RampedAxis::FirstFrame() {
    if (axisName.empty()) {
        // Without a name there is no axis to drive.
        Destroy(this);
    } else {
        axis.emplace(axisName);
    }
}

void RampedAxis::Advance(std::optional<float> speed) {
    // The decay is per frame and ignores Delta: grav 2 divides by 5 each frame, and grav 0 holds
    // the value.
    val = Clamp(speed ? val + *speed * Time::Delta() : val / (grav * grav + 1), range.x, range.y);
}

void RampedAxis::Write() const {
    if (axis) {
        axis->Set(val);
    }
}

}  // namespace qh
