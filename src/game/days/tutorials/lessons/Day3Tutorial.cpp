/*
 * Teaches the bottle from milk to feeding, once an earlier wish is out of the way. Introduce
 * settles on one bottle and one teat and puts the others away, so the steps can refer to fixed
 * objects. Teach handles taking the bottle and taking a teat off, and leaves the steps that need
 * the bottle in hand to TeachWithBottle. Afterwards it checks what can go wrong in any of those,
 * such as a lost or emptied bottle.
 */
#include "engine/data/Description.h"
#include "game/days/tutorials/DayTutorial.h"
#include "game/household/baby/Baby.h"
#include "game/household/objects/BabyBottle.h"
#include "game/household/objects/BottlePacifier.h"
#include "game/household/objects/Milkpot.h"
#include "game/player/interfaces/AbilityInterfaceApplyItem.h"
#include "game/player/interfaces/Switcher.h"
#include "game/player/items/Item.h"

namespace qh {

/// Preparing a bottle, once the day's first wish is satisfied: the milk, the teat, the tap and the baby.
class Day3Tutorial : public DayTutorial {
    // The teat removal is a detour and sits at -1, which leaves kTakeBottle at 0 and the main path
    // in ascending order. Teach relies on that order: step > kFill means 3 and up, from kFitTeat
    // on.
    enum : int { kTakeTeatOff = -1, kTakeBottle, kWarmMilk, kFill, kFitTeat, kOpenTap, kRinse, kFeed, kDone };

    void Gather() override {
        // Checked up front, although the baby is first needed in kFeed.
        Require(Baby::instance);
        milkpot = Require(FindFirst<Milkpot>());
        spout = Thing(milkpot).Find<AbilityInterfaceApplyItem>();
        sink = KitchenSink::Find();
        Require(sink.tap);
    }

    Routine Introduce() override {
        // The wish already open has to close first, so that AwaitWish is left with the next one.
        co_await Until([] { return !OpenWish(); });
        co_await AwaitWish();
        co_await Seconds(kBeat);

        // What she is using already must not vanish from her hands.
        bottle = Require(Holds<BabyBottle>() ? Held<BabyBottle>() : FindFirst<BabyBottle>());
        // Has to follow the choice of the bottle, as everything but the chosen one goes.
        PutAwayAllBut(bottle);
        // The teat on the chosen bottle comes first, then one in her hands, then whichever the
        // scene offers. A different teat would leave the marker on one that is not on her bottle.
        teat = bottle && bottle->pacifier ? bottle->pacifier : Held<BottlePacifier>();
        teat = Require(teat ? teat : FindFirst<BottlePacifier>());
        PutAwayAllBut(teat);
        co_await DrawAttentionTo(bottle, Beforehand::kNothing);
    }

    void Teach() override {
        const bool bottleInHands = Holds<BabyBottle>();
        switch (step) {
            case kTakeTeatOff:
                Mark(teat, Icons::kNone, 0.05F);
                ActivateFinger<InterfaceCollect>(teat, {"tutorial03note8"});
                Expect<BottlePacifier>();
                GoIf(!bottle->WithPacifier(), kTakeBottle);
                break;
            case kTakeBottle:
                Reveal(1);
                Mark(bottle, Icons::kTake, 0.2F);
                ActivateFinger<InterfaceCollect>(bottle, {"tutorial03note1"});
                Expect<BabyBottle>();
                // A bottle that is already filled skips the milk. If its teat is on as well,
                // kFitTeat passes straight on to the tap.
                GoIf(bottleInHands, bottle->withWater ? kFitTeat : kWarmMilk);
                break;
            case kDone:
                // The spare bottles stay away for the rest of the day.
                spares.clear();
                Finish();
                break;
            default:
                TeachWithBottle();
                // Up to kFill an empty bottle is normal. From kFitTeat on it means the contents
                // are gone, and she starts again with the milk.
                GoIf(step > kFill && !bottle->withWater, kWarmMilk);
                // Putting the bottle down loses no progress: once she takes it again, a filled one
                // goes on at kFitTeat.
                GoIf(!bottleInHands, kTakeBottle);
                // Once the baby holds it, the bottle is out of her hands for good reason.
                GoIf(step == kFeed && bottle->Get<Item>()->busy, kDone);
        }
        // Holds for every step, the detour included, so a wish fulfilled in some other way ends
        // the lesson too.
        GoIf(wish->done, kDone);
    }

    void TeachWithBottle() {
        switch (step) {
            case kWarmMilk:
                Reveal(2);
                Mark(spout, Icons::kMilkOn, 0.4F);
                ActivateFinger<AbilityInterfaceApplyItem>(spout, {"tutorial03note2"});
                GoIf(milkpot->isOn, kFill);
                break;
            case kFill:
                Mark(spout, Icons::kInteract, 0.4F);
                ActivateFinger<AbilityInterfaceApplyItem>(spout, {"tutorial03note3"});
                GoIf(!milkpot->isOn, kWarmMilk);
                // The teat has to come off before the bottle is filled. From the detour she
                // returns through kTakeBottle and kWarmMilk, which pass at once if she holds the
                // bottle and the pot is still on.
                GoIf(bottle->WithPacifier(), kTakeTeatOff);
                GoIf(bottle->withWater, kFitTeat);
                break;
            case kFitTeat:
                Reveal(3);
                Mark(teat, Icons::kInteract, 0);
                ActivateFinger<InterfaceCollect>(teat, {"tutorial03note4"});
                GoIf(bottle->WithPacifier(), kOpenTap);
                break;
            case kOpenTap:
                Reveal(4);
                Mark(sink.tap, Icons::kWaterOn, 0.2F);
                ActivateFinger<Switcher>(sink.tap, {"tutorial03note5"});
                GoIf(sink.tap->isOn, kRinse);
                break;
            case kRinse:
                Mark(sink.basin, Icons::kWash, 0.15F);
                ActivateFinger<AbilityInterfaceApplyItem>(sink.basin, {"tutorial03note6"});
                // Rinsing needs running water, so closing the tap early leads back to opening it.
                GoIf(!sink.tap->isOn, kOpenTap);
                GoIf(bottle->IsAppropriateForUse(), kFeed);
                break;
            default:
                if (IsEntering()) {
                    FocusOn(Baby::instance, true);
                }
                Reveal(5);
                Mark(Baby::instance, Icons::kInteract, kAboveBaby);
                ActivateFinger<AbilityInterfaceApplyItem>(Baby::instance, {"tutorial03note7"});
                GoIf(!bottle->IsAppropriateForUse(), kWarmMilk);
        }
    }

    Ref<Milkpot> milkpot;
    Ref<AbilityInterfaceApplyItem> spout;
    KitchenSink sink;
    Ref<BabyBottle> bottle;
    Ref<BottlePacifier> teat;
};

REGISTER_COMPONENT(Day3Tutorial);

}  // namespace qh
