/*
 * Lowers one need of hers at the start and ends the lesson once drinking has raised it again. The
 * steps up to the full cup come from CoffeeTutorial; this class adds the opening, the swipe hint
 * for drinking and the test for the end.
 */
#include "engine/data/Description.h"
#include "engine/scene/Log.h"
#include "game/core/scene/GroupNames.h"
#include "game/days/tutorials/lessons/CoffeeTutorial.h"
#include "game/household/needs/MomPep.h"

namespace qh {

/// Making herself a coffee, and looking up to drink it.
class Day13Tutorial : public CoffeeTutorial {
public:
    Day13Tutorial()
        : CoffeeTutorial(
              {"tutorial13note1", "tutorial13note2", "tutorial13note3", "tutorial13note4", "tutorial13note5"}) {}

private:
    static constexpr float kStartLevel = 0.4F;
    static constexpr float kRested = 0.95F;

    void OnTaskStarted() override {
        need = TakeNeed(&MomPep::setMarkers);
        // The start has to lie below `kRested`: IsServed is asked in every step before the last,
        // and would end the lesson at once.
        Force(need, kStartLevel);
    }

    Routine Introduce() override {
        co_await Seconds(kBeat);
        co_await LayOutCoffee();
    }

    void TeachServing() override { ShowHint(GroupNames::kSwipeFinger); }

    bool IsServed() override {
        if (need->level > kRested) {
            Log::Error("Finish at {}", need->level);
        }
        return need->level > kRested;
    }

    Ref<MomPep> need;
};

REGISTER_COMPONENT(Day13Tutorial);

}  // namespace qh
