/*
 * Walks her through washing a pacifier, giving it to the baby and putting the baby to bed.
 * Introduce sweeps the view round until a pacifier comes into sight and then steers to it; the one
 * it settles on, `visiblePacifier`, is what the later steps mark. Teach splits the steps in two:
 * TeachPacifier moves back and forth with her hands, the tap and the dirt until the wish is done,
 * and TeachSleep then only goes forward.
 */
#include "engine/data/Description.h"
#include "engine/scene/Log.h"
#include "game/days/tutorials/DayTutorial.h"
#include "game/days/tutorials/TutorialManager.h"
#include "game/household/baby/Baby.h"
#include "game/household/baby/Cot.h"
#include "game/household/baby/Pacifier.h"
#include "game/household/objects/DirtyScript.h"
#include "game/household/objects/Water.h"
#include "game/player/interfaces/AbilityInterfaceApplyItem.h"
#include "game/player/interfaces/Switcher.h"

namespace qh {

/// Washing the pacifier and giving it to the baby, and then putting the baby to bed.
class Day1Tutorial : public DayTutorial {
public:
    void Init() override {
        stepEvent = "Task1Step";
        // With `levelsView` off, a turn without the vertical axis writes 0 to it, so the view
        // keeps its pitch. Walking stays free during these turns.
        manner = {.maxSpeed = 4, .tolerance = 0.05F, .levelsView = false, .blocksWalking = false};
        HoldBabyAndThrows();
        DayTutorial::Init();
    }

private:
    enum : int { kTakePacifier, kOpenTap, kWashPacifier, kGivePacifier, kAwaitSleep, kPutToBed, kDone };

    static constexpr float kAhead = 0.9F;  ///< The cosine within which a pacifier has come into view.

    void Gather() override {
        sink = KitchenSink::Find();
        Require(sink.tap);
        cot = Require(FindFirst<Cot>());
        // Stays the choice if the sweep in Introduce spots no other.
        visiblePacifier = Nearest<Pacifier>();
        GiveUpIf(!visiblePacifier);
    }

    Routine Introduce() override {
        co_await AwaitWish();
        InsertSubline(1, {"tutorial01short2", "开水"}, [this] { return sink.IsRunning(); });
        co_await Seconds(kBeat);
        Reveal(1);

        ViewFocus& focus = TutorialManager::Instance().focus;
        focus.Sweep(manner);
        const std::vector<Ref<Pacifier>> pacifiers = FindAll<Pacifier>();
        // The second condition ends the wait when the sweep has gone once round, has stalled or
        // never began. Without it, a scene with every pacifier out of sight would hold the lesson
        // here.
        co_await Until([&] { return SpotOneOf(pacifiers) || !focus.IsTurning(); });
        // Steer stops the sweep itself if that is still running.
        focus.Steer(Thing(visiblePacifier).Place(), false, manner);
    }

    bool SpotOneOf(const std::vector<Ref<Pacifier>>& pacifiers) {
        const Vec3 forward = PlayerController::instance->GetTransform().Forward();
        bool spotted = false;
        for (const Ref<Pacifier>& pacifier : pacifiers) {
            // Height is left out of the way to the pacifier, so with a level view only the bearing
            // counts: 20 degrees off gives 0.94 and passes, 30 degrees gives 0.87 and does not.
            // The list is older than the sweep, so each entry is checked first.
            if (pacifier && glm::dot(Normalized(Flattened(WayTo(pacifier))), forward) > kAhead) {
                // There is no early exit, so with several in view the last one in the list is
                // taken.
                visiblePacifier = pacifier;
                spotted = true;
            }
        }
        return spotted;
    }

    void Teach() override {
        // Relies on the order of the enum: all the pacifier steps come before `kAwaitSleep`.
        if (step < kAwaitSleep) {
            TeachPacifier();
            // Comes after TeachPacifier, because giving the pacifier away empties her hands, which
            // alone would send her back to take one.
            GoIf(wish->done, kAwaitSleep);
        } else {
            TeachSleep();
        }
    }

    void TeachPacifier() {
        const bool pacifierInHands = Holds<Pacifier>();
        KeepUsing(visiblePacifier);
        const bool clean = IsClean(Thing(visiblePacifier).Find<DirtyScript>());
        switch (step) {
            case kTakePacifier:
                Mark(visiblePacifier, Icons::kTake, 0.15F);
                ActivateFinger<InterfaceCollect>(visiblePacifier, {"tutorial01note1"});
                Expect<Pacifier>();
                GoIf(pacifierInHands, kOpenTap);
                break;
            case kOpenTap:
                Reveal(2);
                Mark(sink.tap, Icons::kWaterOn, 0.3F);
                ActivateFinger<Switcher>(sink.tap, {"tutorial01note2", "Tap to switch on"});
                GoIf(sink.IsRunning(), kWashPacifier);
                break;
            case kWashPacifier:
                Reveal(3);
                Mark(sink.water, Icons::kWash, 0.15F);
                ActivateFinger<AbilityInterfaceApplyItem>(sink.basin, {"tutorial01note3", "Hold to wash"});
                GoIf(clean, kGivePacifier);
                GoIf(!sink.IsRunning(), kOpenTap);
                break;
            default:
                // Only on entry, so that the view is turned to the baby once and she can look away
                // afterwards.
                if (IsEntering()) {
                    FocusOn(Baby::instance, true);
                }
                Reveal(4);
                Mark(Baby::instance, Icons::kInteract, kAboveBaby);
                ActivateFinger<AbilityInterfaceApplyItem>(Baby::instance, {"tutorial01note4", "Tap to give"});
                GoIf(!clean, kWashPacifier);
        }
        // Applies to every step here. If she drops a clean pacifier on the way to the baby, she
        // takes it up again and, with the tap still running, passes through `kOpenTap` and
        // `kWashPacifier` without washing it twice.
        GoIf(!pacifierInHands, kTakePacifier);
    }

    void TeachSleep() {
        switch (step) {
            case kAwaitSleep:
                // The step may last many passes while the sleep wish is awaited, and the wish must
                // be completed just once.
                if (IsEntering()) {
                    Log::Error("Done {}", step);
                    TaskManager::Instance().CompleteWish(0);
                    Log::Error("Step {}", step);
                }
                GoIf(Wishes(WishKinds::kSleep), kPutToBed);
                break;
            case kPutToBed:
                if (IsEntering()) {
                    FreeBaby();
                    Log::Error("Step {}", step);
                }
                TeachBedtime(cot, {"tutorial01note5"}, {"tutorial01note6"});
                GoIf(!Wishes(WishKinds::kSleep), kDone);
                break;
            default:
                Finish();
        }
    }

    KitchenSink sink;
    Ref<Cot> cot;
    Ref<Pacifier> visiblePacifier;
};

REGISTER_COMPONENT(Day1Tutorial);

}  // namespace qh
