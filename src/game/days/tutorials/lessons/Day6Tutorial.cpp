/*
 * Sets the need to its starting level and leads her to the toilet, first to the lid and then to
 * the seat. Opening the lid is not a step of its own but a choice made on each call. The need
 * tells when she is sitting, and its level is looked at after that.
 */
#include "engine/data/Description.h"
#include "game/days/tutorials/DayTutorial.h"
#include "game/household/needs/NeedForPee.h"
#include "game/household/objects/Toilet.h"
#include "game/player/interfaces/SitPoint.h"
#include "game/player/interfaces/Switcher.h"

namespace qh {

/// Going to the toilet.
class Day6Tutorial : public DayTutorial {
    enum : int { kSitDown, kAwaitRelief, kDone };

    static constexpr float kStartLevel = 0.8F;
    static constexpr float kRelieved = 0.4F;

    void OnTaskStarted() override {
        need = TakeNeed(&NeedForPee::setMarkers);
        Force(need, kStartLevel);
    }

    void Gather() override { toilet = Require(FindFirst<Toilet>()); }

    Routine Introduce() override {
        co_await Seconds(kBeat);
        co_await DrawAttentionTo(toilet, Beforehand::kMarker);
    }

    void Teach() override {
        switch (step) {
            case kSitDown:
                Mark(toilet->potty->targetPoint, Icons::kInteract, 0.75F);
                // Closing the lid again brings the first hint back, because the state is read each
                // time.
                if (toilet->cap->isOn) {
                    ActivateFinger<SitPoint>(toilet->potty, {"tutorial06note2", "Tap to sit"});
                } else {
                    ActivateFinger<Switcher>(toilet->cap, {"tutorial06note1", "Tap to open"});
                }
                // Sitting is reported by the need, not by the toilet, so an open lid alone does
                // not move the lesson on.
                GoIf(need->onToilet, kAwaitRelief);
                break;
            case kAwaitRelief:
                GoIf(need->level >= kRelieved, kDone);
                break;
            default:
                Finish();
        }
    }

    Ref<NeedForPee> need;
    Ref<Toilet> toilet;
};

REGISTER_COMPONENT(Day6Tutorial);

}  // namespace qh
