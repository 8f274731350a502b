/*
 * Makes the dog hungry, greets her, then leads her from the food to the dish. The step is derived
 * from the scene on each call: food in her hands means filling, empty hands mean fetching, and a
 * filled dish means done. Dropping the food halfway therefore needs no handling of its own.
 */
#include "engine/data/Description.h"
#include "engine/render/Sprite.h"
#include "game/days/tutorials/DayTutorial.h"
#include "game/household/characters/Dog.h"
#include "game/household/characters/DogDish.h"
#include "game/household/characters/DogFood.h"
#include "game/household/needs/NeedForDogFood.h"
#include "game/player/interfaces/AbilityInterfaceApplyItem.h"

namespace qh {

/// Filling the dog's dish.
class Day32Tutorial : public DayTutorial {
public:
    static void Describe(Description<Day32Tutorial>& lesson) { lesson.Field("dogImage", &Day32Tutorial::dogImage); }

    Asset<Sprite> dogImage;

private:
    enum : int { kTakeFood, kFillBowl, kDone };

    static constexpr float kSettling = 2;  ///< Seconds in which the need recovers.

    void OnTaskStarted() override {
        // The dog may be missing; the need is taken over all the same.
        if (const Ref<Dog> dog = FindFirst<Dog>()) {
            dog->Hungry();
        }
        TakeNeed(&NeedForDogFood::setMarkers);
    }

    void Gather() override {
        // Not required here, unlike the dish. KeepUsing gets the reference in kTakeFood before it
        // is marked.
        food = Nearest<DogFood>();
        bowl = Require(FindFirst<DogDish>());
    }

    Routine Introduce() override {
        co_await Greet({"tutorial32message1", "Гав-гав"}, dogImage, kAfterGreeting);
        co_await DrawAttentionTo(food, Beforehand::kNothing);
    }

    void Teach() override {
        const bool foodInHands = Holds<DogFood>();
        switch (step) {
            case kTakeFood:
                KeepUsing(food);
                Mark(food, Icons::kTake, 0.15F);
                ActivateFinger<InterfaceCollect>(food, {"tutorial32note1", "Tap to take"});
                break;
            case kFillBowl:
                if (IsEntering()) {
                    FocusOn(bowl, false);
                }
                Mark(bowl, Icons::kInteract, 0.25F);
                ActivateFinger<AbilityInterfaceApplyItem>(bowl, {"tutorial32note2"});
                break;
            default:
                Finish(kSettling);
        }
        // The dish is tested after the hands because it outranks them: if she still holds food
        // when the dish is full, the step must become kDone and not kFillBowl.
        Go(foodInHands ? kFillBowl : kTakeFood);
        GoIf(static_cast<bool>(bowl->food), kDone);
    }

    Ref<DogFood> food;
    Ref<DogDish> bowl;
};

REGISTER_COMPONENT(Day32Tutorial);

}  // namespace qh
