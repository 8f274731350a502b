/*
 * Has the baby ask for set toys and then for sleep. Introduce ties the first wish to one toy;
 * Teach has her bring it, then waits for the next wish. A further toy wish is tied to a second toy
 * and loops back to `kBringToy`, while a sleep wish leads on to bedtime. `toyWish` carries the
 * current wish between Bind, which replaces it, and the teaching steps.
 */
#include "engine/data/Description.h"
#include "engine/scene/Log.h"
#include "game/days/tutorials/DayTutorial.h"
#include "game/household/baby/Baby.h"
#include "game/household/baby/Cot.h"
#include "game/household/baby/Toy.h"
#include "game/household/wishes/ToyWish.h"
#include "game/household/wishes/WishDrawer.h"

namespace qh {

/// Bringing the baby the very toy that it wishes for, twice, and then putting it to bed.
class Day11Tutorial : public DayTutorial {
public:
    void Init() override {
        stepEvent = "Task11Step";
        HoldBabyAndThrows();
        DayTutorial::Init();
    }

private:
    enum : int { kBringToy, kToyGiven, kAwaitWish, kPutToBed, kDone };

    void Gather() override { cot = Require(FindFirst<Cot>()); }

    Routine Introduce() override {
        co_await AwaitWish();
        Bind("ToyBear2");
        co_await Seconds(kBeat);
        // Bind leaves `toyWish` empty if the open wish is not for a toy, hence the check.
        co_await DrawAttentionTo(toyWish ? toyWish->toy : nullptr, Beforehand::kNothing);
    }

    /// Has the open wish ask for that toy. Without such a toy, the wish keeps the one it drew.
    void Bind(std::string_view toyName) {
        // Stored before the early return, so that the lesson follows the new wish even when no toy
        // of that name exists.
        toyWish = Require(OpenWish().As<ToyWish>());
        const Ref<Toy> toy = Named<Toy>(toyName);
        if (!toyWish || !toy) {
            return;
        }
        toyWish->SetToy(toy);
        // Both bubbles are given the wish again after its toy has changed, so that they show the
        // toy she is asked for.
        for (const Thing bubble : {Baby::instance->wishCanvas, Baby::instance->wishCanvasLie}) {
            if (const Ref<WishDrawer> drawer = bubble.Find<WishDrawer>()) {
                drawer->SetWish(toyWish);
            }
        }
    }

    void Teach() override {
        switch (step) {
            case kBringToy:
                TeachToy();
                GoIf(toyWish->done, kToyGiven);
                break;
            case kToyGiven:
                Go(kAwaitWish);
                break;
            case kAwaitWish:
                // Any other wish, or none, leaves the lesson waiting in this step.
                if (Wishes(WishKinds::kToy)) {
                    Bind("Airplane");
                    Go(kBringToy);
                } else if (Wishes(WishKinds::kSleep)) {
                    // Init holds the baby for the toy steps, but bedtime expects it in her hands.
                    FreeBaby();
                    Log::Error("Step {}", step);
                    Go(kPutToBed);
                }
                break;
            case kPutToBed:
                TeachBedtime(cot, {"tutorial11note3"}, {"tutorial11note4"});
                Expect<Baby>();
                GoIf(!Wishes(WishKinds::kSleep), kDone);
                break;
            default:
                Finish();
        }
    }

    void TeachToy() {
        const Ref<Toy> toy = toyWish->toy;
        GiveUpIf(!toy);
        // Only the wished toy counts, not just any toy. Without the first test, empty hands and a
        // missing toy would compare equal and pass for a toy in hand.
        const bool toyInHands = toy && Held<Toy>() == toy;
        if (toyInHands) {
            Reveal(2);
            Mark(Baby::instance, Icons::kInteract, kAboveBaby);
            ActivateFinger<InterfaceCollect>(Baby::instance, {"tutorial11note2"});
        } else {
            Reveal(1);
            ActivateFinger<InterfaceCollect>(toy, {"tutorial11note1"});
            RejectItem(Holds());
            Mark(toy, Icons::kTake, 0.35F);
        }
    }

    Ref<Cot> cot;
    Ref<ToyWish> toyWish;
};

REGISTER_COMPONENT(Day11Tutorial);

}  // namespace qh
