/*
 * Runs the coffee lesson of CoffeeTutorial with the husband as the one served. Gather finds him
 * and copies the coffee bag as a template, and Restock makes further bags from that template. The
 * same husband is then marked, pointed at and watched, and serving counts once his anger has come
 * and gone.
 */
#include "engine/data/Copy.h"
#include "engine/data/Description.h"
#include "engine/render/Sprite.h"
#include "game/days/tutorials/lessons/CoffeeTutorial.h"
#include "game/household/characters/Husband.h"
#include "game/household/needs/HusbandMood.h"
#include "game/household/objects/CoffeeBag.h"
#include "game/player/interfaces/AbilityInterfaceApplyItem.h"

namespace qh {

/// Making a coffee for the husband at the desk.
class Day25Tutorial : public CoffeeTutorial {
public:
    static void Describe(Description<Day25Tutorial>& lesson) {
        lesson.Field("husbandImage", &Day25Tutorial::husbandImage);
    }

    Day25Tutorial()
        : CoffeeTutorial(
              {"tutorial25note1", "tutorial25note2", "tutorial25note3", "tutorial25note4", "tutorial25note5"}) {}

    Asset<Sprite> husbandImage;

private:
    static constexpr float kPatience = 0.1F;  ///< Seconds.

    void OnTaskStarted() override { TakeNeed(&HusbandMood::setMarker); }

    void Gather() override {
        CoffeeTutorial::Gather();
        husband = Require(FindFirst<Husband>());
        // The bag is optional: without one the template stays empty and Restock does nothing.
        if (coffeeBag) {
            bagTemplate = CopyAsTemplate(coffeeBag->Object());
        }
    }

    Routine Introduce() override {
        // Set before the greeting is awaited, so the timer is already at 0.1 while the message is
        // up.
        husband->calmTimer = kPatience;
        co_await Greet({"tutorial25message1", "Привет, дорогая! Я вернулся домой из командировки!"}, husbandImage);
        co_await LayOutCoffee();
    }

    void Restock() override {
        if (bagTemplate) {
            Copy(*bagTemplate);
        }
    }

    void TeachServing() override {
        Mark(husband, Icons::kInteract, 1.5F);
        ActivateFinger<AbilityInterfaceApplyItem>(husband, {"tutorial25note6"});
    }

    bool IsServed() override {
        // Latched, since he may be calm from the start. Calm, angry, calm gives false, false,
        // true.
        wasAngry = wasAngry || husband->angry;
        return wasAngry && !husband->angry;
    }

    Ref<Husband> husband;
    Ref<SceneObject> bagTemplate;
    bool wasAngry = false;
};

REGISTER_COMPONENT(Day25Tutorial);

}  // namespace qh
