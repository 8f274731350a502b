/*
 * Welcomes the guest through GuestTutorial, then marks the dining chair and finishes once the
 * chair reports that it is being sat on.
 */
#include "engine/data/Description.h"
#include "game/days/tutorials/lessons/GuestTutorial.h"
#include "game/household/characters/DiningChair.h"
#include "game/player/interfaces/SitPoint.h"

namespace qh {

/// Sitting down with the guest who wants a chat.
class Day41Tutorial : public GuestTutorial {
    void Gather() override {
        GuestTutorial::Gather();
        chair = Require(FindFirst<DiningChair>());
    }

    Routine Introduce() override {
        co_await Welcome("tutorial41message1", kAfterGreeting);
        co_await DrawAttentionTo(chair, Beforehand::kMarker);
    }

    void Teach() override {
        Mark(chair, Icons::kInteract, 0.9F);
        ActivateFinger<SitPoint>(chair, {"tutorial41note1"});
        // The chair itself is asked, so sitting down before the finger appears counts as well.
        if (chair->sitting) {
            Finish();
        }
    }

    Ref<DiningChair> chair;
};

REGISTER_COMPONENT(Day41Tutorial);

}  // namespace qh
