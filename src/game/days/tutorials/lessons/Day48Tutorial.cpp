/*
 * Welcomes the dinner guest through GuestTutorial, then leads her from the cake to the main dish.
 * Whether she holds a cake selects the step, and food on the dish overrides that and ends the
 * lesson.
 */
#include "engine/data/Description.h"
#include "game/days/tutorials/lessons/GuestTutorial.h"
#include "game/household/characters/Cake.h"
#include "game/household/characters/MainDish.h"
#include "game/player/interfaces/AbilityInterfaceApplyItem.h"

namespace qh {

/// Serving a cake to the dinner guest.
class Day48Tutorial : public GuestTutorial {
    enum : int { kTakeCake, kServe, kDone };

    static constexpr float kSettling = 3;  ///< Seconds in which the need recovers.

    void Gather() override {
        GuestTutorial::Gather();
        dish = Require(FindFirst<MainDish>());
        // Not required, unlike the dish; kTakeCake gives the reference to KeepUsing before it
        // marks the cake.
        cake = FindFirst<Cake>();
    }

    Routine Introduce() override {
        co_await Welcome("tutorial48message1");
        co_await DrawAttentionTo(cake, Beforehand::kNothing);
    }

    void Teach() override {
        const bool cakeInHands = Holds<Cake>();
        switch (step) {
            case kTakeCake:
                KeepUsing(cake);
                Mark(cake, Icons::kTake, 0.3F);
                Point({"tutorial48note1"}, OffersToTake<Cake>());
                break;
            case kServe:
                if (IsEntering()) {
                    FocusOn(dish, false);
                }
                Mark(dish, Icons::kInteract, 0.15F);
                ActivateFinger<AbilityInterfaceApplyItem>(dish, {"tutorial48note2"});
                break;
            default:
                Finish(kSettling);
        }
        // Follows her hands both ways, so a cake put down elsewhere brings the first step back.
        Go(cakeInHands ? kServe : kTakeCake);
        // Tested last, because a served dish ends the lesson whatever she is holding.
        GoIf(static_cast<bool>(dish->food), kDone);
    }

    Ref<MainDish> dish;
    Ref<Cake> cake;
};

REGISTER_COMPONENT(Day48Tutorial);

}  // namespace qh
