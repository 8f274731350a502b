/*
 * Teaches eating with a lowered hunger need, then goes along with the baby and the bottle using
 * marks alone. Eating is noticed through an event whose flag Teach reads, while being fed is read
 * from the need's level. The later steps follow her hands, the table and the open wishes, and can
 * be passed over when the baby is dry.
 */
#include "engine/data/Description.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Log.h"
#include "game/core/events/EventManager.h"
#include "game/core/scene/GroupNames.h"
#include "game/days/tutorials/DayTutorial.h"
#include "game/household/baby/Baby.h"
#include "game/household/baby/ChangingTable.h"
#include "game/household/needs/MomHungry.h"
#include "game/household/objects/BabyBottle.h"
#include "game/household/objects/Food.h"

namespace qh {

/// Eating. After that it only points out the changing table and the bottle, which she knows by now.
class Day4Tutorial : public DayTutorial {
public:
    static void Describe(Description<Day4Tutorial>& lesson) { lesson.Field("sprites", &Day4Tutorial::sprites); }

    void Init() override {
        Log::Error("Init day 4 tutorial");
        DayTutorial::Init();
        Listen(Events::kEating, this, &Day4Tutorial::OnEating);
    }

    MarkerSprites sprites;  ///< For the dish.

private:
    // Eating and being fed are separate steps, since the first bite need not bring the level to
    // kFed.
    enum : int { kEat, kAwaitFed, kTakeBaby, kLayDown, kAwaitBottleWish, kTakeBottle, kDone };

    static constexpr float kStartLevel = 0.2F;
    static constexpr float kFed = 0.4F;

    void OnTaskStarted() override {
        Log::Error("Day4Tutorial TaskStarted False");
        need = TakeNeed(&MomHungry::setMarkers);
        Force(need, kStartLevel);
    }

    // The flag stays set, so food eaten before Teach first runs also counts.
    void OnEating() { hasEaten = true; }

    void Gather() override {
        baby = Require(Baby::instance);
        table = Require(FindFirst<ChangingTable>());
        dish = Named<Food>("SuperDonut");
    }

    Routine Introduce() override {
        co_await Seconds(kBeat);
        co_await DrawAttentionTo(dish, Beforehand::kMarker);
    }

    void Teach() override {
        const bool babyOnHands = Holds<Baby>();
        const bool bottleInHands = Holds<BabyBottle>();
        switch (step) {
            case kEat:
                ShowHint(GroupNames::kScaleHint);
                HideMeanwhile(GroupNames::kBoostersIcons);
                // Once she has eaten, the dish may be used up, and no replacement is wanted.
                if (!hasEaten) {
                    KeepUsing(dish);
                }
                Mark(dish, sprites, 0.3F);
                Point({"tutorial04note1", "Tap to eat"}, OffersToTake<Food>());
                GoIf(hasEaten, kAwaitFed);
                break;
            case kAwaitFed:
                ShowHint(GroupNames::kScaleHint);
                HideMeanwhile(GroupNames::kBoostersIcons);
                // From 0.2 the level has to reach 0.4. At 0.3 she stays here with the scale hint
                // still showing.
                if (need->level >= kFed) {
                    // Switched on here and not at the end, because the need is dealt with while
                    // the lesson still has the baby and the bottle ahead.
                    need->setMarkers = true;
                    Go(kTakeBaby);
                }
                break;
            case kTakeBaby:
                Mark(baby, Icons::kTake, kAboveBaby);
                AdvanceIf(babyOnHands || table->baby, kLayDown);
                // A dry baby needs no changing, so the table is skipped.
                GoIf(!baby->wet, kAwaitBottleWish);
                break;
            case kLayDown:
                Mark(table, Icons::kInteract, kAboveTable);
                GoIf(!babyOnHands, kTakeBaby);
                // A baby on the table also means empty hands, so both conditions hold at once.
                // This one comes second so that the lesson goes on instead of back to lifting.
                AdvanceIf(static_cast<bool>(table->baby), kAwaitBottleWish);
                break;
            case kAwaitBottleWish:
                // Nothing is marked while waiting; the wish for milk may come much later.
                GoIf(Wishes(WishKinds::kMilkBottle), kTakeBottle);
                break;
            case kTakeBottle:
                KeepUsing(bottle);
                if (!bottleInHands) {
                    Mark(bottle, Icons::kTake, 0.2F);
                }
                // Ends with the wish and not with taking the bottle. While she carries it the mark
                // is merely hidden, and it returns if she puts the bottle down.
                GoIf(!Wishes(WishKinds::kMilkBottle), kDone);
                break;
            default:
                Finish();
        }
    }

    void AdvanceIf(bool condition, int to) {
        if (condition) {
            Log::Error("Done");
        }
        GoIf(condition, to);
    }

    Ref<MomHungry> need;
    Ref<Baby> baby;
    Ref<ChangingTable> table;
    Ref<Food> dish;
    Ref<BabyBottle> bottle;
    bool hasEaten = false;
};

REGISTER_COMPONENT(Day4Tutorial);

}  // namespace qh
