/*
 * Ramps one axis from the pressed state of two linked buttons, using the speed of whichever is
 * held.
 */
#include "game/core/legacy/AxisControllerUIButton.h"

#include "engine/data/Description.h"

namespace qh {

REGISTER_COMPONENT(AxisControllerUIButton);

void AxisControllerUIButton::Describe(Description<AxisControllerUIButton>& button) {
    button.Base<RampedAxis>()
        .Field("positive", &AxisControllerUIButton::positive)
        .Field("negative", &AxisControllerUIButton::negative);
}

void AxisControllerUIButton::Frame() {
    // The button with the negative speed stops here, so that the pair does not advance and write
    // twice.
    if (sens < 0) {
        return;
    }
    if (positive && positive->pressed) {
        Advance(positive->sens);
    } else if (negative && negative->pressed) {
        Advance(negative->sens);
    } else {
        Advance(std::nullopt);
    }
    Write();
}

}  // namespace qh
