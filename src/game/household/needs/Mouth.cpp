/*
 * Holds the food that entered last and, when its time is up, destroys it and feeds `MomHungry`.
 */
#include "game/household/needs/Mouth.h"

#include "engine/data/Description.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "game/household/needs/MomHungry.h"
#include "game/household/objects/Food.h"

namespace qh {
namespace {

constexpr float kChewing = 0.5F;  ///< Seconds.
constexpr float kNourishment = 0.5F;

}  // namespace

REGISTER_COMPONENT(Mouth);

void Mouth::Frame() {
    if (timer > 0) {
        timer -= Time::Delta();
    }
    if (food && timer <= 0) {
        // The field is emptied first, so the same food is not eaten twice. It is destroyed even if
        // no `MomHungry` is found.
        Destroy(std::exchange(food, nullptr)->Object());
        if (const auto hunger = FindFirst<MomHungry>()) {
            hunger->Eat(kNourishment);
        }
    }
}

void Mouth::TriggerEntered(Ref<Collider> other) {
    if (const auto entered = other->Get<Food>()) {
        food = entered;
        timer = kChewing;
    }
}

void Mouth::TriggerLeft(Ref<Collider> other) {
    // Food that was replaced by a later piece can leave without stopping the chewing.
    if (other->Get<Food>() == food) {
        food = nullptr;
    }
}

}  // namespace qh
