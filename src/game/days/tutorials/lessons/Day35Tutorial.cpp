/*
 * Puts the dog to sleep, greets her and has her vacuum the dog's carpet. Her hands decide between
 * fetching the vacuum and cleaning, and the carpet's own furs decide when the lesson is over.
 * Since both are read on each call, putting the vacuum down simply brings the first step back.
 */
#include "engine/data/Description.h"
#include "engine/render/Sprite.h"
#include "game/days/tutorials/DayTutorial.h"
#include "game/household/characters/Dog.h"
#include "game/household/characters/DogCarpet.h"
#include "game/household/needs/NeedForSleep.h"
#include "game/household/objects/Vacuum.h"

namespace qh {

/// Vacuuming the dog's carpet.
class Day35Tutorial : public DayTutorial {
public:
    static void Describe(Description<Day35Tutorial>& lesson) {
        lesson.Field("sprites", &Day35Tutorial::sprites).Field("dogImage", &Day35Tutorial::dogImage);
    }

    MarkerSprites sprites;  ///< For the carpet.
    Asset<Sprite> dogImage;

private:
    enum : int { kTakeVacuum, kCleanCarpet, kDone };

    static constexpr float kSettling = 3;  ///< Seconds in which the need recovers.

    void OnTaskStarted() override {
        // Without a dog in the scene this is skipped, and the need is taken over regardless.
        if (const Ref<Dog> dog = FindFirst<Dog>()) {
            dog->Sleep();
        }
        TakeNeed(&NeedForSleep::setMarkers);
    }

    void Gather() override {
        vacuum = Require(FindFirst<Vacuum>());
        carpet = Require(FindFirst<DogCarpet>());
    }

    Routine Introduce() override {
        co_await Greet({"tutorial35message1", "Гав-гав"}, dogImage);
        co_await DrawAttentionTo(vacuum, Beforehand::kNothing);
    }

    void Teach() override {
        const bool vacuumInHands = Holds<Vacuum>();
        switch (step) {
            case kTakeVacuum:
                Mark(vacuum, Icons::kTake, 2);
                ActivateFinger<InterfaceCollect>(vacuum, {"tutorial35note1", "Tap to take"});
                break;
            case kCleanCarpet:
                // Asked for on entry and not on each call. Putting the vacuum down and taking it
                // again counts as a new entry.
                if (IsEntering()) {
                    FocusOn(carpet, true);
                }
                Mark(carpet, sprites, 0.5F);
                break;
            default:
                Finish(kSettling);
        }
        Go(vacuumInHands ? kCleanCarpet : kTakeVacuum);
        // Comes after the choice by hands, which would otherwise keep her at kCleanCarpet while
        // she still holds the vacuum over a clean carpet.
        GoIf(!carpet->furs, kDone);
    }

    Ref<Vacuum> vacuum;
    Ref<DogCarpet> carpet;
};

REGISTER_COMPONENT(Day35Tutorial);

}  // namespace qh
