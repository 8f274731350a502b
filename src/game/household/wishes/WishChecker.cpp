/*
 * Polls a list of step conditions and turns their changes into marks on the wish's box. `Init`
 * empties the list, so steps must be added after it; from then on `Check` compares each step with
 * its value in the previous call.
 */
#include "game/household/wishes/WishChecker.h"

#include "engine/data/Description.h"
#include "game/household/wishes/Wish.h"
#include "game/household/wishes/WishBox.h"

namespace qh {

REGISTER_COMPONENT(WishChecker);

void WishChecker::Init() {
    wish = Get<Wish>();
    stepsCheckers.clear();
    prevValues.clear();
    finished = false;
}

void WishChecker::Check() {
    if (finished) {
        return;
    }
    const Ref<WishBox> box = wish->box;
    finished = IsFinished();
    if (finished && box) {
        box->CompleteSublines();
        return;
    }

    prevValues.resize(stepsCheckers.size());
    for (size_t i = 0; i < stepsCheckers.size(); ++i) {
        const bool holds = stepsCheckers[i]();
        // Only changes act: a step that reads false, true, true, false is ticked once, at the
        // second call, and marked as an error at the fourth.
        if (box && holds && !prevValues[i]) {
            box->CompleteSubline(static_cast<int>(i));
        } else if (box && !holds && prevValues[i]) {
            box->ErrorSubline(static_cast<int>(i));
        }
        prevValues[i] = holds;
        finished = finished && holds;
    }
}

}  // namespace qh
