/*
 * Teaches her to feed a dying fire with a log. After a greeting, Teach leads from taking a log to
 * throwing it and to a short wait for it to land, and starts again from the log if the throw
 * missed. The lesson ends on what the fireplace itself lists as firewood, whichever step is
 * current.
 */
#include "engine/data/Description.h"
#include "engine/render/Sprite.h"
#include "game/core/scene/GroupNames.h"
#include "game/days/tutorials/DayTutorial.h"
#include "game/household/needs/NeedForFire.h"
#include "game/household/objects/Fire.h"
#include "game/household/objects/Wood.h"
#include "game/household/objects/Woodpile.h"
#include "game/player/interfaces/InterfaceInfo.h"
#include "game/player/interfaces/InterfaceProvider.h"

namespace qh {

/// Throwing a log into the fireplace.
class Day21Tutorial : public DayTutorial {
public:
    static void Describe(Description<Day21Tutorial>& lesson) {
        lesson.Field("husbandImage", &Day21Tutorial::husbandImage);
    }

    // Shown with the greeting, and set from data through Describe.
    Asset<Sprite> husbandImage;

private:
    enum : int { kTakeLog, kThrowLog, kAwaitLanding, kDone };

    static constexpr float kDyingFire = 0.11F;
    static constexpr float kFlight = 0.5F;  ///< Seconds.

    void OnTaskStarted() override { Force(TakeNeed(&NeedForFire::setMarker), 1); }

    void Gather() override {
        fireplace = Require(FindFirst<Fire>());
        woods = Require(FindFirst<Woodpile>());
    }

    Routine Introduce() override {
        // Set before the greeting, so that the fire is already low when she gets to see it.
        fireplace->scale = kDyingFire;
        co_await Greet({"tutorial21message1", "Привет, дорогая! Я вернулся домой из командировки!"}, husbandImage,
                       kAfterGreeting);
        // A log that lies about already. The pile keeps its next one hidden until she takes it.
        wood = FindFirst<Wood>();
    }

    void Teach() override {
        const bool woodInHands = Holds<Wood>();
        switch (step) {
            case kTakeLog:
                Mark(woods, Icons::kTake, 0.5F);
                // Either source will do: the pile, or a loose log found during the introduction.
                Point({"tutorial21note1", "Tap to take"},
                      Offers<InterfaceProvider>(woods) || Offers<InterfaceCollect>(wood));
                GoIf(woodInHands, kThrowLog);
                break;
            case kThrowLog:
                Mark(fireplace, Icons::kAim, 0.5F);
                ActivateFinger<InterfaceInfo>(fireplace, {"tutorial21note2", "Hold to throw"},
                                              GroupNames::kThrowButton);
                // Empty hands do not tell a throw from a dropped log, so the outcome is left to
                // the next step.
                GoIf(!woodInHands, kAwaitLanding);
                break;
            case kAwaitLanding:
                Mark(fireplace, Icons::kAim, 0.5F);
                // A log that hits is caught by the check after the switch. One that has not
                // reached the fire within half a second counts as a miss, and she is sent for
                // another.
                GoIf(SecondsInStep() >= kFlight, kTakeLog);
                break;
            default:
                Finish();
        }
        // From beside the hearth, the log reaches into the fire while it is still in her hands.
        GoIf(std::ranges::any_of(fireplace->firewoods, [](Ref<Wood> log) { return log != Held<Wood>(); }), kDone);
    }

    Ref<Fire> fireplace;
    Ref<Woodpile> woods;
    Ref<Wood> wood;
};

REGISTER_COMPONENT(Day21Tutorial);

}  // namespace qh
