/*
 * Leads through a nappy change as a state machine that also runs backwards. Introduce waits for
 * the wish and adds two sublines to it; Teach then hands the current step to TeachUndressing or
 * TeachDressing. Both read the hands, the table and the baby anew on each call, so dropping an
 * item or lifting the baby again leads back to the fitting step. Once the wish is done, either
 * half moves on to the pacifier, which is the last thing taught.
 */
#include "engine/data/Description.h"
#include "engine/render/Camera.h"
#include "engine/scene/Log.h"
#include "game/core/scene/GroupNames.h"
#include "game/days/tutorials/DayTutorial.h"
#include "game/household/baby/Baby.h"
#include "game/household/baby/BabyPowder.h"
#include "game/household/baby/ChangingTable.h"
#include "game/household/baby/Diaper.h"
#include "game/household/baby/DiaperUsed.h"
#include "game/household/baby/Pacifier.h"
#include "game/household/objects/TrashBin.h"
#include "game/player/interfaces/AbilityInterfaceApplyItem.h"
#include "game/player/interfaces/InterfaceProvider.h"

namespace qh {

/// Changing the nappy: the table, the bin, the powder and a fresh one. Then it points the pacifier out.
class Day2Tutorial : public DayTutorial {
public:
    void Init() override {
        Log::Error("Init {}", Object().name);
        DayTutorial::Init();
    }

private:
    // Teach splits the lesson by comparing these values, so a new step has to stand on the right
    // side of kTakePowder and kGivePacifier. kThrowAway and kPutNappyOn have no case of their own
    // and are handled by the default branch of their half.
    enum : int {
        kTakeBaby,
        kLayDown,
        kTakeNappyOff,
        kThrowAway,
        kTakePowder,
        kPowder,
        kTakeNappy,
        kPutNappyOn,
        kGivePacifier,
        kDone
    };

    // 0.9 is about 26 degrees off the line of sight. A value nearer to 1 makes the aim stricter.
    static constexpr float kAimed = 0.9F;          ///< The cosine within which she is looking at the bin.
    static constexpr Vec3 kBinMiddle{0, 0.5F, 0};  ///< Metres.

    void Gather() override {
        baby = Require(Baby::instance);
        table = Require(FindFirst<ChangingTable>());
        bin = Require(FindFirst<TrashBin>());
        powder = Require(FindFirst<BabyPowder>());
    }

    Routine Introduce() override {
        Log::Error("Here1");
        co_await AwaitWish();
        // The sublines are tied to state and not to the step: this one follows the baby lying on
        // the table, the next one the flag that kTakePowder sets.
        InsertSubline(0, {"wishPampersSub1_1", "Уложить на стол"}, [this] { return table && table->baby; });
        InsertSubline(2, {"wishPampersSub1_2", "Выбросить подгузник"}, [this] { return stepFinished; });
        Log::Error("Here2");
        co_await Seconds(kBeat);
    }

    void Teach() override {
        if (step < kTakePowder) {
            TeachUndressing();
            GoIf(wish->done, kGivePacifier);
        } else if (step < kGivePacifier) {
            TeachDressing();
            GoIf(wish->done, kGivePacifier);
        } else if (step == kGivePacifier) {
            // The pacifier is not looked up in Gather, since no earlier step needs it.
            KeepUsing(pacifier);
            if (OpenWish() && !Holds<Pacifier>()) {
                Mark(pacifier, Icons::kTake, 0.15F);
            }
            // Both parts are needed: no wish may be open, and the current one must have moved on
            // from the wish this lesson was about.
            GoIf(!OpenWish() && TaskManager::Instance().CurrentWish() != wish, kDone);
        } else {
            Finish();
        }
    }

    void TeachUndressing() {
        const bool babyOnHands = Holds<Baby>();
        const bool usedDiaperInHands = Holds<DiaperUsed>();
        switch (step) {
            case kTakeBaby:
                Reveal(1);
                Mark(baby, Icons::kTake, kAboveBaby);
                ActivateFinger<InterfaceCollect>(baby, {"tutorial02note1"});
                Expect<Baby>();
                // A baby already lying on the table counts as taken, and kLayDown then passes
                // straight on.
                GoIf(babyOnHands || table->baby, kLayDown);
                break;
            case kLayDown:
                // Only on the way there: she has just lifted the baby off the table when she falls back.
                if (IsEnteringFrom(kTakeBaby)) {
                    FocusOn(table, false);
                }
                Mark(table, Icons::kInteract, kAboveTable);
                ActivateFinger<AbilityInterfaceApplyItem>(table, {"tutorial02note2"});
                // Empty hands end this step either way. With the baby on the table the lesson goes
                // on, and with the baby put down anywhere else it returns to lifting.
                GoIf(!babyOnHands, table->baby ? kTakeNappyOff : kTakeBaby);
                break;
            case kTakeNappyOff:
                Reveal(2);
                Mark(baby->diaperInterface, Icons::kTake, 0.15F);
                ActivateFinger<InterfaceProvider>(baby->diaperInterface, {"tutorial02note3"});
                Expect<Baby, DiaperUsed>();
                // Asks the baby and not her hands, so the step also ends if the used nappy was
                // dropped at once. kThrowAway then finds her hands without it and passes on to the
                // powder.
                GoIf(!WearsNappy(), kThrowAway);
                GoIf(babyOnHands, kLayDown);
                break;
            default:
                Reveal(3);
                Mark(bin, Icons::kAim, 0.95F);
                Point({"tutorial02note4"}, AimsAtBin(), GroupNames::kThrowButton);
                GoIf(!usedDiaperInHands, kTakePowder);
        }
    }

    void TeachDressing() {
        const bool babyOnHands = Holds<Baby>();
        const bool powderInHands = Holds<BabyPowder>();
        const bool pampersInHands = Holds<Diaper>();
        switch (step) {
            case kTakePowder:
                // Reaching this step completes the second subline. The flag is not reset, so the
                // subline stays complete when she is sent back to an earlier step.
                stepFinished = true;
                Reveal(4);
                Mark(powder, Icons::kTake, 0.3F);
                ActivateFinger<InterfaceCollect>(powder, {"tutorial02note5"});
                Expect<Baby, BabyPowder>();
                GoIf(powderInHands, kPowder);
                // A dry baby needs no powder. The same flag ends kPowder, so powdering and never
                // having been wet lead to the same place.
                GoIf(!baby->wet, kTakeNappy);
                break;
            case kPowder:
                Mark(baby, Icons::kInteract, 0.3F);
                ActivateFinger<InterfaceCollect>(baby, {"tutorial02note6"});
                GoIf(!baby->wet, kTakeNappy);
                GoIf(!powderInHands, kTakePowder);
                break;
            case kTakeNappy:
                // Chosen on entry and again if the chosen one is gone. In between the marker stays
                // on one nappy, even if another comes to lie further in front.
                if (IsEntering() || !nappy) {
                    ChooseNappy();
                }
                Reveal(5);
                Mark(nappy, Icons::kTake, 0.2F);
                ActivateFinger<InterfaceCollect>(nappy, {"tutorial02note8"});
                Expect<Baby, Diaper>();
                GoIf(pampersInHands, kPutNappyOn);
                break;
            default:
                Mark(baby, Icons::kInteract, 0.3F);
                ActivateFinger<InterfaceCollect>(baby, {"tutorial02note9"});
                GoIf(!pampersInHands, kTakeNappy);
        }
        // A nappy that went on before the powder has to come off again.
        GoIf(WearsNappy(), kTakeNappyOff);
        // Applies to all the dressing steps: they work on a baby who has been laid down, so
        // lifting the baby leads back to the table first.
        GoIf(babyOnHands, kLayDown);
    }

    bool WearsNappy() const { return baby->diaper->IsSwitchedOn(); }

    bool AimsAtBin() const {
        const Transform& eye = PlayerController::instance->cam->GetTransform();
        // The sight line ends half a metre above the bin's origin. It is normalized so that the
        // distance drops out of the product: 10 degrees off gives 0.98 and passes, 30 degrees
        // gives 0.87 and fails.
        const Vec3 sight = bin->GetTransform().Position() + kBinMiddle - eye.Position();
        return glm::dot(eye.Forward(), Normalized(sight)) > kAimed;
    }

    /// The foremost on the table.
    void ChooseNappy() {
        const std::vector<Ref<Diaper>> all = FindAll<Diaper>();
        const auto depth = [](Ref<Diaper> each) { return each->GetTransform().Position().z; };
        // The smallest z wins, so of 1.2, 0.8 and 1.0 it is the nappy at 0.8. The empty case is
        // split off because std::ranges::min must not be given an empty range.
        nappy = all.empty() ? nullptr : std::ranges::min(all, {}, depth);
        GiveUpIf(!nappy);
    }

    Ref<Baby> baby;
    Ref<ChangingTable> table;
    Ref<TrashBin> bin;
    Ref<BabyPowder> powder;
    Ref<Diaper> nappy;
    Ref<Pacifier> pacifier;
    bool stepFinished = false;  ///< The used nappy has left her hands.
};

REGISTER_COMPONENT(Day2Tutorial);

}  // namespace qh
